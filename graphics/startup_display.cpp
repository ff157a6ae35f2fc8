/*
 * Brings up the display by trying modes in turn until one opens, and shows a single picture
 * through a temporary shape.
 */
#include "graphics/startup_display.h"

#include "core/exit_handlers.h"
#include "core/ticks.h"
#include "files/resource_file.h"
#include "graphics/display.h"
#include "graphics/shapes.h"
#include "platform/platform.h"

void openStartupDisplay(bool lowResolution, bool fullScreen) {
    const uint32_t mode = fullScreen ? FullScreen : 0;
    // Starts as failed so that low resolution goes straight to the 8-bit attempt.
    int failed = 1;
    if (!lowResolution) failed = openDisplay(640, 480, 16, mode);
    if (failed) failed = openDisplay(640, 480, 8, mode);
    if (!failed) return;
    platform::messageBox("Out of ammo!", "I cannot initialize the video mode to 640x480");
    exitProgram(0);
}

void showStartupPicture(uint32_t id) {
    Shape picture;
    initShapeFromResource(&picture, &gameResources, id);
    lastWaitTicks = getTicks();
    drawShape(&picture, 0, 0);
    presentFrame();
    // Initialising registered this local's address, so it must be freed before returning.
    freeShape(&picture);
}
