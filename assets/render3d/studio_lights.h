// The light of the art direction for a camera: a warm key light from the top left in
// front that casts soft shadows down and to the right, a cool fill from the right, a rim
// light from behind that keeps dark metal apart from dark art, and studio surroundings.
#pragma once
#include <vector>

#include "assets/render3d/scene.h"

std::vector<Light> studioLights(const Camera& camera);
Surroundings studioSurroundings();
