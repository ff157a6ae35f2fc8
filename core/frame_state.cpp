/*
 * Gives the state shared with the main loop storage, zero at start.
 */
#include "core/frame_state.h"

uint32_t inFrame = 0;
uint32_t frameKey = 0;
uint32_t lowMemory = 0;
