// A firing-line session with field targets placed by hand: targets of known kind, place,
// depth and size, and decoys out of the way that keep a range from spawning its own.
#pragma once
#include <cstdint>
#include <set>

#include "core/screen_stack.h"
#include "game/fixed_point.h"
#include "game/ranges/field_targets.h"
#include "menus/configuration.h"
#include "tests/game/firing_line_session.h"

namespace firing_line_test {

class FieldTargetSession : public FiringLineSession {
protected:
    void TearDown() override {
        DropoffMode = 0;
        lowMemory = 0;
        FiringLineSession::TearDown();
    }
    // A target of that kind, come up whole and standing, at twice its picture size unless
    // told otherwise.
    static FieldTarget& standing(int32_t x, int32_t feet, int32_t depth, uint32_t kind = 0, int32_t spot = 0,
                                 uint32_t motion = RiseUp, int32_t noOcclusion = 0, int32_t scale = 2 * FixOne) {
        int32_t slot = spawnFieldTarget(SpawnRecord{x, feet, depth, scale, motion, 0, noOcclusion}, spot, kind);
        EXPECT_NE(slot, NoSlot) << "a free slot for the target at " << x << ", " << feet;
        FieldTarget& t = fieldTargets[slot == NoSlot ? 0 : slot];
        t.Lifetime = 1000000;
        t.startX = t.endX = t.rect.left;  // a runner runs on the spot
        advanceBy(ComingUpTicks);
        return t;
    }
    // Targets the size of a pixel in the far corner of the world, up for good, so that a
    // range keeping at most n targets up spawns none of its own.
    static void decoys(uint32_t n) {
        for (uint32_t k = 0; k < n; ++k) standing(1195, 599, 250, 12, 100 + static_cast<int32_t>(k), RiseUp, 1, FixOne / 20);
    }
    static uint32_t advanceBy(uint32_t ticks) {
        frameTicks = ticks;
        return advanceFieldTargets(0);
    }
    // What the range spawns by itself over `seconds` of frames, each target checked as it
    // comes up; no two targets ever stand on one spot.
    struct Seen {
        uint32_t spawned = 0, mostStanding = 0;
        std::set<int32_t> spots;
    };
    template <typename Check>
    static Seen watch(uint32_t seconds, Check check) {
        Seen seen;
        for (uint32_t f = 0; f < seconds * 60 && RoundActive; ++f) {
            frame();
            std::set<int32_t> spotsTaken;
            uint32_t standing = 0;
            for (uint32_t k = 0; k < FieldTargetSlots; ++k) {
                const FieldTarget& t = fieldTargets[k];
                if (t.MotionKind == FreeSlot) continue;
                ++standing;
                EXPECT_TRUE(spotsTaken.insert(t.Spot).second) << "two targets on spot " << t.Spot;
                // Targets spawn after the others moved on: only a new one has not moved yet.
                if (t.State == Appearing && t.counter == 0) {
                    ++seen.spawned;
                    seen.spots.insert(t.Spot);
                    check(t);
                }
            }
            if (standing > seen.mostStanding) seen.mostStanding = standing;
        }
        return seen;
    }
    static FixPoint at(int32_t x, int32_t y) { return {toFix(x), toFix(y)}; }
    // The frame's pixel over world (x, y) at zoom 1.
    static uint32_t shownAt(int32_t wx, int32_t wy) {
        const uint8_t* p = frameBase + rowOffsets[wy + ViewY] + (wx + ViewX) * (pixelDepth == 8 ? 1 : 2);
        return pixelDepth == 8 ? uint32_t{*p} : uint32_t(p[0] | p[1] << 8);
    }
};

}  // namespace firing_line_test
