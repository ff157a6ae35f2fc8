#include "game/ranges/range_rules.h"

// Range 0 keeps its number in every table but is offered nowhere; a player record that
// names it plays an empty range on the first scene.
const RangeRules noRangeRules{};

const RangeRules& rangeRules(uint32_t range) {
    switch (range) {
        case Indoor: return indoorRules;
        case Skeet: return skeetRules;
        case Distance: return distanceRules;
        case Simulator: return simulatorRules;
        default: return noRangeRules;
    }
}
