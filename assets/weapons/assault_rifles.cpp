// The two assault rifles: the selective-fire rifle with its carry handle, straight-line
// stock and ribbed round handguard, and the gas assault rifle with its curved magazine,
// gas tube over the barrel and slanted muzzle brake.
#include "assets/weapons/long_gun_parts.h"
#include "assets/weapons/weapon_builders.h"

WeaponModel selectiveFireRifle(double length, double barrel) {
    WeaponParts parts;
    Mesh& metal = parts[WeaponMaterial::MatteBlack];
    Mesh& furniture = parts[WeaponMaterial::BlackSynthetic];
    const double butt = barrel - length;
    // Upper receiver with the carry handle and its rear sight.
    addSidePiece(metal, {{-19, -1.3}, {2, -1.3}, {2, 2.1}, {-19, 2.1}}, 1.35, 0.35);
    addSidePiece(metal, {{-17.5, 2.0}, {-17.0, 5.6}, {-15.8, 6.1}, {-2.0, 6.1}, {-1.2, 5.5}, {-0.5, 2.0}, {-2.8, 2.0},
                         {-3.8, 4.8}, {-12.6, 4.8}, {-13.6, 2.0}},
                 0.65, 0.25);
    addSidePiece(metal, {{-16.2, 6.0}, {-15.9, 6.8}, {-14.4, 6.8}, {-14.2, 6.0}}, 0.45, 0.12);
    // Lower receiver with the magazine well.
    addSidePiece(metal, {{-19.5, -1.2}, {-1, -1.2}, {-1, -4.4}, {-2.2, -6.8}, {-7.8, -6.8}, {-8.6, -4.4}, {-19.5, -4.2}}, 1.25, 0.35);
    // Charging handle and forward assist.
    addSidePiece(metal, {{-21, 1.3}, {-18.5, 1.3}, {-18.5, 2.1}, {-21, 2.1}}, 1.0, 0.2);
    addRod(metal, -14.5, -11.5, 0.9, 0.55, 1.35);
    // Curved box magazine.
    addCurvedMagazine(metal, -7.6, -2.4, -5.8, 18, 0.16, 1.1);
    // Pistol grip, trigger and guard.
    addGrip(furniture, {-14.2, -3.6}, 0.35, 10.5, 3.6, 3.2, 1.45);
    addTriggerGuard(metal, -13.5, -6.5, -4.2, 3.0, 0.55);
    addTrigger(metal, -10.6, -4.1, 2.2);
    // Fixed stock on the line of the bore, with a rubber butt plate.
    addLoft(furniture, {{butt + 1.2, 2.2, -11.4, 2.0, 3.2}, {butt + 6, 2.3, -10.8, 2.1, 3.2}, {-33, 2.2, -6.4, 1.8, 3}, {-24, 1.9, -3.4, 1.6, 2.8}, {-19.2, 1.7, -2.6, 1.5, 2.6}}, 28);
    addBox(parts[WeaponMaterial::Rubber], {butt, -11.6, -2.05}, {butt + 1.3, 2.4, 2.05}, 0.4);
    // Round ribbed handguard between the delta ring and the front cap.
    addHandguard(furniture, 2.2, 19.5, 2.55, 0.0);
    addCylinder(metal, 1.2, 2.6, 3.05, 2.8, 32);
    addCylinder(metal, 19.2, 20.6, 1.5, 1.1, 28);
    // Barrel, front sight tower and flash hider.
    addBarrel(metal, 2, barrel - 4.2, 1.0, 0.78, 0.28);
    addSidePiece(metal, {{28.5, -0.9}, {32, -0.9}, {32, 1.1}, {31.6, 5.0}, {30.7, 5.0}, {29.8, 1.2}, {28.5, 1.0}}, 0.75, 0.2, 0);
    addSidePiece(metal, {{31.2, 4.9}, {31.4, 6.3}, {31.0, 6.3}, {30.8, 4.9}}, 0.2, 0.05);
    addFlashHider(metal, barrel - 4.2, barrel, 1.05);
    return parts.finish({barrel, 0, 0}, {-15.5, -7.5, 0}, {10, -2.6, 0});
}

WeaponModel gasAssaultRifle(double length, double barrel) {
    WeaponParts parts;
    Mesh& metal = parts[WeaponMaterial::Blued];
    Mesh& wood = parts[WeaponMaterial::Walnut];
    const double brake = 6.5;
    const double muzzle = barrel + brake, butt = muzzle - length;
    // Stamped receiver with its rounded dust cover, the long safety lever on the right and
    // the charging handle.
    addSidePiece(metal, {{-26, -2.3}, {0.5, -2.3}, {0.5, 1.2}, {-26, 1.2}}, 1.5, 0.25);
    addLoft(metal, {{-26.5, 1.0, 0.6, 1.35, 2.2}, {-25.5, 2.3, 0.6, 1.5, 2.2}, {-1.5, 2.3, 0.6, 1.5, 2.2}, {0, 1.6, 0.6, 1.5, 2.2}}, 32);
    addSidePiece(metal, {{-22.5, -0.2}, {-9, 0.4}, {-8.6, -0.5}, {-9.2, -0.9}, {-22.5, -1.1}}, 0.12, 0.05, 1.6);
    addSidePiece(metal, {{-6.5, 0.1}, {-4.5, 0.1}, {-4.2, 1.0}, {-6.8, 1.0}}, 0.8, 0.2, 2.0);
    // Rear sight block, gas block and tube, front sight, slanted brake.
    addSidePiece(metal, {{0.5, -1.4}, {7, -1.4}, {7, 1.5}, {5.5, 2.4}, {0.5, 2.4}}, 1.3, 0.3);
    addBarrel(metal, 0.5, barrel, 1.0, 0.8, 0.28);
    addSidePiece(metal, {{23, -1.0}, {27, -1.0}, {27, 3.0}, {23, 3.0}}, 1.0, 0.3);
    addRod(metal, 19, 26, 2.2, 0.8);
    addSidePiece(metal, {{barrel - 4.5, -1.1}, {barrel - 1.5, -1.1}, {barrel - 1.8, 4.2}, {barrel - 2.8, 4.2}, {barrel - 4.5, 1.1}}, 0.9, 0.25);
    addLathe(metal, {{barrel - 0.5, 0}, {barrel - 0.5, 1.15}, {muzzle - 0.6, 1.15}, {muzzle, 0.95}, {muzzle, 0.4}, {muzzle - 1, 0.4}, {muzzle - 1, 0}}, 28);
    // Wooden handguards above and below, the stock with its drop and steel butt plate.
    addLoft(wood, {{7, 3.3, 1.3, 1.25, 2.2}, {8.5, 3.5, 1.3, 1.4, 2.2}, {17.5, 3.5, 1.3, 1.4, 2.2}, {19, 3.0, 1.3, 1.1, 2.2}}, 28);
    addLoft(wood, {{7, 1.2, -2.8, 1.9, 2.6}, {9, 1.3, -3.4, 2.1, 2.6}, {20, 1.3, -3.2, 2.0, 2.6}, {21.5, 1.1, -2.3, 1.6, 2.6}}, 32);
    addLoft(wood, {{butt + 0.5, -2.6, -15.0, 1.9, 3}, {butt + 4, -2.1, -14.0, 1.9, 3}, {-32, -0.1, -6.6, 1.6, 2.8},
                   {-26, 0.9, -3.0, 1.4, 2.6}}, 28);
    addBox(metal, {butt, -15.2, -1.95}, {butt + 0.6, -2.4, 1.95}, 0.2);
    // Pistol grip, guard, trigger and the curved magazine.
    addGrip(wood, {-18.8, -2.3}, 0.3, 10.5, 3.4, 3.0, 1.4);
    addTriggerGuard(metal, -18.2, -12, -2.4, 3.1, 0.55);
    addTrigger(metal, -15.4, -2.3, 2.3);
    addCurvedMagazine(metal, -12.6, -7.2, -2.2, 21, 0.34, 1.15);
    return parts.finish({muzzle, 0, 0}, {-19.5, -6.5, 0}, {12, -2.5, 0});
}
