#include <stdexcept>
#include <string>

#include "assets/weapons/weapon_builders.h"
#include "game/catalogue.h"

WeaponModel weaponModel(int row) {
    using Builder = WeaponModel (*)(double length, double barrel);
    // By catalogue row.
    static constexpr Builder builders[WeaponCount] = {
        selectiveFireRifle,  gasAssaultRifle,      servicePistol,         overUnderShotgun,   policeRevolver,
        beltFedMachinegun,   collectorBullpup,     collectorBattleRifle,  heavyGasPistol,     boltRifleMagnum,
        boltRifleSynthetic,  combatPumpGun,        fieldPumpGun,          gasBattleRifleWalnut, gasBattleRifleScoped,
        lightPumpGun,        rimfireAutoloader,    slideActionRifle,      magnumRevolver,     singleActionRevolver,
        compactPistol,       pocketPistol,
    };
    if (row < 0 || row >= int(WeaponCount)) throw std::out_of_range("no weapon model for row " + std::to_string(row));
    const WeaponRecord& record = weaponRecords[row];
    return builders[row](record.Length, record.BarrelLength);
}
