// The program's icons as files: Ranzer.ico with every size for the Windows program, and
// ranzer-N.png of each size N for the Linux desktop's icon theme.
#pragma once
#include <string>
#include <vector>

#include "assets/image/rgba_image.h"

void writeProgramIcons(const std::vector<RgbaImage>& icons, const std::string& folder);
