// A review page for every song: its waveform and level with the sections marked, a
// spectrogram, the average spectrum, and the seam where the loop wraps, with the
// figures that matter (length, loudness, peak, DC, the step across the seam).
#pragma once
#include <string>
#include <vector>

#include "assets/audio/sound_set.h"

void writeSongSheets(const std::string& folder, const std::vector<Song>& songs);
