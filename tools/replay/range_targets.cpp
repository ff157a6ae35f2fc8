#include "tools/replay/range_targets.h"

#include <algorithm>
#include <cstdlib>

#include "game/fixed_point.h"
#include "game/layouts/field_targets.h"
#include "game/ranges/clay_pigeons.h"
#include "game/ranges/field_targets.h"
#include "game/ranges/indoor.h"

namespace {

// Where the aim can go, kept clear of its limits by more than any sway.
constexpr Rect Reachable{115, 65, 1085, 535};
// A target about to go down is left alone.
constexpr int32_t TicksToSpare = 30;

FixPoint middleOf(int32_t x, int32_t y) { return {toFix(x) + FixOne / 2, toFix(y) + FixOne / 2}; }

bool pigeonPoint(uint32_t framesAhead, FixPoint* point) {
    for (const PigeonSlot& p : pigeons) {
        if (p.PigeonState != PigeonFlying) continue;
        PigeonSlot later = p;
        for (uint32_t k = 0; k < framesAhead; ++k) flyPigeon(&later);
        if (later.PigeonState != PigeonFlying) return false;
        Rect r = pigeonRect(later);
        *point = middleOf((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        return true;
    }
    return false;
}

bool chosen(const FieldTarget& t, TargetChoice choice) {
    if (t.MotionKind == FreeSlot || t.State != Shown || t.counter + TicksToSpare >= t.Lifetime) return false;
    bool innocent = isInnocent(static_cast<uint32_t>(t.Kind));
    return choice == TargetChoice::Any || innocent == (choice == TargetChoice::Innocent);
}

// A spot no nearer target covers.
bool clearOfNearer(uint32_t slot, int32_t x, int32_t y) {
    for (uint32_t k = 0; k < slot; ++k) {
        const FieldTarget& t = fieldTargets[k];
        if (t.MotionKind != FreeSlot && t.State != Leaving && fieldTargetZone(t, x, y) != 0) return false;
    }
    return true;
}

// The zone a shot aimed at (x, y) strikes wherever the aim's tolerance of a unit lets it
// land: the lowest around the spot, 0 when scenery or a nearer target takes any of it.
int32_t steadyZone(uint32_t slot, int32_t x, int32_t y) {
    int32_t lowest = 0;
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx) {
            int32_t u = x + dx, v = y + dy;
            if (!Reachable.contains(u, v) || !clearOfNearer(slot, u, v)) return 0;
            int32_t zone = fieldTargetZone(fieldTargets[slot], u, v);
            if (zone == 0) return 0;
            lowest = lowest == 0 ? zone : std::min(lowest, zone);
        }
    return lowest;
}

// The highest zone the shot can strike, nearest the target's middle among equals.
bool bestSpot(uint32_t slot, int32_t* x, int32_t* y) {
    const FieldTarget& t = fieldTargets[slot];
    int32_t step = std::max(1, std::min(t.rect.width(), t.rect.height()) / 16);
    int32_t midX = (t.rect.left + t.rect.right) / 2, midY = (t.rect.top + t.rect.bottom) / 2;
    int32_t bestZone = 0, bestDistance = 0;
    for (int32_t v = t.rect.top; v < t.rect.bottom; v += step)
        for (int32_t u = t.rect.left; u < t.rect.right; u += step) {
            int32_t zone = steadyZone(slot, u, v);
            int32_t distance = std::abs(u - midX) + std::abs(v - midY);
            if (zone > bestZone || (zone == bestZone && zone && distance < bestDistance)) {
                bestZone = zone;
                bestDistance = distance;
                *x = u;
                *y = v;
            }
        }
    return bestZone != 0;
}

bool fieldTargetPoint(TargetChoice choice, uint32_t framesAhead, FixPoint* point) {
    for (uint32_t slot = 0; slot < FieldTargetSlots; ++slot) {
        const FieldTarget& t = fieldTargets[slot];
        int32_t x = 0, y = 0;
        if (!chosen(t, choice) || !bestSpot(slot, &x, &y)) continue;
        // A runner moves on before the shot is tested: once more in the frame it is fired.
        FixPoint p = middleOf(x, y);
        if (t.MotionKind == RunLeft || t.MotionKind == RunRight)
            p.x += static_cast<int32_t>(int64_t{toFix(t.endX - t.startX)} * (framesAhead + 1) / t.Lifetime);
        *point = p;
        return true;
    }
    return false;
}

}  // namespace

bool rangeTargetPoint(TargetChoice choice, uint32_t framesAhead, FixPoint* point) {
    switch (CurrentRange) {
        case Indoor:
            if (NewTargetRequest) return false;
            *point = {TargetX, TargetY};
            return true;
        case Skeet: return pigeonPoint(framesAhead, point);
        case Distance:
        case Simulator: return fieldTargetPoint(choice, framesAhead, point);
        default: return false;
    }
}
