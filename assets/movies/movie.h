// A movie of the asset set: the file it is written to in the Movies folder and its bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets/image/rgba_image.h"

struct Movie {
    std::string fileName;  // in the Movies folder beside the game
    std::vector<uint8_t> bytes;
    std::vector<RgbaImage> reviewFrames;  // some frames as the screen shows them, for the review sheets
};
