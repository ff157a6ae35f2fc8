// Every effect of the asset set, synthesised and levelled.
#pragma once
#include <vector>

#include "assets/audio/sound_set.h"

std::vector<SoundEffect> soundEffects();
