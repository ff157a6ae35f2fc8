/*
 * Hands out weapon models by catalogue row, building each on its first request from the row's
 * recorded lengths and keeping it in a static array for later callers. One row number indexes the
 * builders and weaponRecords alike, so the builder table must follow the order of the records.
 */
#include <mutex>
#include <stdexcept>
#include <string>

#include "assets/weapons/weapon_builders.h"
#include "game/catalogue.h"

namespace {

using Builder = WeaponModel (*)(double length, double barrel);

// By catalogue row.
constexpr Builder builders[WeaponCount] = {
    selectiveFireRifle,  gasAssaultRifle,      servicePistol,         overUnderShotgun,     policeRevolver,
    beltFedMachinegun,   collectorBullpup,     collectorBattleRifle,  heavyGasPistol,       boltRifleMagnum,
    boltRifleSynthetic,  combatPumpGun,        fieldPumpGun,          gasBattleRifleWalnut, gasBattleRifleScoped,
    lightPumpGun,        rimfireAutoloader,    slideActionRifle,      magnumRevolver,       singleActionRevolver,
    compactPistol,       pocketPistol,
};

std::once_flag built[WeaponCount];
WeaponModel models[WeaponCount];

}  // namespace

const WeaponModel& weaponModel(int row) {
    if (row < 0 || row >= int(WeaponCount)) throw std::out_of_range("no weapon model for row " + std::to_string(row));
    // Threads asking for the same row wait here until its model is complete. If the builder
    // throws, the flag stays unset and the next call tries again.
    std::call_once(built[row], [row] {
        const WeaponRecord& record = weaponRecords[row];
        models[row] = builders[row](record.Length, record.BarrelLength);
    });
    return models[row];
}

int weaponRow(int listPosition) {
    const WeaponRecord* record = weaponAt(uint32_t(listPosition));
    if (!record) throw std::out_of_range("no weapon at list position " + std::to_string(listPosition));
    return int(record - weaponRecords);
}
