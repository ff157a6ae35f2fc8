// The game's entry point as a Windows program: the instance and the show command are not
// used (the window takes its place and size from the display).
#include <windows.h>

#include "app/main_loop.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return ranzerMain(); }
