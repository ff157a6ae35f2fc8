// What the options screen shows for a control binding: the name of a key of the key-state
// table, or of a mouse button.
#pragma once
#include <cstdint>

// "" for a code that is neither a key number 0..127 nor a mouse button 257..259.
const char* bindingName(int32_t code);
