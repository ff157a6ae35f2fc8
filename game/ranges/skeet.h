// The Skeet range's game state that the display shows: the shooter calls for each throw
// with the reload control and has two rounds for it.
#pragma once
#include <cstdint>

extern uint32_t PigeonsLaunched;   // pigeons thrown in this game
extern uint32_t AwaitingLaunch;    // the game waits for the shooter to call for a throw
extern uint32_t LaunchDelayTicks;  // from the call to the throw; 0 = none
