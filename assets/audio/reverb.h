// Reverberators of parallel damped combs into allpasses: a small room for the echo of
// a shot, and the hall the music plays in.
#pragma once
#include "assets/audio/synth.h"

// The reverberated part only, `tailSeconds` longer than the input; `spread` offsets the
// delay lines so that two channels made with different spreads sound wide.
Samples reverberate(const Samples& in, float roomSize, float damping, double tailSeconds, int spread);

struct StereoSamples {
    Samples left, right;
};

// The music's hall: longer and denser than the room, heard after a short pre-delay,
// with decorrelated left and right. The reverberated part only, `tailSeconds` longer.
StereoSamples concertHall(const Samples& send, double tailSeconds);
