// A human voice by formant synthesis: a glottal source (pulses of air at the pitch,
// with the small unevenness of a real larynx, and breath noise) through the resonances
// of the vocal tract. A phrase is a contour of targets that the voice glides between.
#pragma once
#include <cstdint>
#include <vector>

#include "assets/audio/synth.h"

struct VoiceTarget {
    double at;                  // seconds from the start
    double pitch;               // Hz
    double voicing, breath;     // levels of the voiced source and of aspiration, 0 to 1
    double f1, f2, f3, f4;      // formant frequencies, Hz
};

struct Speaker {
    double f5 = 4200;           // the highest formant, fixed by the length of the tract
    double bandwidth = 1;       // scales the formants' bandwidths (wider is duller, breathier)
    double effort = 0.5;        // 0 soft to 1 shouting: a sharper closing of the glottis
    double jitter = 0.01;       // pitch unevenness, a fraction of the pitch
    double shimmer = 0.06;      // loudness unevenness from pulse to pulse
    double vibratoHz = 5.5, vibratoDepth = 0.0;
};

Samples speak(const std::vector<VoiceTarget>& contour, const Speaker& speaker, uint64_t seed);
