// Pictures painted onto the range scenes' surfaces as decals.
#pragma once
#include <string>

#include "assets/image/rgba_image.h"
#include "assets/render3d/vector_maths.h"
#include "assets/type/typefaces.h"

// Lettering on a board: `text` centred in `typeface`, its height a share `size` of the
// board's; a clear background where `board` is null alpha. Colours are sRGB 0-1.
RgbaImage signPicture(int width, int height, Vec3 board, double boardAlpha, const std::string& text, Typeface typeface,
                      double size, Vec3 ink);
// A paper target face: rings round a black aiming mark on off-white paper.
RgbaImage paperTargetPicture(int width, int height);
