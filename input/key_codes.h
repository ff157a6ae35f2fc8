// The two keyboard views of a key message: the key number of the key-state table, taken
// from the PC scan code, and the code a non-typing key puts in the key queue.
#pragma once
#include <cstdint>

// Key number 0..127 from the second parameter of a key message (scan code in bits 16-22,
// extended-key flag in bit 24). Extended keys without a number of their own give 0.
uint32_t keyCodeOf(intptr_t keyParam);

// Queue code of a key that types nothing, from its virtual-key number; 0 for the others.
uint32_t charCodeOfVirtualKey(uintptr_t virtualKey);
