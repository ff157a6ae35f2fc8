// The hooks through which the engine's lower layers reach what lies above them.
#pragma once

// poll pumps the input layer's messages and tells its next key; debugger output waits
// while the display holds its frame locked.
void connectEngineHooks();
