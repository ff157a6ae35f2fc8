// The shooter's breath, close to the microphone: drawing a breath in and holding it
// (191), and, when the held breath gives out, the gasp: a sighing rush out, a quick
// hungry breath in and a last shorter one out (174). Breath is aspiration alone, shaped
// by the mouth like a vowel, so it comes from the same voice as the bystanders, with
// the voiced source silent or nearly so.
#include "assets/audio/effects/effect_design.h"
#include "assets/audio/effects/effect_kit.h"
#include "assets/audio/formant_voice.h"
#include "sound/sound_numbers.h"

namespace {

Speaker breather() {
    Speaker s;
    s.bandwidth = 2.2;  // an open, relaxed tract: broad, soft resonances
    s.effort = 0.2;
    s.f5 = 4000;
    return s;
}

// In through an open mouth, swelling, then held: the throat closes with a small catch.
Samples holdBreath() {
    Samples s = speak({{0.00, 120, 0, 0.0, 650, 1250, 2500, 3500},
                       {0.12, 120, 0, 0.5, 680, 1300, 2550, 3500},
                       {0.38, 120, 0, 0.9, 720, 1400, 2600, 3550},
                       {0.46, 120, 0, 1.0, 600, 1600, 2650, 3550},
                       {0.475, 120, 0, 0.0, 500, 1700, 2650, 3550}},
                      breather(), 1910);
    place(s, noiseBurst({0.01, 0.0002, 0.002, Filter::BandPass, 900, 1.0}, 1911), 0.465, 0.04f);
    return lasting(inSmallRoom(s, 0.2), 0.6);
}

// Out of breath: "hhhaah" with a trace of voice, a gasp in, and a shorter "hhah".
Samples outOfBreath() {
    Samples s = speak({{0.00, 130, 0.0, 0.0, 700, 1200, 2500, 3500},
                       {0.04, 130, 0.25, 1.0, 720, 1250, 2550, 3500},
                       {0.22, 118, 0.2, 0.8, 700, 1220, 2500, 3500},
                       {0.45, 105, 0.0, 0.0, 650, 1200, 2500, 3500},
                       {0.52, 120, 0.0, 0.0, 400, 1900, 2600, 3500},
                       {0.58, 120, 0.0, 1.0, 420, 1950, 2650, 3550},
                       {0.78, 120, 0.0, 0.7, 500, 1800, 2600, 3550},
                       {0.84, 120, 0.0, 0.0, 600, 1500, 2550, 3500},
                       {0.90, 125, 0.0, 0.0, 700, 1200, 2500, 3500},
                       {0.94, 125, 0.2, 0.8, 700, 1220, 2500, 3500},
                       {1.12, 110, 0.1, 0.5, 680, 1200, 2500, 3500},
                       {1.30, 100, 0.0, 0.0, 650, 1180, 2500, 3500}},
                      breather(), 1740);
    return lasting(inSmallRoom(s, 0.2), 1.4);
}

}  // namespace

std::vector<EffectDesign> breathing() {
    return {
        {HoldBreathSound, "breath drawn and held", Loudness::Quiet, holdBreath},
        {OutOfBreathSound, "out of breath", Loudness::Quiet, outOfBreath},
    };
}
