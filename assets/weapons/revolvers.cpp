// The revolvers: the police revolver with its slender barrel and exposed ejector rod, the
// magnum in stainless with a full underlug, and the single-action revolver with its long
// barrel, ejector housing, plough-handle grip and tall hammer.
#include <algorithm>

#include "assets/stable_math.h"
#include "assets/weapons/weapon_builders.h"
#include "assets/weapons/weapon_parts.h"

namespace {

// A revolver's cylinder on the axis at y from x0 to x1: fluted (or plain) between its
// chambers, whose mouths show dark at the front.
void addRevolverCylinder(Mesh& steel, Mesh& dark, double x0, double x1, double y, double radius, int chambers,
                         bool fluted) {
    std::vector<Point2> outline;
    const int perChamber = 8;
    for (int k = 0; k < chambers * perChamber; ++k) {
        const double a = 2 * pi * k / (chambers * perChamber);
        // The flutes lie between the chambers.
        const double between = (double(k % perChamber) - perChamber / 2.0) / (perChamber / 2.0);
        const double r = fluted ? radius * (1 - 0.13 * std::max(0.0, 1 - 4 * between * between)) : radius;
        outline.push_back({r * stableCos(a), r * stableSin(a)});
    }
    // The extrusion runs along its own z; turn it onto x.
    const Placement onX{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, y, 0}};
    addExtrusion(steel, outline, x0, x1, 0.12, onX);
    const double chamberRadius = radius * 0.24, ring = radius * 0.62;
    for (int c = 0; c < chambers; ++c) {
        const double a = pi / 2 + 2 * pi * c / chambers;  // the first in line with the bore, above the axis
        addCylinder(dark, x1 - 0.2, x1 + 0.02, chamberRadius, chamberRadius, 16,
                    translation({0, y + ring * stableSin(a), ring * stableCos(a)}));
    }
}


struct Revolver {
    double cylinderLength, cylinderRadius;
    double barrelRadius;
    double gripLength, gripDepth, flare;  // the grip: along its lean, fore to aft, at the butt
    bool fullLug;       // a slab under the whole barrel hides the ejector rod
    bool singleAction;  // loading gate, side ejector housing, plough-handle grip, tall hammer
    bool barrelPastCylinder;  // the row's barrel length leaves out the cylinder (else it counts from the cylinder's back)
    WeaponMaterial steel, grip, strap;
};

WeaponModel revolver(double length, double barrel, const Revolver& r) {
    WeaponParts parts;
    Mesh& steel = parts[r.steel];
    const double back = barrel - length;
    const double rear = r.barrelPastCylinder ? -0.3 - r.cylinderLength : 0, front = rear + r.cylinderLength;
    const double axis = -r.cylinderRadius * 0.62;  // the top chamber in line with the bore
    const double strap = r.cylinderRadius + axis + 0.2;  // the underside of the top strap
    const double floor = axis - r.cylinderRadius - 0.15;  // the frame's top under the cylinder
    addRevolverCylinder(steel, parts[WeaponMaterial::MatteBlack], rear, front, axis, r.cylinderRadius, 6, !r.singleAction);
    // The frame round the cylinder's window in two pieces: the top strap with the front
    // round the barrel's root; the strap under the cylinder with the recoil shield, the
    // grip frame and the hammer's housing.
    const double frameBack = rear - 1.6;
    const Point2 gripFront{rear + 0.4, floor - 0.7}, gripBack{gripFront.x - r.gripDepth, floor - 0.2};
    // The grip leans back until its butt is the weapon's last point.
    const double gripLength = r.gripLength, reach = std::max(0.4, gripBack.x - back - r.flare);
    addSidePiece(steel, {{front + 1.8, strap + 0.9}, {front + 1.8, -r.barrelRadius - 0.4}, {front + 0.6, floor}, {front, floor},
                         {front, strap}, {rear - 0.1, strap}, {rear - 0.6, strap + 0.9}},
                 0.95, 0.3);
    // The grip frame inside the grips, which stand proud of it all round.
    std::vector<Point2> lower{{front + 0.6, floor}, {front + 1.2, floor - 0.7}};
    const std::vector<Point2> tang = gripOutline({gripFront.x - 0.35, gripFront.y}, {gripBack.x + 0.35, gripBack.y}, reach,
                                                 gripLength - 0.6, 0.2, r.flare * 0.8);
    lower.insert(lower.end(), tang.begin(), tang.end());
    lower.insert(lower.end(), {{frameBack, strap - 0.6}, {rear - 0.6, strap + 0.9}, {rear, strap}, {rear, floor}});
    addSidePiece(steel, lower, 1.15, 0.3);
    addSidePiece(parts[r.grip], gripOutline({gripFront.x, gripFront.y - 0.3}, {gripBack.x, gripBack.y - 0.3}, reach, gripLength, 0.35, r.flare),
                 1.6, 1.1);
    // Barrel with its top rib and front sight, and the ejector rod or the lug that hides it.
    addBarrel(steel, front + 1.5, barrel, r.barrelRadius * 1.1, r.barrelRadius, 0.45 * r.barrelRadius / 0.75);
    addSidePiece(steel, {{barrel - 2.2, r.barrelRadius * 0.7}, {barrel - 0.3, r.barrelRadius * 0.7}, {barrel - 0.5, r.barrelRadius + 0.75},
                         {barrel - 1.6, r.barrelRadius + 0.75}}, 0.22, 0.06);
    addBox(steel, {front + 1.5, r.barrelRadius * 0.4, -0.45}, {barrel - 0.3, r.barrelRadius + 0.3, 0.45}, 0.15);
    if (r.fullLug) {
        addSidePiece(steel, {{front + 1.5, -r.barrelRadius * 0.3}, {barrel - 0.1, -r.barrelRadius * 0.3}, {barrel - 0.1, -r.barrelRadius - 1.3},
                             {barrel - 0.6, -r.barrelRadius - 1.6}, {front + 1.5, -r.barrelRadius - 1.6}}, 0.8, 0.35);
    } else if (r.singleAction) {
        const double housing = front + 1.8 + r.cylinderLength * 3.0;
        addRod(steel, front + 1.8, housing, -r.barrelRadius - 0.3, 0.42, 0.5);
        addKnob(steel, {housing - 1.4, -r.barrelRadius - 0.35, 1.0}, 0.38);
        addSidePiece(steel, {{rear - 0.9, axis - 0.6}, {rear - 0.1, axis - 0.6}, {rear - 0.1, axis + 1.1}, {rear - 0.9, axis + 1.1}}, 0.2, 0.08, 1.15);
    } else {
        const double rod = front + 1.5 + r.cylinderLength * 1.35;
        addRod(steel, front + 1.5, rod, -r.barrelRadius - 0.4, 0.3);
        addSidePiece(steel, {{rod - 0.6, -r.barrelRadius * 0.5}, {rod + 0.6, -r.barrelRadius * 0.5}, {rod + 0.4, -r.barrelRadius - 0.9},
                             {rod - 0.5, -r.barrelRadius - 0.9}}, 0.35, 0.1);
    }
    // Hammer: a tall spur for the single action, a low one for the others.
    const double spur = r.singleAction ? 2.4 : 1.5;
    addSidePiece(steel, {{frameBack + 0.3, strap - 0.5}, {frameBack + 1.3, strap - 0.3}, {frameBack + 1.1, strap + spur * 0.6},
                         {frameBack - 0.1, strap + spur}, {frameBack - 0.6, strap + spur * 0.8}, {frameBack + 0.1, strap + spur * 0.4}}, 0.4, 0.12);
    // Trigger and its guard.
    const double guardBack = rear + 0.2, guardFront = front + (r.singleAction ? 0.2 : 1.0);
    addTriggerGuard(parts[r.strap], guardBack, guardFront, floor - 0.6, r.singleAction ? 2.1 : 2.5, 0.42);
    addTrigger(steel, (guardBack + guardFront) / 2 - 0.3, floor - 0.6, r.singleAction ? 1.7 : 2.0);
    const Point2 hand{gripBack.x - 1, floor - 4};
    return parts.finish({barrel, 0, 0}, {hand.x, hand.y, 0}, {hand.x, hand.y, 0});
}

}  // namespace

WeaponModel policeRevolver(double length, double barrel) {
    return revolver(length, barrel, {.cylinderLength = 3.9, .cylinderRadius = 1.85, .barrelRadius = 0.78, .gripLength = 8.6,
                                     .gripDepth = 3.8, .flare = 0.5, .fullLug = false, .singleAction = false, .barrelPastCylinder = false, .steel = WeaponMaterial::Blued,
                                     .grip = WeaponMaterial::Walnut, .strap = WeaponMaterial::Blued});
}

WeaponModel magnumRevolver(double length, double barrel) {
    return revolver(length, barrel, {.cylinderLength = 4.5, .cylinderRadius = 2.2, .barrelRadius = 0.95, .gripLength = 10.5,
                                     .gripDepth = 4.4, .flare = 1.2, .fullLug = true, .singleAction = false, .barrelPastCylinder = true, .steel = WeaponMaterial::Stainless,
                                     .grip = WeaponMaterial::Walnut, .strap = WeaponMaterial::Stainless});
}

WeaponModel singleActionRevolver(double length, double barrel) {
    return revolver(length, barrel, {.cylinderLength = 4.0, .cylinderRadius = 1.95, .barrelRadius = 0.72, .gripLength = 8.6,
                                     .gripDepth = 3.3, .flare = 1.1, .fullLug = false, .singleAction = true, .barrelPastCylinder = true, .steel = WeaponMaterial::Blued,
                                     .grip = WeaponMaterial::Walnut, .strap = WeaponMaterial::Brass});
}
