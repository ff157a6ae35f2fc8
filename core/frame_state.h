// What the main loop shares with the engine beneath it: whether a frame is running, the
// key a frame's screens have taken, and whether the machine has little memory.
#pragma once
#include <cstdint>

// A screen that reads the keyboard stores this in frameKey during its update, so that the
// main loop takes no key (and so no Escape) in that frame.
constexpr uint32_t KeyConsumed = 999;

// Set while a frame's passes run: messages are pumped only between frames.
extern uint32_t inFrame;
extern uint32_t frameKey;
// Physical memory below 32 MB: gameplay and weapon information reduce detail.
extern uint32_t lowMemory;
