// The program's entry and its main loop.
#pragma once
#include <cstdint>

// Frames run only while the program is active (in the foreground, not minimised).
extern uint32_t appActive;
// Set once the first frame has been shown: a repaint shows it again.
extern uint32_t frameShown;

// Runs the whole game, starting full screen or in a window; never returns while the
// program runs. Returns 0 at once when another instance holds the lock.
int ranzerMain(bool startFullScreen = true);
