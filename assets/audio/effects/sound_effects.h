// Every effect of the asset set, synthesised and levelled.
#pragma once
#include <vector>

#include "assets/audio/effects/effect_design.h"
#include "assets/audio/sound_set.h"

std::vector<SoundEffect> soundEffects();
// The samples levelled as the effects of their class are.
std::vector<int16_t> levelledEffect(const Samples& s, Loudness loudness);
