// Song 3, the title music: a march-tempo theme in D minor for horns, strings, guitar and
// field drums, 32 bars that loop back to their quiet opening.
#pragma once
#include "assets/audio/sound_set.h"

Song titleSong();
