// The prefix slots, shared by the prefix operations and path expansion.
#pragma once
#include <cstdint>

#include "core/memory.h"

// The slot's handle (null when empty). Its block may move at any allocation, so its text
// is read through the handle again after allocating.
Handle prefixHandle(uint32_t number);
// Puts a text handle in a slot (null empties it), freeing the one it held.
void fillPrefixSlot(uint32_t number, Handle text);
