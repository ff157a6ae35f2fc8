// Background music: numbered songs streamed from the Music folders through one looping
// buffer of the sound device that a periodic timer refills.
#pragma once
#include <cstdint>

enum MusicTimerState : uint32_t {
    MusicTimerRunning = 0,
    MusicTimerStopRequested = 1,
    MusicTimerStopAcknowledged = 2,
};

// Switches to song n (0 stops the music). Set loopNextSound just before to loop it.
void selectSong(uint32_t n);
// The selected song, or 0 when none is selected or the selected song has ended.
uint32_t currentSong();

constexpr uint32_t SongFileNameSize = 14;
// "20:SongNN.Aif" with NN = n modulo 100 when that file exists, else "21:SongNN.Aif";
// written into name (SongFileNameSize bytes), which is returned.
char* songFileName(uint32_t n, char* name);
