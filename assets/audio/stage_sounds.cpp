#include "assets/audio/interface_sounds.h"
#include "assets/audio/sound_set.h"
#include "assets/audio/title_song.h"

std::vector<SoundEffect> stageSoundEffects() { return interfaceSounds(); }

std::vector<Song> stageSongs() { return {titleSong()}; }
