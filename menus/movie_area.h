// The part of a movie frame drawn at a point that lies inside the clip rectangle, for the
// blitters that do not clip: a damaged movie may claim any size.
#pragma once
#include <cstdint>

#include "graphics/flic_player.h"

struct MovieArea {
    uint32_t width, height;
    uint32_t skip;  // source bytes passed over after each row
};

// (x, y) must lie inside the clip rectangle.
MovieArea movieAreaAt(int32_t x, int32_t y, const FlicFrame& frame);
