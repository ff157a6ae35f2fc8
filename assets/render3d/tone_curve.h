// From the renderer's linear light to picture colour: a soft shoulder that keeps
// highlights from clipping hard, then the sRGB curve.
#pragma once
#include <cstdint>

#include "assets/render3d/vector_maths.h"

uint8_t toPictureLevel(double linear);
// The sRGB curve alone, for light already toned.
uint8_t sRgbLevel(double linear);
