// The pictures of the game that a desktop's software centre shows beside its description
// (the installed metainfo file names them): screens of the review sheets, as the game shows
// them in 16-bit colour.
#pragma once
#include <string>
#include <vector>

// The review sheets' names of those screens, the first the one shown first.
const std::vector<std::string>& desktopScreenshotNames();
