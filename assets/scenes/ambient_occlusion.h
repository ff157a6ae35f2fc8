// Light from the surroundings reaches less into corners, crevices and the ground under
// things: how open each pixel of a render is, worked out from its depth buffer alone.
#pragma once
#include <vector>

#include "assets/render3d/renderer.h"
#include "assets/render3d/scene.h"

// Per pixel, 1 where the surroundings reach the surface freely, down to 0 where nearby
// surfaces within `reach` (world units) close it in; 1 where nothing was drawn.
std::vector<float> ambientOpenness(const Render& render, const Camera& camera, double reach);
