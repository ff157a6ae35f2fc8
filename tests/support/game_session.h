// Runs the whole game headless in a child of a death test, driven by a test's driver.
// The game's files are the generated set; its current folder (where it logs) is fresh.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/main_loop.h"
#include "platform/headless/harness.h"

// Ends the child at once with a status the parent checks.
[[noreturn]] inline void endSession(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

// Never returns: the game or the driver ends the process. A game that returns (another
// copy running) ends it with returnedStatus.
[[noreturn]] inline void runGameSession(const char* gameFolder, headless::Driver driver, int returnedStatus,
                                        bool startFullScreen = true) {
    headless::reset();
    headless::setProgramFolder(gameFolder);
    char pattern[] = "/tmp/ranzer-session-XXXXXX";
    if (!mkdtemp(pattern) || chdir(pattern) != 0) endSession(returnedStatus);
    headless::setDriver(driver, nullptr);
    ranzerMain(startFullScreen);
    endSession(returnedStatus);
}
