// The instruments of the music: each turns one note into mono samples.
#pragma once
#include <cstdint>

#include "assets/audio/synth.h"

enum class Instrument {
    Bass,       // plucked electric bass
    Strings,    // slow, warm ensemble of detuned saws
    Brass,      // horn section lead, filter opening with the breath
    Guitar,     // plucked steel strings for the arpeggios
    Bell,       // struck glockenspiel for accents
    Kick,
    Snare,      // a field snare: tight head and rattling wires
    ClosedHat,
    OpenHat,
    Crash,
    Timpani,
};

// `seconds` is how long the note is held; the result includes its release.
Samples playNote(Instrument instrument, double pitch, double seconds, float velocity, uint64_t seed);
