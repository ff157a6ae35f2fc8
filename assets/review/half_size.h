// Review images shown at half their size.
#pragma once
#include "assets/image/rgba_image.h"

// Each pixel the mean of the four it covers.
RgbaImage halfSize(const RgbaImage& image);
