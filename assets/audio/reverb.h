// A small room reverberator (parallel damped combs into allpasses), for the echo of a
// shot and the hall of the music.
#pragma once
#include "assets/audio/synth.h"

// The reverberated part only, `tailSeconds` longer than the input; `spread` offsets the
// delay lines so that two channels made with different spreads sound wide.
Samples reverberate(const Samples& in, float roomSize, float damping, double tailSeconds, int spread);
