// Review sheets of the effects: for each, its figures (length, peak, the loudness of its
// loudest 50 ms, spectral centre), its waveform with its level in dB, and a spectrogram
// on a logarithmic frequency scale; twelve effects a sheet, sounds-1.png on.
#pragma once
#include <string>
#include <vector>

#include "assets/audio/sound_set.h"

void writeSoundSheets(const std::string& folder, const std::vector<SoundEffect>& effects);
