// The shooter's gloved hands on a weapon, in the weapon's own coordinates: the firing hand
// round the grip with its finger at the trigger; on a long gun the other hand under the
// fore-end, on a handgun wrapped round the firing hand. Each is fitted to the grip and
// fore-end it holds, measured on the model, and ends at a wrist where the forearm starts.
#pragma once
#include <memory>

#include "assets/render3d/mesh.h"

struct GlovedHands {
    std::shared_ptr<const Mesh> gloves;
    Vec3 firingWrist, supportWrist;  // where the forearms start
    double wristRadius;
};

// Built once per catalogue row, on whichever thread asks first.
const GlovedHands& glovedHands(int row);
