// How loud a sound is heard: the RMS of its loudest 50 ms after the weighting that
// loudness meters apply for the ear (the lowest notes count for less, everything above
// about 1.7 kHz for 4 dB more). The effects are levelled by it and the review shows it.
#pragma once
#include "assets/audio/synth.h"

double heardLoudness(const Samples& s);  // a fraction of full scale
