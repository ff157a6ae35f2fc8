#include "assets/audio/effects/sound_effects.h"
#include "assets/audio/sound_set.h"
#include "assets/audio/title_song.h"

std::vector<SoundEffect> stageSoundEffects() { return soundEffects(); }

std::vector<Song> stageSongs() { return {titleSong()}; }
