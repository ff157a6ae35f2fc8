// Turns a frame of the display's own formats into true-colour pixels, for whatever cannot
// take the frame as it is: a window without 16-bit textures, a PNG, a hash, a pixel check.
#pragma once
#include <cstdint>

#include "platform/software/display_backend.h"

namespace platform {

// 0x00RRGGBB of every pixel of one row (width values).
void frameRowToXrgb(const FrameView& frame, uint32_t y, uint32_t* out);
// Red, green, blue bytes of every pixel of one row (3 x width bytes).
void frameRowToRgb(const FrameView& frame, uint32_t y, uint8_t* out);
// 0x00RRGGBB of a 16-bit pixel: each channel widened by repeating its high bits.
uint32_t pixel16ToXrgb(uint16_t pixel, bool rgb565);

}  // namespace platform
