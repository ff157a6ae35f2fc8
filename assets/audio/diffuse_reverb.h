// A dense reverberation tail for the effects: eight delay lines fed back through an
// orthogonal mix (a feedback delay network), each darkened as it goes round, so that a
// single click dies away as smooth noise instead of ringing at the comb frequencies of
// a small reverberator.
#pragma once
#include "assets/audio/synth.h"

// The reverberated part only, `tailSeconds` longer than the input. `decaySeconds` is the
// time to fall by 60 dB; `brightness` 0 to 1 is how much of the highs each pass keeps;
// `scale` stretches the delay lines (0.5 a small room, 2 a hall).
Samples diffuseReverb(const Samples& in, double decaySeconds, double brightness, double scale, double tailSeconds);
