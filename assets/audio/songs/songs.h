// Every song of the game, each its own piece; stageSongs() renders them all.
#pragma once
#include "assets/audio/sound_set.h"

Song indoorRangeSong();        // 1: the Indoor range's menu and firing line
Song outdoorRangeSong();       // 2: the Skeet and Distance ranges
Song titleSong();              // 3
Song weaponInformationSong();  // 4
Song mapSong();                // 5
Song highScoreSong();          // 6: the high-score table
Song newHighScoreFanfare();    // 9: played until the player clicks
Song gallerySong();            // 11
Song storeFrontSong();         // 12 to 16: the Simulator's scenes
Song alleywaySong();
Song warehouseSong();
Song cityStreetSong();
Song airplaneCabinSong();
