// The names of saved screenshots: "Ranzer-0001.png", "Ranzer-0002.png" and on.
#pragma once
#include <string>
#include <vector>

// The name after the highest-numbered screenshot among the names of a folder, so that no
// screenshot is ever written over, even when earlier ones were deleted.
std::string nextScreenshotName(const std::vector<std::string>& namesInFolder);
