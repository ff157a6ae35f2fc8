// What the review sheets draw over a range scene.
#pragma once
#include "assets/image/rgba_image.h"

// The scene with the view window the firing line opens on framed.
RgbaImage withStartView(const RgbaImage& scene);
// The scene with the places the game puts things at drawn over it, by scene number.
RgbaImage withPlacesMarked(int scene, const RgbaImage& picture);
