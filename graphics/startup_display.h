// The display's part of start-up.
#pragma once
#include <cstdint>

// 640 x 480 full screen (or in a window) in 16 bits unless low resolution is asked for,
// else in 8 bits; when neither can be had the player is told so and the program ends.
void openStartupDisplay(bool lowResolution, bool fullScreen);
// Draws an image resource at (0, 0) and shows it; the next timed wait counts from now.
void showStartupPicture(uint32_t id);
