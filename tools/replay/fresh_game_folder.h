// A game folder of its own for a run: links to the game's files, none of what it writes.
#pragma once
#include <string>

// A new folder holding links to the game's files but none of what the game writes there,
// so a run starts as on a fresh installation (with config as its Target.Cfg and targets as
// its Targets folder when given). Empty when it cannot be made.
std::string makeFreshGameFolder(const std::string& game, const std::string& config, const std::string& targets);
