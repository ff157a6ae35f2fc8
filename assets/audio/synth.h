// The generator's small synthesiser: oscillators, envelopes, filters and noise, all
// deterministic, working on float samples at the audio rate.
#pragma once
#include <cstdint>
#include <vector>

#include "assets/audio/sound_set.h"
#include "assets/draw/noise.h"

using Samples = std::vector<float>;

inline int sampleCount(double seconds) { return int(seconds * audioRate + 0.5); }
double midiFrequency(double note);
// 2^(cents / 1200): the frequency ratio of a detune.
double centsRatio(double cents);
// The per-sample factor of an exponential decay that falls by e in `seconds`.
double decayFactor(double seconds);

// sin(2 pi x) from a table: exact to about -120 dB, and cheap enough for every voice.
float tableSine(double x);

// Band-limited oscillators (polyBLEP); phase runs 0..1.
class Oscillator {
public:
    enum Shape { Sine, Saw, Square, Triangle };
    explicit Oscillator(Shape shape, double phase = 0) : shape_(shape), phase_(phase) {}
    float next(double frequency);

private:
    Shape shape_;
    double phase_;
};

// Attack, decay, sustain level, release, in seconds; the note is held for `hold`.
struct Envelope {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
    float at(double t, double hold) const;
    double length(double hold) const { return hold + release; }
};

// A resonant state-variable filter. The coefficient is worked out again only when the
// cutoff changes, so a filter swept at a control rate costs little.
class Filter {
public:
    enum Mode { LowPass, BandPass, HighPass };
    explicit Filter(Mode mode) : mode_(mode) {}
    float next(float in, double cutoff, double resonance);

private:
    Mode mode_;
    double lowState_ = 0, bandState_ = 0;
    double cutoff_ = -1, g_ = 0;
};

// White noise from a fixed seed.
class Noise {
public:
    explicit Noise(uint64_t seed) : dice_(seed) {}
    float next() { return float(dice_.range(-1, 1)); }

private:
    Dice dice_;
};

// A plucked string (Karplus-Strong, tuned by a fractional delay). `brightness` (0..1)
// colours the pluck; `sustain` is the fraction of the loop's energy kept each period.
Samples pluckedString(double frequency, double seconds, float brightness, uint64_t seed, float sustain = 0.996f);

// Adds `source` scaled by gain into `target` from sample `at` on, growing target if needed.
void mixInto(Samples& target, const Samples& source, size_t at, float gain);
