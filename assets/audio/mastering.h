// The last stage of every song: rumble and DC filtered out, the mix brought to the
// common loudness of the music, its peaks held under a ceiling by a look-ahead limiter,
// and made 16-bit. The channels are one period of the loop, so every stage works round
// the seam and the wrap stays seamless.
#pragma once
#include <cstdint>
#include <vector>

#include "assets/audio/synth.h"

// Every song is brought to this loudness (`loopLoudness`, dB of full scale), loud enough
// to carry and well under the game's effects.
constexpr double musicLoudness = -20.0;
// The limiter keeps every sample under 1 dB below full scale.
constexpr float musicCeiling = 0.891f;

// Interleaved stereo 16-bit samples, left first.
std::vector<int16_t> masterLoop(Samples left, Samples right, double loudness = musicLoudness);
