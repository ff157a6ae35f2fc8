// A song as a score: parts of notes in beats, played by instruments, mixed in stereo
// in a shared hall, mastered, and rendered as a loop that wraps without a seam.
#pragma once
#include <cstdint>
#include <vector>

#include "assets/audio/instruments.h"
#include "assets/audio/mastering.h"

struct Note {
    double beat;    // start, from the top of the song
    double beats;   // how long it is held
    double pitch;   // MIDI note number (drums: only the pitched ones use it)
    float velocity;
};

struct Part {
    Instrument instrument;
    float gain;
    float pan;     // -1 left .. 1 right
    float hall;    // share sent to the hall
    std::vector<Note> notes;
};

struct Score {
    double tempo;        // beats a minute
    double lengthBeats;  // the loop's length
    std::vector<Part> parts;
};

// Interleaved stereo, exactly the loop's length: sound that rings past the end is
// folded onto the start, as it would be heard when the song wraps.
std::vector<int16_t> renderLoop(const Score& score, double loudness = musicLoudness);
