// The ways a weapon is shown: turned in front of the camera, its shadow falling on a
// surface behind it (a panel it lies on) or on a floor below it, lit by the studio light
// of the art direction.
#pragma once
#include "assets/image/rgba_image.h"
#include "assets/render3d/renderer.h"
#include "assets/weapons/weapon_model.h"

struct WeaponPose {
    double yaw = 0;    // about the vertical, positive turning the muzzle away from the viewer
    double pitch = 0;  // raising the muzzle
    double roll = 0;   // about the bore, positive turning the top towards a viewer on the right
};

// The weapon turned about its middle, its middle at the origin.
Placement posed(const WeaponModel& model, const WeaponPose& pose);

enum class Backing {
    Panel,  // a surface behind the weapon, facing the viewer, that it lies against
    Floor,  // the floor below the weapon, which the camera looks down on
};

// The weapon's scene placed by `place`, with the studio light for `camera` and the
// backing its shadow falls on, `gap` centimetres from its nearest point.
Scene weaponScene(const WeaponModel& model, const Placement& place, const Camera& camera, Backing backing, double gap);

// The weapon over its shadow, straight alpha.
RgbaImage withShadow(const Render& render);

// A weapon seen from its right side without perspective, turned by `pose`, filling a
// picture less `margin` pixels, its shadow on a panel behind it.
RgbaImage weaponProfile(const WeaponModel& model, const WeaponPose& pose, int width, int height, double margin);
