/*
 * Turns a shot that reaches the scenery into sounds and an impact class for the caller. The
 * material under the point selects the impact sound and the ricochet chance; a ricochet in turn
 * may set off a bystander's cry.
 */
#include "core/frame_state.h"
#include "core/ticks.h"
#include "game/code_word.h"
#include "game/layouts/scene_materials.h"
#include "game/scenery.h"

namespace {

constexpr uint32_t ImpactDelay = 3;
constexpr uint32_t RicochetDelay = 6;
constexpr uint32_t AlleywayScene = 3;
constexpr uint32_t AirplaneCabinScene = 6;
constexpr uint32_t MaterialsWithSounds = sizeof materialImpacts / sizeof materialImpacts[0];

// The callers count on 0 to n inclusive, hence their count - 1.
uint32_t draw(uint32_t n) { return random(&gameRandom, n); }

// Bystanders cry out at ricochets in the Alleyway, and in every scene but the cabin while
// the code mode is on; never at the belt-fed gun's.
bool bystandersHear() {
    if (CurrentRange != Simulator || alwaysAutomatic(WeaponPosition)) return false;
    return SceneNumber == AlleywayScene || (codeMode && SceneNumber != AirplaneCabinScene);
}

}  // namespace

uint32_t impact(FixPoint p) {
    int32_t x = p.x >> 16, y = p.y >> 16;
    // As unsigned, -1 becomes 4294967295, so one comparison per axis rejects both sides.
    if (static_cast<uint32_t>(x) >= static_cast<uint32_t>(WorldWidth) ||
        static_cast<uint32_t>(y) >= static_cast<uint32_t>(WorldHeight))
        return 0;
    int32_t material = materialAt(x, y);
    if (material < 0) return 0;
    uint32_t m = static_cast<uint32_t>(material);
    uint32_t impactClass = m, ricochetChance = 0;
    if (m != NoMaterial && m < MaterialsWithSounds) {
        const MaterialImpact& impact = materialImpacts[m];
        scheduleSound(impact.sounds.first + (lowMemory ? 0 : draw(impact.sounds.count - 1)), ImpactDelay);
        impactClass = impact.impactClass;
        ricochetChance = impact.ricochetChance;
    }
    // A chance of 30 ricochets on draws 0 to 29 of 0 to 99; 0 never does.
    if (neverRicochets(WeaponPosition) || draw(99) >= ricochetChance) return impactClass;
    scheduleSound(ricochetSounds.first + draw(ricochetSounds.count - 1), RicochetDelay);
    // One ricochet in ten draws a cry, or one in three in the code mode.
    if (bystandersHear() && draw(codeMode ? 2 : 9) == 0)
        scheduleSound(reactionSounds.first + draw(reactionSounds.count - 1), RicochetDelay);
    return impactClass;
}
