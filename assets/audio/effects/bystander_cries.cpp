// The bystanders' cries: startled shouts from around the corner when a bullet whines
// past them (and the code word's and the code mode's answer). Formant-synthesised
// voices: a man's "Hey!", a woman's "Ah!", a man's "Whoa!", each shouted, pitch raised
// by fright, and heard off the walls of the alley.
#include "assets/audio/effects/effect_design.h"
#include "assets/audio/effects/effect_kit.h"
#include "assets/audio/formant_voice.h"
#include "sound/sound_numbers.h"

namespace {

Samples cry(const std::vector<VoiceTarget>& contour, const Speaker& speaker, uint64_t seed) {
    return lasting(downRange(speak(contour, speaker, seed), 12), contour.back().at + 0.3);
}

// /h/ breathed through the tongue already set for /e/, the vowel, then the glide up
// to /i/, the pitch leaping on the stress and falling away.
Samples hey() {
    Speaker man;
    man.effort = 0.85;
    man.f5 = 3900;
    return cry({{0.00, 200, 0.0, 0.9, 560, 1850, 2550, 3450},
                {0.05, 215, 0.2, 0.7, 580, 1880, 2600, 3500},
                {0.09, 245, 1.0, 0.15, 640, 1900, 2620, 3500},
                {0.20, 255, 1.0, 0.12, 610, 1980, 2650, 3550},
                {0.32, 230, 0.9, 0.12, 420, 2200, 2850, 3600},
                {0.42, 185, 0.4, 0.25, 330, 2280, 2950, 3650},
                {0.48, 170, 0.0, 0.1, 320, 2300, 3000, 3650}},
               man, 1610);
}

// A woman's startled "Ah!": a hard onset on an open /a/, high and shaking.
Samples ah() {
    Speaker woman;
    woman.effort = 0.9;
    woman.f5 = 4800;
    woman.bandwidth = 1.2;
    woman.vibratoDepth = 0.025;
    woman.vibratoHz = 6.5;
    return cry({{0.00, 430, 0.0, 0.3, 900, 1450, 2900, 4100},
                {0.02, 470, 1.0, 0.15, 950, 1500, 2950, 4150},
                {0.15, 540, 1.0, 0.12, 1000, 1550, 3000, 4200},
                {0.38, 480, 0.9, 0.15, 950, 1500, 2950, 4150},
                {0.52, 390, 0.3, 0.3, 850, 1450, 2900, 4100},
                {0.58, 360, 0.0, 0.1, 800, 1400, 2900, 4100}},
               woman, 1620);
}

// "Whoa!": rounded lips opening from /w/ through /o/ to an open /a/.
Samples whoa() {
    Speaker man;
    man.effort = 0.75;
    man.f5 = 3800;
    man.vibratoDepth = 0.01;
    return cry({{0.00, 170, 0.0, 0.5, 300, 620, 2250, 3300},
                {0.04, 185, 0.6, 0.2, 320, 650, 2250, 3300},
                {0.12, 215, 1.0, 0.1, 480, 860, 2350, 3350},
                {0.30, 225, 1.0, 0.1, 620, 1050, 2450, 3400},
                {0.46, 190, 0.8, 0.15, 700, 1150, 2500, 3450},
                {0.58, 150, 0.2, 0.25, 680, 1120, 2500, 3450},
                {0.62, 140, 0.0, 0.05, 650, 1100, 2500, 3450}},
               man, 1630);
}

}  // namespace

std::vector<EffectDesign> bystanderCries() {
    return {
        {reactionSounds.first, "bystander: \"Hey!\"", Loudness::Voice, hey},
        {reactionSounds.first + 1, "bystander: \"Ah!\"", Loudness::Voice, ah},
        {reactionSounds.first + 2, "bystander: \"Whoa!\"", Loudness::Voice, whoa},
    };
}
