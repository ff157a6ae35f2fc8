#include "assets/audio/score.h"

#include <algorithm>
#include <cmath>

#include "assets/audio/reverb.h"
#include "assets/stable_math.h"

std::vector<int16_t> renderLoop(const Score& score) {
    const double secondsPerBeat = 60.0 / score.tempo;
    const size_t loop = size_t(sampleCount(score.lengthBeats * secondsPerBeat));
    Samples left(loop, 0), right(loop, 0), hall(loop, 0);
    uint64_t seed = 1;
    for (const Part& part : score.parts) {
        const float l = part.gain * float(std::sqrt((1 - part.pan) / 2)), r = part.gain * float(std::sqrt((1 + part.pan) / 2));
        for (const Note& note : part.notes) {
            const Samples s = playNote(part.instrument, note.pitch, note.beats * secondsPerBeat, note.velocity, seed++);
            const size_t at = size_t(sampleCount(note.beat * secondsPerBeat));
            mixInto(left, s, at, l);
            mixInto(right, s, at, r);
            mixInto(hall, s, at, part.gain * part.hall);
        }
    }
    Samples wetLeft = reverberate(hall, 0.8f, 0.4f, 2.5, 0);
    Samples wetRight = reverberate(hall, 0.8f, 0.4f, 2.5, 23);
    mixInto(left, wetLeft, 0, 1);
    mixInto(right, wetRight, 0, 1);
    // Fold everything past the loop's end back onto its start.
    for (Samples* channel : {&left, &right}) {
        for (size_t i = loop; i < channel->size(); ++i) (*channel)[i % loop] += (*channel)[i];
        channel->resize(loop);
    }
    float peak = 1e-9f;
    for (size_t i = 0; i < loop; ++i) peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    // A gentle limiter rounds the few loudest peaks.
    const float drive = 1.15f / peak;
    Samples interleaved(2 * loop);
    for (size_t i = 0; i < loop; ++i) {
        interleaved[2 * i] = stableTanh(left[i] * drive);
        interleaved[2 * i + 1] = stableTanh(right[i] * drive);
    }
    return toPcm16(interleaved, 0.89f);
}
