// Things set into a range scene for a picture of it (the gallery's photographs, the
// credits): a weapon of the catalogue lying or leaning where the scene has room, the
// table it lies on and the deck of a firing point.
#pragma once
#include "assets/scenes/range_scene.h"
#include "assets/weapons/weapon_views.h"

// A weapon of the choice list, turned by `pose` about its middle, its lowest point resting
// on the surface `surface` high at (across, ahead).
void addWeaponResting(Scene& world, int listPosition, const WeaponPose& pose, double across, double surface, double ahead);
// A plain table of oiled timber, its top `height` high over (across, ahead), `width`
// across and `depth` ahead, turned `turn` radians about the vertical.
void addTable(Scene& world, double across, double ahead, double width, double depth, double height, double turn);
// A firing point's deck of weathered planks running ahead, its top level with the ground,
// from `left` to `right` across and from `near` to `far` ahead, on a beam along its front.
void addDeck(Scene& world, double left, double right, double near, double far);
