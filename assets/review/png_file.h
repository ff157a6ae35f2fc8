// Writes review images as PNG files.
#pragma once
#include <string>

#include "assets/image/rgba_image.h"

void writePng(const RgbaImage& image, const std::string& path);
