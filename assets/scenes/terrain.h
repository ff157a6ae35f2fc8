// Open ground for the outdoor scenes: a smooth height field over a grid whose rows lie
// at the distances ahead asked for, so that a row of the picture the ground must pass
// through falls exactly on the mesh.
#pragma once
#include <functional>
#include <vector>

#include "assets/render3d/mesh.h"

// `height`(across, ahead) in metres; rows at `aheads` and columns at `acrosses`, both
// increasing.
void addTerrain(Mesh& mesh, const std::vector<double>& aheads, const std::vector<double>& acrosses,
                const std::function<double(double across, double ahead)>& height);
// `count` values from `first` to `last`, spaced evenly (`power` 1) or closer together
// towards `first` (above 1).
std::vector<double> spacedValues(double first, double last, int count, double power = 1);
