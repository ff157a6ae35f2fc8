/*
 * Answers the window's size limits and switches between window and full screen.
 */
#include "graphics/display_messages.h"

#include "core/memory.h"
#include "graphics/display.h"
#include "graphics/fonts.h"
#include "graphics/shapes.h"

bool displayMinMaxInfo(platform::MinMaxInfo* info) {
    if (displayWidth == 0) return false;
    uint32_t w, h;
    platform::outerWindowSize(displayWidth, displayHeight, &w, &h);
    info->maxSizeWidth = static_cast<int32_t>(displayWidth);
    info->maxSizeHeight = static_cast<int32_t>(displayHeight);
    // Equal minimum and maximum keep the player from resizing the window.
    info->minTrackWidth = info->maxTrackWidth = static_cast<int32_t>(w);
    info->minTrackHeight = info->maxTrackHeight = static_cast<int32_t>(h);
    return true;
}

void switchFullScreen() {
    if (!primarySurfaceExists()) return;
    // Remembered because openDisplay may obtain the other 16-bit layout: pure green is 0x07E0 in
    // 5-6-5 but 0x03E0 in 5-5-5.
    uint32_t depth = pixelDepth;
    openDisplay(displayWidth, displayHeight, depth, SystemFrameBuffer | (displayIsFullScreen() ? 0 : FullScreen));
    if (pixelDepth == depth) return;
    // Must precede the purge, which can then drop the shapes.
    makeEveryShapePurgeable();
    purgeMemory(0xFFFFFFFF);
    // Font colours are pixel values too.
    convertGameFontColours();
}
