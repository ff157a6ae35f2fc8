// The sounds of the sample targets, which the custom-target screen loads with their
// picture: the start of a round of game 0, a hit and a miss.
#pragma once
#include <string>
#include <vector>

#include "assets/audio/sound_set.h"

// Start, hit and miss, in that order, for the sample target of that name; empty when it
// has none.
std::vector<SoundEffect> sampleTargetSounds(const std::string& target);
