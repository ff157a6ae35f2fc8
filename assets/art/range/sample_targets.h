// The pictures of the sample Targets folder beside the game: targets of the kind a
// player makes for the Indoor range, so that the custom-target screen has something to
// show on a fresh install. They are drawn at about the paper face's size, since the
// game scales them as it scales the face.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/draw/canvas.h"

struct SampleTargetDesign {
    std::string name;  // the file name without its extension
    bool gif;          // a GIF picture, else an 8-bit BMP
    int width, height;
    std::function<void(const Canvas&)> draw;
    // The score zone of every pixel, row by row (0 off the target), for a target that
    // comes with a mask; empty for one that does not.
    std::function<std::vector<uint8_t>()> zones;
};

std::vector<SampleTargetDesign> sampleTargetDesigns();
