// The sounds the menus play.
#pragma once
#include <vector>

#include "assets/audio/sound_set.h"

std::vector<SoundEffect> interfaceSounds();
