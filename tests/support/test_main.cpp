// The main of every headless test program. The engine is connected as the program connects
// it at start, with nothing started: poll pumps the window's messages into the input state
// and the game's window procedure.
#include <gtest/gtest.h>

#include "app/engine_hooks.h"
#include "app/window_procedure.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    connectEngineHooks();
    platform::registerWindowClass("WinGameClass", windowProc);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
