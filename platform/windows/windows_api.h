// The Windows API for the platform's Windows code. The platform header comes first: it names
// the messages and keys as Windows does, and windows.h, which follows, defines the same
// names as macros of the same values, so Windows code writes them unqualified.
#pragma once
// clang-format off
#include "platform/platform.h"
#include <windows.h>
#include <mmsystem.h>
// clang-format on
