// The instruments of the music: each turns one note into mono samples.
#pragma once
#include <cstdint>

#include "assets/audio/synth.h"

enum class Instrument {
    // Bowed strings.
    Strings,         // legato ensemble, each player with his own vibrato
    StringsTremolo,  // the same ensemble bowing fast: a shimmer for suspense
    StringsShort,    // spiccato: short bounced strokes for ostinatos
    // Brass.
    Horns,     // a horn section: round, dark, swelling with the breath
    Trumpets,  // bright, for fanfares and stabs
    // Plucked and struck strings.
    Guitar,  // steel-string acoustic, picked
    Bass,    // plucked electric bass
    Piano,
    // Keyboards and synthesisers.
    Bell,       // glockenspiel
    Pad,        // a dark sustained pad
    PulseBass,  // short synthesiser bass with a closing filter, for driving ostinatos
    // The drum kit (the pitch is ignored).
    Kick,
    Snare,  // a field snare: tight head and rattling wires
    Crash,
    CymbalSwell,  // a suspended cymbal rolled with soft mallets, swelling to the end of the note
    // Orchestral percussion.
    Timpani,   // pitched
    BassDrum,  // the big concert drum
    Tom,       // pitched
    Anvil,     // a struck steel bar, pitched
};

// `seconds` is how long the note is held; the result includes its release.
Samples playNote(Instrument instrument, double pitch, double seconds, float velocity, uint64_t seed);
