// The program's icon: the maker's emblem filling a square, drawn afresh for each size, for
// the Windows program's icon resource and the Linux desktop's icon theme alike.
#pragma once
#include <vector>

#include "assets/image/rgba_image.h"

// The sizes the icons are made in, smallest first.
const std::vector<int>& programIconSizes();

// The icon of that many pixels a side, on a transparent ground.
RgbaImage drawProgramIcon(int size);
