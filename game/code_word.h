// The code word the map listens for as the player types, and the code mode it toggles,
// which changes the field targets and their sounds for the rest of the run.
#pragma once
#include <cstdint>

extern uint32_t codeMode;

// Feeds one typed key (0 is ignored). 1 when it completed the code word, which toggles the
// code mode and plays a reaction; a wrong key starts the match over.
uint32_t matchCodeKey(uint32_t key);
