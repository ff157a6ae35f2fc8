/*
 * Answers a request for the stage's sound effects by calling soundEffects.
 */
#include "assets/audio/effects/sound_effects.h"
#include "assets/audio/sound_set.h"

std::vector<SoundEffect> stageSoundEffects() { return soundEffects(); }
