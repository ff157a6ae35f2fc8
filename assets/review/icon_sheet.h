// The review sheet of the program's icons: every size on the grounds a desktop puts them
// on (a light window, a grey panel, a dark taskbar), and the small ones enlarged to show
// their pixels.
#pragma once
#include <string>
#include <vector>

#include "assets/image/rgba_image.h"

void writeIconSheet(const std::string& path, const std::vector<RgbaImage>& icons);
