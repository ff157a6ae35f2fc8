// The belt-fed machinegun: a long receiver with its feed cover and a belt of cartridges
// hanging from the left, the barrel's folded carrying handle, gas cylinder and folded bipod.
#include "assets/stable_math.h"
#include "assets/weapons/long_gun_parts.h"
#include "assets/weapons/weapon_builders.h"

namespace {

// A bipod folded forward under the barrel from its clamp at (x, y).
void addFoldedBipod(Mesh& mesh, double x, double y, double length) {
    addCylinder(mesh, x - 1.4, x + 1.4, 1.55, 1.55, 24, translation({0, y, 0}));
    for (double z : {-1.0, 1.0}) {
        addRod(mesh, x, x + length, y - 1.3, 0.5, z);
        addBox(mesh, {x + length - 0.3, y - 2.2, z - 0.8}, {x + length + 1.2, y - 0.5, z + 0.8}, 0.3);
    }
}

// The barrel's carrying handle between its clamps at x0 and x1, folded down against the
// left of the handguard as it is carried when firing, so that it stays out of the sights.
void addFoldedHandle(Mesh& mesh, double x0, double x1) {
    const double rise = 4.6, middle = (x0 + x1) / 2;
    const Placement folded = rotationAbout({1, 0, 0}, -0.56 * pi);
    addBar(mesh, {{x0, 1.0}, {x0 + 1.2, rise - 0.6}, {middle, rise}, {x1 - 1.2, rise - 0.6}, {x1, 1.0}}, 0.45, 0.6, 2.5, 14, folded);
    for (double x : {x0, x1}) addCylinder(mesh, x - 0.9, x + 0.9, 2.0, 2.0, 24);
}

// A belt of `count` linked cartridges hanging from the left of the feed at (x, y).
void addHangingBelt(WeaponParts& parts, double x, double y, int count) {
    for (int i = 0; i < count; ++i) {
        // Down and a little forward from the feed, on the weapon's left.
        const double t = double(i) / count;
        const Vec3 base{x - 3.5, y - 1.2 - i * 1.25, -2.2 - 1.5 * t * t};
        const double tilt = 0.15 * t;
        addCartridge(parts, base, {stableCos(tilt), -stableSin(tilt) * 0.3, stableSin(tilt)}, 7.0, 0.6);
        addBox(parts[WeaponMaterial::MatteBlack], {base.x + 1.2, base.y - 0.65, base.z - 0.66}, {base.x + 2.6, base.y + 0.65, base.z + 0.66}, 0.1);
    }
}

}  // namespace

WeaponModel beltFedMachinegun(double length, double barrel) {
    WeaponParts parts;
    Mesh& metal = parts[WeaponMaterial::MatteBlack];
    Mesh& furniture = parts[WeaponMaterial::BlackSynthetic];
    const double hider = 5.5;
    const double muzzle = barrel + hider, butt = muzzle - length;
    // Receiver, feed cover with its latch, feed tray below the cover.
    addSidePiece(metal, {{-32, -4.2}, {4, -4.2}, {4, 2.0}, {-32, 2.0}}, 2.0, 0.4);
    addSidePiece(metal, {{-19, 2.0}, {-1, 2.0}, {-1, 3.3}, {-3, 4.2}, {-17, 4.2}, {-19, 3.3}}, 2.1, 0.45);
    addBox(metal, {-20.2, 2.3, -1.0}, {-18.8, 3.6, 1.0}, 0.2);
    addBox(metal, {-14, -1.6, -2.9}, {-4, 1.6, -1.9}, 0.2);
    // Heavy barrel with its handle, the gas cylinder in a ribbed handguard, the rear sight's
    // folded leaf, the front sight, flash hider and bipod.
    addBarrel(metal, 4, barrel, 1.7, 1.3, 0.3);
    addRod(metal, 4, 34, -2.6, 1.25);
    addPumpForend(furniture, 4.5, 21, -0.2, -4.6, 2.2);
    addBox(metal, {-22.5, 3.2, -0.9}, {-18.8, 3.9, 0.9}, 0.2);
    addBox(metal, {-19.6, 3.9, -0.6}, {-19.0, 5.0, 0.6}, 0.15);
    addFoldedHandle(metal, 7.5, 18.5);
    addSidePiece(metal, {{barrel - 5, 0.5}, {barrel - 3, 0.5}, {barrel - 3.3, 3.4}, {barrel - 4.6, 3.4}}, 0.6, 0.2);
    addFlashHider(metal, barrel, muzzle, 1.35);
    addFoldedBipod(metal, 36, -2.6, 15);
    // Pistol grip and guard in the middle, the stock with a shoulder rest.
    addGrip(furniture, {-21, -4.2}, 0.25, 10.5, 3.8, 3.4, 1.55);
    addTriggerGuard(metal, -20.5, -13, -4.2, 3.2, 0.6);
    addTrigger(metal, -17.3, -4.1, 2.4);
    addLoft(furniture, {{butt + 1, 1.6, -12.5, 2.1, 3.2}, {butt + 5, 1.8, -11.6, 2.2, 3.2}, {-40, 1.8, -6.0, 2.0, 3},
                        {-32.2, 1.7, -4.0, 1.9, 2.8}}, 28);
    addBox(metal, {butt, -12.7, -2.15}, {butt + 1.1, 1.8, 2.15}, 0.4);
    addHangingBelt(parts, -9, -1.8, 9);
    return parts.finish({muzzle, 0, 0}, {-22, -9, 0}, {13, -4.6, 0});
}
