// The voices of the instruments by family; `hold` is in seconds and each result
// includes the note's release.
#pragma once
#include <cstdint>

#include "assets/audio/instruments.h"

Samples bowedNote(Instrument kind, double frequency, double hold, float velocity, uint64_t seed);
Samples brassNote(Instrument kind, double frequency, double hold, float velocity, uint64_t seed);
Samples guitarNote(double frequency, double hold, float velocity, uint64_t seed);
Samples bassNote(double frequency, double hold, float velocity, uint64_t seed);
Samples pianoNote(double frequency, double hold, float velocity, uint64_t seed);
Samples bellNote(double frequency, double hold, float velocity);
Samples padNote(double frequency, double hold, float velocity, uint64_t seed);
Samples pulseBassNote(double frequency, double hold, float velocity);
Samples orchestralHit(Instrument kind, double frequency, float velocity, uint64_t seed);
Samples drumHit(Instrument kind, double hold, float velocity, uint64_t seed);
