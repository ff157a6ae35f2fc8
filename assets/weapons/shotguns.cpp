// The shotguns: the over-under skeet gun with its stacked barrels, vent rib and bright
// receiver, and the three pumps: the field gun and the light twenty in walnut, the slug gun
// in black synthetic with rifle sights.
#include "assets/weapons/long_gun_parts.h"
#include "assets/weapons/weapon_builders.h"

namespace {

// A ventilated rib along the top of a barrel at yBarrelTop, from x0 to x1.
void addVentRib(Mesh& mesh, double x0, double x1, double yBarrelTop, double halfWidth) {
    addBox(mesh, {x0, yBarrelTop + 0.45, -halfWidth}, {x1, yBarrelTop + 0.65, halfWidth}, 0.05);
    for (double x = x0 + 0.5; x < x1; x += 2.4) addBox(mesh, {x, yBarrelTop - 0.1, -0.12}, {x + 0.6, yBarrelTop + 0.5, 0.12}, 0);
}

}  // namespace

WeaponModel overUnderShotgun(double length, double barrel) {
    WeaponParts parts;
    Mesh& blued = parts[WeaponMaterial::Blued];
    Mesh& bright = parts[WeaponMaterial::Stainless];
    Mesh& wood = parts[WeaponMaterial::Walnut];
    const double butt = barrel - length + 2.2;
    constexpr double over = 2.0;  // the upper barrel's line above the lower's
    // Barrels joined by side ribs, a ventilated rib on top, a bead at the muzzle.
    addBarrel(blued, 0, barrel, 1.1, 0.95, 0.9);
    addBarrel(blued, 0, barrel, 1.1, 0.95, 0.9, over);
    for (double z : {-0.45, 0.45}) addBox(blued, {1, over / 2 - 0.35, z - 0.1}, {barrel - 0.5, over / 2 + 0.35, z + 0.1}, 0);
    addVentRib(blued, 2, barrel - 0.4, over + 0.95, 0.45);
    addKnob(parts[WeaponMaterial::Brass], {barrel - 0.9, over + 1.85, 0}, 0.22);
    // The receiver with its rounded belly, the top lever and the trigger.
    addSidePiece(bright, {{-8, -2.4}, {0, -2.4}, {0, 3.2}, {-5.5, 3.2}, {-8, 1.6}, {-8.4, -1.0}}, 1.55, 0.7);
    addSidePiece(bright, {{-9.5, 2.4}, {-6, 3.0}, {-5.6, 3.4}, {-9.8, 3.2}}, 0.9, 0.3);
    addTriggerGuard(bright, -16, -8.5, -3.0, 3.2, 0.5);
    addTrigger(parts[WeaponMaterial::Brass], -12.3, -2.9, 2.5);
    // A schnabel fore-end under the barrels and a stock with a round-knobbed grip.
    addLoft(wood, {{0.5, 0.3, -2.4, 1.5, 2.4}, {2, 0.6, -3.4, 1.8, 2.6}, {21, 0.5, -3.0, 1.7, 2.6}, {23.5, 0.3, -2.0, 1.5, 2.4},
                   {24.5, 0.2, -1.6, 1.2, 2.2}}, 32);
    addSporterStock(wood, {.butt = butt, .heel = 0.4, .toe = -12.4, .comb = 1.6, .grip = -17, .gripCap = -8.0,
                           .action = -2.6, .foreEnd = -8, .foreEndBottom = 0, .halfWidth = 2.0});
    addBox(parts[WeaponMaterial::Rubber], {butt - 2.2, -12.6, -2.0}, {butt + 0.1, 0.6, 2.0}, 0.6);
    return parts.finish({barrel, 0, 0}, {-15, -5.5, 0}, {12, -2.5, 0});
}

namespace {

struct PumpGun {
    double scale;         // bore and body size against a twelve bore
    bool synthetic;       // black synthetic stock and slide, rifle sights
    bool ventilatedRib;
    double magazineReach; // how close to the muzzle the magazine tube runs
};

WeaponModel pumpGun(double length, double barrel, const PumpGun& g) {
    WeaponParts parts;
    const double k = g.scale;
    Mesh& metal = parts[g.synthetic ? WeaponMaterial::MatteBlack : WeaponMaterial::Blued];
    Mesh& furniture = parts[g.synthetic ? WeaponMaterial::BlackSynthetic : WeaponMaterial::Walnut];
    const double butt = barrel - length + 2.2;
    // Receiver with its rounded top and ejection port, barrel and magazine tube.
    addSidePiece(metal, {{-18, -3.0 * k}, {1, -3.0 * k}, {1, 1.1 * k}, {-0.5, 1.8 * k}, {-17, 1.8 * k}, {-18, 1.0 * k}}, 1.65 * k, 0.7);
    addSidePiece(parts[WeaponMaterial::MatteBlack], {{-10.5, -1.2 * k}, {-3, -1.2 * k}, {-3, 0.9 * k}, {-10.5, 0.9 * k}}, 0.15, 0.1, 1.62 * k);
    addBarrel(metal, 1, barrel, 1.2 * k, 1.05 * k, 0.95 * k);
    const double tube = -2.35 * k;
    addRod(metal, 1, g.magazineReach, tube, 1.05 * k);
    addCylinder(metal, g.magazineReach, g.magazineReach + 1, 1.1 * k, 0.9 * k, 24, translation({0, tube, 0}));
    addPumpForend(furniture, 6, 26, 0.2 * k, tube - 1.45 * k, 1.8 * k);
    addSporterStock(furniture, {.butt = butt, .heel = -2.2, .toe = -15.0, .comb = -1.0, .grip = -17, .gripCap = -9.6,
                                .action = -3.2 * k - 0.6, .foreEnd = -18, .foreEndBottom = 0, .halfWidth = 2.0});
    addBox(parts[WeaponMaterial::Rubber], {butt - 2.2, -15.2, -2.0}, {butt + 0.1, -2.0, 2.0}, 0.6);
    addTriggerGuard(metal, -16.5, -9, -3.2 * k, 3.0, 0.5);
    addTrigger(metal, -13, -3.1 * k, 2.4);
    if (g.ventilatedRib) addVentRib(metal, 3, barrel - 0.4, 1.2 * k, 0.4);
    if (g.synthetic) {
        // A blade at the muzzle and a ghost ring on the receiver.
        addSidePiece(metal, {{barrel - 5, 0.8}, {barrel - 2, 0.8}, {barrel - 2.4, 2.4}, {barrel - 4.2, 2.4}}, 0.3, 0.08);
        addSidePiece(metal, {{-9, 1.7}, {-5, 1.7}, {-5.6, 3.3}, {-8.4, 3.3}}, 0.9, 0.25);
    } else {
        addKnob(parts[WeaponMaterial::Brass], {barrel - 0.9, (g.ventilatedRib ? 1.95 : 1.25) * k + 0.15, 0}, 0.22);
    }
    return parts.finish({barrel, 0, 0}, {-15, -7, 0}, {16, tube - 1.5, 0});
}

}  // namespace

WeaponModel combatPumpGun(double length, double barrel) {
    return pumpGun(length, barrel, {.scale = 1, .synthetic = true, .ventilatedRib = false, .magazineReach = barrel - 3});
}
WeaponModel fieldPumpGun(double length, double barrel) {
    return pumpGun(length, barrel, {.scale = 1, .synthetic = false, .ventilatedRib = true, .magazineReach = 46});
}
WeaponModel lightPumpGun(double length, double barrel) {
    return pumpGun(length, barrel, {.scale = 0.84, .synthetic = false, .ventilatedRib = false, .magazineReach = 42});
}
