// Paint laid onto flat surfaces of a rendered world: each decal's picture is drawn where
// its rectangle is what the render shows, so that nearer things still cover it.
#pragma once
#include <vector>

#include "assets/render3d/renderer.h"
#include "assets/scenes/range_scene.h"

// `picture` is the render's colour, already finished; it takes the decals.
void paintDecals(RgbaImage& picture, const Render& render, const Camera& camera, const std::vector<Decal>& decals);
