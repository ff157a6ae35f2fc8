/*
 * Compares typed keys with a fixed word and flips codeMode when the last letter fits; the progress
 * in matched survives between calls.
 */
#include "game/code_word.h"

#include "core/ticks.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

uint32_t codeMode = 0;

namespace {

constexpr char CodeWord[] = "PurpleOwl";
constexpr uint32_t CodeWordLength = sizeof CodeWord - 1;

char typed[CodeWordLength];
uint32_t matched = 0;

}  // namespace

uint32_t matchCodeKey(uint32_t key) {
    if (key == 0) return 0;
    uint32_t at = matched;
    // Clearing first lets a mismatch simply return; the wrong key itself is not retried as a first
    // letter.
    matched = 0;
    typed[at] = static_cast<char>(key);
    for (uint32_t k = 0; k <= at; ++k)
        if (typed[k] != CodeWord[k]) return 0;
    if (at + 1 < CodeWordLength) {
        matched = at + 1;
        return 0;
    }
    codeMode ^= 1;
    playSound(reactionSounds.first + random(&gameRandom, reactionSounds.count - 1));
    return 1;
}
