// Filters of fixed tuning for the effects: the state-variable filter of synth.h set up
// once instead of per sample, and two-pole resonators, the ringing modes of struck
// objects (modal synthesis).
#pragma once
#include <vector>

#include "assets/audio/synth.h"

class TunedFilter {
public:
    TunedFilter(Filter::Mode mode, double cutoff, double resonance);
    float next(float in);

private:
    Filter::Mode mode_;
    double g_, k_, a1_, a2_, a3_;
    double lowState_ = 0, bandState_ = 0;
};

// One mode of a struck body: its frequency, how strongly it sounds, and the time it takes
// to fall by 60 dB.
struct Mode {
    double frequency, amplitude, ringSeconds;
};

// Modes excited by a signal; a single unit sample rings each mode as a sine of its amplitude.
class ModalBank {
public:
    explicit ModalBank(const std::vector<Mode>& modes);
    float next(float excitation);

private:
    struct Resonator {
        double b0, a1, a2, y1 = 0, y2 = 0;
    };
    std::vector<Resonator> resonators_;
};

// The whole signal through one filter of fixed tuning.
Samples filtered(const Samples& in, Filter::Mode mode, double cutoff, double resonance);
// The modes rung by `excitation`, `seconds` long.
Samples struck(const std::vector<Mode>& modes, const Samples& excitation, double seconds);
