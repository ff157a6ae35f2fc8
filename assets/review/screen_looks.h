// How a composed screen looks on the two kinds of display the game drives.
#pragma once
#include "assets/image/indexed_picture.h"
#include "assets/image/rgba_image.h"

// 5-6-5 pixels: each channel's low bits dropped, then widened again for viewing.
RgbaImage asHighColour(const RgbaImage& screen);
// 8-bit pixels: every colour replaced by the nearest of entries 1..254 of the palette,
// by plain RGB distance, as the game matches picture colours.
RgbaImage asPaletted(const RgbaImage& screen, const Palette& palette);
