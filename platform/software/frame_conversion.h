// Turns a frame of the display's own formats into true-colour pixels.
#pragma once
#include <cstdint>

#include "platform/software/display_backend.h"

namespace platform {

// 0x00RRGGBB of every pixel of one row (width values).
void frameRowToXrgb(const FrameView& frame, uint32_t y, uint32_t* out);
// Red, green, blue bytes of every pixel of one row (3 x width bytes).
void frameRowToRgb(const FrameView& frame, uint32_t y, uint8_t* out);
// 0x00RRGGBB of a 16-bit pixel.
uint32_t pixel16ToXrgb(uint16_t pixel, bool rgb565);

}  // namespace platform
