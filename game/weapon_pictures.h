// The held-weapon pictures of the firing line: 52 per position of the weapon choice list,
// resource 318 + 52 x position + frame. Frames 0 to 24 are the aiming poses, 25 the
// telescope's view, 26 to 51 the same with the weapon firing.
#pragma once
#include <cstdint>

struct Shape;

constexpr uint32_t HeldWeaponFirstPicture = 318;
constexpr uint32_t HeldWeaponFrames = 52;
// The frames without the firing half.
constexpr uint32_t HeldWeaponRestingFrames = 26;

void bindHeldWeaponPictures();
// Every picture purgeable first, then all released.
void releaseHeldWeaponPictures();
// Null beyond the list or the frames.
Shape* heldWeaponPicture(uint32_t position, uint32_t frame);

// Lets every held-weapon picture be purged, then keeps the resting frames of the current
// player's weapon resident and loaded, so the firing line starts without a pause. In low
// memory only the frames the firing line shows most are kept.
void prepareWeaponPictures();
