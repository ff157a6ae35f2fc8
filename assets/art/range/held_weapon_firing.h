// The instant of firing, made from the render of its pose at rest: the muzzle's flash
// lights what is near it, warm and falling off with the distance, and the picture kicks
// (firingKick), its muzzle held on the point where the game draws the flash.
#pragma once
#include <vector>

#include "assets/image/rgba_image.h"
#include "graphics/screen_geometry.h"

// A pose at rest as rendered: its colour over its box of the screen and the depth of
// every pixel along the view (+inf where nothing is).
struct RestingPose {
    Rect box;
    RgbaImage colour;
    std::vector<float> depth;
};

// The box of the firing picture: the resting box as the kick moves it, within the screen.
Rect firingBox(int listPosition, int pose, const Rect& restingBox);
// The firing picture over firingBox.
RgbaImage firingPicture(int listPosition, int pose, const RestingPose& rest);
