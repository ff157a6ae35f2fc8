// Pictures side by side for the review: each at a whole-number zoom, in rows on a
// checkered neutral ground that shows where they are clear.
#pragma once
#include <vector>

#include "assets/art/picture_pipeline.h"

RgbaImage contactSheet(const PictureSet& pictures, const std::vector<int>& numbers, int zoom);
// The images themselves, each at the zoom.
RgbaImage contactSheet(const std::vector<RgbaImage>& images, int zoom);
