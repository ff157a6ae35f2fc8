// A frame of the weapon in the shooter's hands as a scene: the weapon held in its pose,
// the gloved hands on it, the sleeved forearms reaching back to the shooter's shoulders,
// lit like the range and seen through the shooter's eye.
#pragma once
#include "assets/render3d/scene.h"

Scene heldWeaponScene(int listPosition, int pose);
