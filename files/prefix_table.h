// The prefix slots, shared by the prefix operations and path expansion.
#pragma once
#include <cstdint>

#include "core/memory.h"

// The slot's handle (null when empty). Its block may move at any allocation, so its text
// is read through the handle again after allocating.
Handle prefixHandle(uint32_t number);
