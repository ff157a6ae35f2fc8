// Measuring a weapon model where the hands hold it: how far its surface lies from a point
// inside it along a direction, so that a grip or fore-end of any shape can be wrapped.
#pragma once
#include "assets/weapons/weapon_model.h"

// The distance from `inside` along the unit `direction` to the farthest surface of the
// model within `reach` that the ray passes through before it first leaves the solid
// (0 when it meets none).
double surfaceDistance(const WeaponModel& model, Vec3 inside, Vec3 direction, double reach);

// The cross-section of a grip or fore-end round a point inside it: how far its surface
// lies forward, back, up, down, left and right of the point, in the weapon's axes.
struct Section {
    double forward, back, up, down, left, right;
};
Section sectionAt(const WeaponModel& model, Vec3 inside, double reach);
