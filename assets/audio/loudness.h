// How loud sound is heard, after the weighting that loudness meters apply for the ear
// (the lowest notes count for less, everything above about 1.7 kHz for 4 dB more).
#pragma once
#include "assets/audio/synth.h"

Samples earWeighted(const Samples& s);

// An effect: the RMS of its loudest 50 ms, a fraction of full scale. The effects are
// levelled by it and the review shows it.
double heardLoudness(const Samples& s);

// A song: the mean power of the weighted loop in blocks of 400 ms, leaving out its
// pauses (blocks more than 10 dB under the mean), in dB of full scale; the blocks run
// round the seam.
double loopLoudness(const Samples& left, const Samples& right);
