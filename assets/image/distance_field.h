// The exact Euclidean distance from every pixel of a grid to the nearest pixel that is
// set, for widening or edging shapes by a distance (a board cut round a print).
#pragma once
#include <cstdint>
#include <vector>

// Squared distances, row by row; pixels that are set are 0. With nothing set, every
// distance is larger than the grid.
std::vector<double> squaredDistanceToSet(const std::vector<uint8_t>& set, int width, int height);
