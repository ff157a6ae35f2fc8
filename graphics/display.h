// The one display: the 640 x 480 frame, its pixel depth and palette.
#pragma once
#include <cstdint>

// True between lockFrame and the next unlock or present: other system calls wait then.
bool frameIsLocked();
