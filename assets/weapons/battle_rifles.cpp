// The battle rifles: the collector's bullpup with its action behind the grip, the
// collector's rifle with its cocking tube over the barrel and drum sight, and the gas
// rifle on a walnut stock, or on a synthetic one with a telescope.
#include "assets/weapons/long_gun_parts.h"
#include "assets/weapons/weapon_builders.h"

WeaponModel collectorBullpup(double length, double barrel) {
    WeaponParts parts;
    Mesh& metal = parts[WeaponMaterial::MatteBlack];
    Mesh& shell = parts[WeaponMaterial::OliveSynthetic];
    const double hider = 5;
    const double muzzle = barrel + hider, butt = muzzle - length;
    // One housing from the butt to past the grip, the action inside it.
    addLoft(shell, {{butt, 2.4, -9.6, 2.1, 3.2}, {butt + 1.5, 2.6, -9.4, 2.2, 3.2}, {-4, 2.6, -5.2, 2.2, 3},
                    {4, 2.6, -4.2, 2.1, 3}, {16, 2.4, -3.2, 2.0, 2.8}, {21, 1.9, -2.4, 1.7, 2.6}, {22.5, 1.2, -1.6, 1.4, 2.4}}, 36);
    addBox(parts[WeaponMaterial::Rubber], {butt - 0.8, -9.8, -2.15}, {butt + 0.2, 2.6, 2.15}, 0.35);
    // Carry handle with the sights in it.
    addSidePiece(metal, {{-8, 2.4}, {-7, 6.6}, {15, 6.6}, {16.5, 2.4}, {14.5, 2.4}, {13.5, 5.0}, {-5.5, 5.0}, {-6, 2.4}}, 0.8, 0.25);
    // Grip ahead of the magazine, its guard reaching forward.
    addGrip(shell, {9.5, -3.8}, 0.25, 10, 3.5, 3.2, 1.45);
    addTriggerGuard(shell, 9, 17, -3.6, 3.4, 0.7);
    addTrigger(metal, 12.6, -3.5, 2.4);
    addCurvedMagazine(metal, -7.5, -1.5, -5.0, 15, 0.05, 1.2);
    // Barrel, gas tube, front sight and flash hider.
    addBarrel(metal, 22, barrel, 1.05, 0.85, 0.3);
    addRod(metal, 22, barrel - 12, 1.7, 0.55);
    addSidePiece(metal, {{barrel - 13, -0.9}, {barrel - 10.5, -0.9}, {barrel - 10.8, 4.0}, {barrel - 12.4, 4.0}}, 0.8, 0.2);
    addFlashHider(metal, barrel, muzzle, 1.15);
    return parts.finish({muzzle, 0, 0}, {8.5, -8, 0}, {26, -1.5, 0});
}

WeaponModel collectorBattleRifle(double length, double barrel) {
    WeaponParts parts;
    Mesh& metal = parts[WeaponMaterial::MatteBlack];
    Mesh& furniture = parts[WeaponMaterial::BlackSynthetic];
    const double hider = 4.5;
    const double muzzle = barrel + hider, butt = muzzle - length;
    // Round-topped receiver and the trigger housing below it.
    addLoft(metal, {{-24, 1.4, -2.3, 1.45, 2.6}, {-23, 2.0, -2.4, 1.55, 2.3}, {1.5, 2.0, -2.4, 1.55, 2.3}, {2.5, 1.6, -2.0, 1.4, 2.3}}, 32);
    addSidePiece(metal, {{-23.5, -2.2}, {-9, -2.2}, {-9, -4.2}, {-23.5, -4.2}}, 1.4, 0.4);
    // Drum rear sight, cocking tube with its handle, front sight hood.
    addCylinder(metal, -1.1, 1.1, 1.1, 1.1, 24, translation({-21, 3.0, 0}).after(rotationAbout({0, 1, 0}, -quarterTurn)));
    addRod(metal, 2.5, 34, 2.1, 0.9);
    addSidePiece(metal, {{13, 2.6}, {15, 2.6}, {14.6, 4.2}, {13.4, 4.2}}, 0.3, 0.1, -1.1);
    addSidePiece(metal, {{barrel - 9, -0.9}, {barrel - 6, -0.9}, {barrel - 6.5, 4.2}, {barrel - 8.5, 4.2}}, 0.85, 0.3);
    // Slim ribbed handguard, straight magazine, grip, guard, trigger and the stock.
    addHandguard(furniture, 2.5, 27, 2.35, -0.5);
    addBarrel(metal, 2.5, barrel, 0.95, 0.8, 0.3);
    addFlashHider(metal, barrel, muzzle, 1.1);
    addCurvedMagazine(metal, -11.8, -5.2, -2.3, 16, 0.06, 1.15);
    addGrip(furniture, {-21, -4.0}, 0.3, 10, 3.5, 3.1, 1.45);
    addTriggerGuard(metal, -20.5, -13.5, -4.0, 2.8, 0.5);
    addTrigger(metal, -17.5, -3.9, 2.2);
    addLoft(furniture, {{butt + 1, 1.6, -13.0, 2.0, 3.2}, {butt + 4, 1.9, -12.4, 2.05, 3.2}, {-34, 1.8, -6.2, 1.8, 3},
                        {-24.2, 1.5, -3.8, 1.6, 2.8}}, 28);
    addBox(parts[WeaponMaterial::Rubber], {butt, -13.2, -2.05}, {butt + 1, 1.8, 2.05}, 0.4);
    return parts.finish({muzzle, 0, 0}, {-22, -8.5, 0}, {12, -3, 0});
}

namespace {

WeaponModel gasBattleRifle(double length, double barrel, bool scoped) {
    WeaponParts parts;
    Mesh& metal = parts[scoped ? WeaponMaterial::MatteBlack : WeaponMaterial::Blued];
    const double suppressor = 4.5;
    const double muzzle = barrel + suppressor, butt = muzzle - length;
    // Receiver on the stock, with the operating rod's handle on the right and its guide.
    addSidePiece(metal, {{-21, -2.0}, {1, -2.0}, {1, 1.3}, {-1, 1.9}, {-14, 1.9}, {-16, 2.8}, {-19, 2.8}, {-21, 1.3}}, 1.4, 0.4);
    addSidePiece(metal, {{-4, -0.9}, {14, -1.3}, {14, -0.5}, {-4, 0.1}}, 0.3, 0.12, 1.55);
    addSidePiece(metal, {{-6.5, -1.0}, {-3.5, -1.0}, {-3.5, 0.8}, {-6.5, 0.8}}, 0.55, 0.15, 2.2);
    addBarrel(metal, 1, barrel, 1.1, 0.85, 0.3);
    // Gas cylinder under the barrel, front sight, flash suppressor.
    addRod(metal, barrel - 15, barrel - 6, -1.6, 0.75);
    addSidePiece(metal, {{barrel - 3.5, 0.4}, {barrel - 1.5, 0.4}, {barrel - 1.7, 2.7}, {barrel - 2.9, 2.7}}, 0.3, 0.1);
    addLathe(metal, {{barrel - 1.5, 0}, {barrel - 1.5, 1.05}, {muzzle - 0.6, 1.0}, {muzzle, 0.85}, {muzzle, 0.35}, {muzzle - 1.2, 0.35}, {muzzle - 1.2, 0}}, 24);
    // A one-piece stock with a half pistol grip, and the handguard over the barrel.
    const WeaponMaterial stockMaterial = scoped ? WeaponMaterial::BlackSynthetic : WeaponMaterial::Walnut;
    addSporterStock(parts[stockMaterial], {.butt = butt + 1, .heel = -1.8, .toe = -15.0, .comb = -0.2, .grip = -24,
                                           .gripCap = -8.2, .action = -4.2, .foreEnd = barrel - 16,
                                           .foreEndBottom = -4.0, .halfWidth = 2.0});
    addLoft(parts[stockMaterial],
            {{2, 2.2, -0.2, 1.35, 2.2}, {3.5, 2.4, -0.2, 1.45, 2.2}, {19, 2.3, -0.2, 1.4, 2.2}, {20.5, 1.6, -0.2, 1.2, 2.2}}, 28);
    addBox(metal, {butt, -15.2, -2.0}, {butt + 1.1, -1.6, 2.0}, 0.3);
    // The straight box magazine, guard and trigger.
    addCurvedMagazine(metal, -8.5, -1.8, -3.8, scoped ? 8 : 12, 0.03, 1.2);
    addTriggerGuard(metal, -20.5, -12.5, -4.1, 3.0, 0.55);
    addTrigger(metal, -17, -4.0, 2.3);
    if (scoped) {
        addScope(parts, -26, 9, 4.8, 1.27, 2.3, 2.8);
    } else {
        addSidePiece(metal, {{-19, 2.7}, {-16.5, 2.7}, {-16.8, 4.0}, {-18.6, 4.0}}, 0.7, 0.15);
    }
    return parts.finish({muzzle, 0, 0}, {-22, -8, 0}, {12, -3.5, 0});
}

}  // namespace

WeaponModel gasBattleRifleWalnut(double length, double barrel) { return gasBattleRifle(length, barrel, false); }
WeaponModel gasBattleRifleScoped(double length, double barrel) { return gasBattleRifle(length, barrel, true); }
