#include "assets/audio/score.h"

#include <cmath>

#include "assets/audio/diffuse_reverb.h"

namespace {

// Players are never exactly on the grid: each note comes a few milliseconds early or
// late and a little louder or softer, the same on every run.
struct Feel {
    Noise dice{0x5EED};
    double shift() { return dice.next() * 0.004; }
    float accent() { return 1 + dice.next() * 0.05f; }
};

// The hall every song plays in: the effects' dense reverberation, long and a little
// dark, heard after a short pre-delay. The right side's delay lines are a little longer
// than the left's, so that the two are unlike and the hall sounds wide.
void addHall(const Samples& send, Samples& left, Samples& right) {
    const size_t preDelay = size_t(sampleCount(0.022));
    const double decay = 2.0, brightness = 0.45, tail = 3.0;
    const float level = 0.85f;
    mixInto(left, diffuseReverb(send, decay, brightness, 2.0, tail), preDelay, level);
    mixInto(right, diffuseReverb(send, decay, brightness, 2.16, tail), preDelay, level);
}

}  // namespace

std::vector<int16_t> renderLoop(const Score& score, double loudness) {
    const double secondsPerBeat = 60.0 / score.tempo;
    const size_t loop = size_t(sampleCount(score.lengthBeats * secondsPerBeat));
    Samples left(loop, 0), right(loop, 0), hall(loop, 0);
    uint64_t seed = 1;
    Feel feel;
    for (const Part& part : score.parts) {
        const float l = part.gain * float(std::sqrt((1 - part.pan) / 2)), r = part.gain * float(std::sqrt((1 + part.pan) / 2));
        for (const Note& note : part.notes) {
            const Samples s = playNote(part.instrument, note.pitch, note.beats * secondsPerBeat,
                                       note.velocity * feel.accent(), seed++);
            // A note pushed before the top of the song sounds at the end of the loop.
            const long start = long(sampleCount(note.beat * secondsPerBeat + feel.shift()));
            const size_t at = size_t((start % long(loop) + long(loop)) % long(loop));
            mixInto(left, s, at, l);
            mixInto(right, s, at, r);
            mixInto(hall, s, at, part.gain * part.hall);
        }
    }
    addHall(hall, left, right);
    // Fold everything past the loop's end back onto its start.
    for (Samples* channel : {&left, &right}) {
        for (size_t i = loop; i < channel->size(); ++i) (*channel)[i % loop] += (*channel)[i];
        channel->resize(loop);
    }
    return masterLoop(std::move(left), std::move(right), loudness);
}
