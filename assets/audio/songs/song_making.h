// Turning a score into a song of the Music folder: its file name from its number, its
// loop rendered and mastered, its sections placed in seconds for the review sheets.
#pragma once
#include <cstdint>
#include <vector>

#include "assets/audio/score.h"
#include "assets/audio/sound_set.h"

struct SectionMark {
    const char* name;
    double bar;  // the bar it begins on, from 0
};

Song makeSong(uint32_t number, const Score& score, const std::vector<SectionMark>& sections, double barBeats = 4,
              double loudness = musicLoudness);
