// The five field targets the Distance range and the Simulator share: where a spawn lands,
// how targets come up, stand, run and go down, their depth order, the hit test (nearest
// first, reach, occlusion before the mask, masks and opaque pixels), the depth-masked draw
// and the hit effects.
#include "core/frame_state.h"
#include "core/screen_stack.h"
#include "game/fixed_point.h"
#include "game/gameplay_pictures.h"
#include "game/ranges/field_targets.h"
#include "game/ranges/hit_effects.h"
#include "graphics/shapes.h"
#include "sound/sound_effects.h"
#include "tests/game/field_target_session.h"

namespace firing_line_test {
namespace {

constexpr FieldTargetScoring anyReach{UnlimitedReach, nullptr, nullptr};

class FieldTargets : public FieldTargetSession {
protected:
    // The Distance range between rounds: nothing spawns by itself.
    void SetUp() override {
        FieldTargetSession::SetUp();
        open(Distance, 0, SelectiveRifle);
        clearFieldTargets();
    }
    static uint32_t colourOfEffect(uint32_t picture) { return getShapePixel(gameplayPicture(HitEffectPictures, picture), 0, 0); }
};

TEST_F(FieldTargets, ASpawnTakesTheLastFreeSlotAndNeverASpotThatIsTaken) {
    SpawnRecord r{600, 300, 100, FixOne, RiseUp, 0, 0};
    EXPECT_EQ(spawnFieldTarget(r, 7, 0), 4);
    EXPECT_EQ(spawnFieldTarget(r, 8, 0), 3);
    EXPECT_EQ(spawnFieldTarget(r, 7, 1), NoSlot) << "spot 7 is taken";
    fieldTargets[4].MotionKind = FreeSlot;
    EXPECT_EQ(spawnFieldTarget(r, 7, 1), 4) << "a freed spot can be used again";
    EXPECT_EQ(spawnFieldTarget(r, 9, 0), 2);
    EXPECT_EQ(spawnFieldTarget(r, 10, 0), 1);
    EXPECT_EQ(spawnFieldTarget(r, 11, 0), 0);
    EXPECT_EQ(spawnFieldTarget(r, 12, 0), NoSlot) << "all five slots are taken";
}

TEST_F(FieldTargets, TargetsComeUpFromTheirFeetOrSlideOutFromTheirEdge) {
    struct Case {
        uint32_t motion;
        Rect spawned, after5, up;
    } cases[] = {
        // A kind-0 picture at scale 2 is 40 x 80; spawned at x 100, feet at 300.
        {RiseUp, {80, 300, 120, 300}, {80, 280, 120, 300}, {80, 220, 120, 300}},
        {SlideOutRight, {100, 220, 100, 300}, {100, 220, 110, 300}, {100, 220, 140, 300}},
        {SlideOutLeft, {100, 220, 100, 300}, {90, 220, 100, 300}, {60, 220, 100, 300}},
        {RunRight, {80, 300, 120, 300}, {80, 280, 120, 300}, {80, 220, 120, 300}},
        {PopUp, {80, 300, 120, 300}, {80, 280, 120, 300}, {80, 220, 120, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("motion " + std::to_string(c.motion));
        clearFieldTargets();
        int32_t slot = spawnFieldTarget(SpawnRecord{100, 300, 100, 2 * FixOne, c.motion, 0, 0}, 0, 0);
        ASSERT_NE(slot, NoSlot);
        FieldTarget& t = fieldTargets[slot];
        t.Lifetime = 1000;
        EXPECT_EQ(t.width, 40);
        EXPECT_EQ(t.height, 80);
        auto same = [](const Rect& a, const Rect& b) {
            return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
        };
        EXPECT_TRUE(same(t.rect, c.spawned)) << t.rect.left << ", " << t.rect.top << ", " << t.rect.right << ", " << t.rect.bottom;
        EXPECT_EQ(t.State, Appearing);
        advanceBy(5);
        EXPECT_TRUE(same(t.rect, c.after5)) << t.rect.left << ", " << t.rect.top << ", " << t.rect.right << ", " << t.rect.bottom;
        advanceBy(7);
        advanceBy(7);
        EXPECT_EQ(t.State, Appearing) << "19 ticks are not yet 20";
        advanceBy(7);
        EXPECT_TRUE(same(t.rect, c.up)) << t.rect.left << ", " << t.rect.top << ", " << t.rect.right << ", " << t.rect.bottom;
        EXPECT_EQ(t.State, Shown);
        EXPECT_EQ(t.counter, 0) << "ticks beyond the twentieth are not carried into the next state";
    }
}

TEST_F(FieldTargets, AStandingTargetStaysItsLifetimeThenGoesDownAndFreesItsSlot) {
    FieldTarget& t = standing(300, 300, 100);
    t.Lifetime = 30;
    advanceBy(29);
    EXPECT_EQ(t.State, Shown);
    advanceBy(1);
    EXPECT_EQ(t.State, Leaving);
    advanceBy(10);
    EXPECT_EQ(t.rect.top, 300 - 80 * 10 / 20) << "half way down";
    EXPECT_EQ(advanceBy(10), 1u) << "the slot that frees itself this frame still counts";
    EXPECT_EQ(t.MotionKind, FreeSlot);
    EXPECT_EQ(advanceBy(1), 0u);
}

TEST_F(FieldTargets, ARunnerCrossesFromItsStartToItsEndInItsLifetime) {
    FieldTarget& t = standing(100, 300, 100, 0, 0, RunRight);
    t.startX = 80;
    t.endX = 180;
    t.Lifetime = 50;
    advanceBy(25);
    EXPECT_EQ(t.rect.left, 130);
    EXPECT_EQ(t.rect.right, 170);
    advanceBy(7);
    advanceBy(7);
    advanceBy(7);
    advanceBy(7);  // 53 ticks: it stops at its end
    EXPECT_EQ(t.rect.left, 180);
    EXPECT_EQ(t.State, Leaving);
}

TEST_F(FieldTargets, SortingPutsTheNearestFirstAndLeavesFreeSlotsFree) {
    // Depths 200, 50 and 100 in slots 0, 2 and 4, with free slots between them.
    const int32_t depths[FieldTargetSlots] = {200, 0, 50, 0, 100};
    for (uint32_t k = 0; k < FieldTargetSlots; ++k) {
        fieldTargets[k].Depth = depths[k];
        fieldTargets[k].Spot = static_cast<int32_t>(k);
        fieldTargets[k].MotionKind = depths[k] ? RiseUp : FreeSlot;
    }
    sortFieldTargets();
    EXPECT_EQ(fieldTargets[0].Depth, 50);
    EXPECT_EQ(fieldTargets[2].Depth, 100);
    EXPECT_EQ(fieldTargets[4].Depth, 200);
    EXPECT_EQ(fieldTargets[4].Spot, 0) << "a target moves with everything it holds";
    EXPECT_EQ(fieldTargets[1].MotionKind, FreeSlot);
    EXPECT_EQ(fieldTargets[3].MotionKind, FreeSlot);
}

TEST_F(FieldTargets, AShotHitsTheNearestTargetWhoseMaskIsUnderIt) {
    // Two targets overlapping at x 300..320; the far one spans 290..330 (its strip 290..298
    // scores nothing), the near one 300..340 (strip 300..308).
    FieldTarget& farTarget = standing(310, 300, 150, 1, 1);
    FieldTarget& nearTarget = standing(320, 300, 60, 2, 2);
    sortFieldTargets();
    ASSERT_EQ(fieldTargets[3].Depth, 60);
    struct Case {
        int32_t x, y;
        int32_t points;
        int32_t hitDepth;  // 0: none
    } cases[] = {
        {312, 230, HeadZone, 60},  // both under it: the near one takes it
        {304, 230, HeadZone, 150}, // the near one's unscored strip lets the shot through
        {294, 230, 0, 0},          // the far one's strip, and nothing behind it
        {326, 280, BodyZone, 60},
        {335, 299, BodyZone, 60},  // the last row of the near one
        {335, 300, 0, 0},          // its feet's row is outside
        {340, 260, 0, 0},          // right edge exclusive
    };
    for (const Case& c : cases) {
        for (FieldTarget* t : {&farTarget, &nearTarget}) {
            t->State = Shown;
            t->counter = 0;
        }
        currentPlayer.LastScore = 0;
        EXPECT_EQ(hitFieldTarget(at(c.x, c.y), anyReach), c.points) << "at " << c.x << ", " << c.y;
        EXPECT_EQ(currentPlayer.LastScore, c.points);
        int32_t down = farTarget.State == Leaving ? farTarget.Depth : nearTarget.State == Leaving ? nearTarget.Depth : 0;
        EXPECT_EQ(down, c.hitDepth) << "at " << c.x << ", " << c.y << ": the target hit goes down";
    }
    nearTarget.State = Leaving;
    farTarget.State = Leaving;
    EXPECT_EQ(hitFieldTarget(at(312, 230), anyReach), 0) << "a target going down is not hit again";
}

TEST_F(FieldTargets, KindsWithoutAMaskCountTheirOpaquePixels) {
    // Kind 11 has a picture but no mask here, kind 14 (a rabbit) never has one: 20 x 20 at
    // scale 2, opaque on its right half.
    for (uint32_t kind : {11u, 14u}) {
        clearFieldTargets();
        standing(500, 300, 100, kind);
        EXPECT_EQ(hitFieldTarget(at(485, 280), anyReach), 0) << "kind " << kind << ": the clear half";
        EXPECT_EQ(hitFieldTarget(at(505, 280), anyReach), 1) << "kind " << kind << ": the opaque half";
    }
}

TEST_F(FieldTargets, NearerSceneryTakesTheShotBeforeTheMaskIsRead) {
    // The counter stands at depth 40 below y 400; each target's feet at 440, head at 360.
    struct Case {
        int32_t depth, noOcclusion, y;
        bool hit;
    } cases[] = {
        {100, 0, 380, true},   // above the counter
        {100, 0, 420, false},  // behind it
        {100, 1, 420, true},   // a target no scenery hides
        {40, 0, 420, true},    // scenery exactly as far as the target does not hide it
        {41, 0, 420, false},
    };
    for (const Case& c : cases) {
        clearFieldTargets();
        standing(600, 440, c.depth, 0, 0, RiseUp, c.noOcclusion);
        EXPECT_EQ(hitFieldTarget(at(605, c.y), anyReach) != 0, c.hit)
            << "depth " << c.depth << (c.noOcclusion ? " never hidden" : "") << " at y " << c.y;
    }
}

TEST_F(FieldTargets, TargetsBeyondTheWeaponsReachAreNotHit) {
    standing(600, 300, 170, 0, 0);
    standing(700, 300, 171, 0, 1);
    FieldTargetScoring reach170{170, nullptr, nullptr};
    EXPECT_EQ(hitFieldTarget(at(705, 280), reach170), 0);
    EXPECT_EQ(hitFieldTarget(at(605, 280), reach170), BodyZone);
    struct Case {
        int32_t dropoff;
        uint32_t gun;
        int32_t reach;
    } cases[] = {
        {1, HeavyPistol, 175}, {1, SkeetGun, 200}, {1, SelectiveRifle, UnlimitedReach},
        {0, HeavyPistol, UnlimitedReach},  // without bullet drop everything reaches
    };
    for (const Case& c : cases) {
        DropoffMode = c.dropoff;
        setCurrentWeapon(weaponAt(c.gun));
        EXPECT_EQ(weaponReach(175, 200), c.reach) << "gun " << c.gun << (c.dropoff ? " with" : " without") << " bullet drop";
    }
}

TEST_F(FieldTargets, ZonesAndFixedPointsScoreThroughTheRangesRules) {
    auto doubled = [](const FieldTarget&, int32_t zone) { return zone * 2; };
    auto negated = [](const FieldTarget&, int32_t zone) { return -zone; };
    struct Case {
        int32_t fixedPoints;
        int32_t (*zone)(const FieldTarget&, int32_t);
        int32_t (*points)(const FieldTarget&, int32_t);
        int32_t expected;
    } cases[] = {
        {0, nullptr, nullptr, HeadZone},
        {0, +doubled, nullptr, 2 * HeadZone},
        {7, +doubled, nullptr, 7},  // fixed points take the place of the zone, however it was worked out
        {7, nullptr, +negated, -7},
        {0, +doubled, +negated, -2 * HeadZone},
    };
    for (const Case& c : cases) {
        clearFieldTargets();
        FieldTarget& t = standing(600, 300, 100);
        t.FixedPoints = c.fixedPoints;
        currentPlayer.LastScore = 10;
        EXPECT_EQ(hitFieldTarget(at(605, 230), FieldTargetScoring{UnlimitedReach, c.zone, c.points}), c.expected);
        EXPECT_EQ(currentPlayer.LastScore, 10 + c.expected);
    }
}

TEST_F(FieldTargets, NearerTargetsAreDrawnOverFartherOnesAndSceneryHidesWhatIsBehindIt) {
    // Kind 1 far and whole above the counter; kind 2 nearer, overlapping it, its feet behind
    // the counter; kind 3 never hidden, in front of the counter.
    standing(600, 390, 200, 1, 1);
    standing(610, 440, 100, 2, 2);
    standing(800, 440, 100, 3, 3, RiseUp, 1);
    sortFieldTargets();
    frame();
    auto shown = &shownAt;
    auto colourOf = [](uint32_t kind) { return getShapePixel(gameplayPicture(FieldTargetPictures, kind), 10, 20); };
    uint32_t scene = getShapePixel(gameplayPicture(ScenePictures, SceneNumber), 0, 0);
    EXPECT_EQ(shown(605, 380), colourOf(2)) << "the nearer target over the farther";
    EXPECT_EQ(shown(600, 330), colourOf(1)) << "the farther one where the nearer does not stand";
    EXPECT_EQ(shown(615, 420), scene) << "the counter hides the nearer one's feet";
    EXPECT_EQ(shown(805, 420), colourOf(3)) << "a target no scenery hides stands in front of the counter";
}

TEST_F(FieldTargets, AHitStartsAShortBurstSizedByTheTargetCentredOnTheShot) {
    FieldTarget& t = standing(600, 300, 100);
    t.Scale = 3 * FixOne;
    hitFieldTarget(at(605, 230), anyReach);
    frame();
    // One of the two animations; its 10 x 10 pictures three times over, centred on the shot.
    uint32_t burst = shownAt(605, 230);
    uint32_t first = burst == colourOfEffect(4) ? 4 : 8;
    ASSERT_EQ(burst, colourOfEffect(first));
    EXPECT_EQ(shownAt(590, 215), burst);
    EXPECT_EQ(shownAt(619, 244), burst);
    EXPECT_NE(shownAt(589, 230), burst);
    EXPECT_NE(shownAt(605, 245), burst);
    // Four frames, 0.4 of one a tick: the last shows after nine ticks, and after eleven
    // it is over.
    advanceHitEffects(9);
    frame();
    EXPECT_EQ(shownAt(605, 230), colourOfEffect(first + 3));
    advanceHitEffects(1);
    frame();
    EXPECT_EQ(shownAt(605, 230), colourOfEffect(first + 3));
    advanceHitEffects(1);
    frame();
    EXPECT_NE(shownAt(605, 230), colourOfEffect(first + 3));
}

TEST_F(FieldTargets, AtMostFourBurstsShowAndLowMemoryAlwaysShowsTheFirstAnimation) {
    lowMemory = 1;
    for (int32_t k = 0; k < 5; ++k) {
        standing(100 + 200 * k, 300, 100, 0, k);
        hitFieldTarget(at(105 + 200 * k, 230), anyReach);
    }
    frame();
    for (int32_t k = 0; k < 5; ++k) {
        bool inView = 105 + 200 * k + ViewX < ScreenWidth && 105 + 200 * k + ViewX >= 0;
        if (!inView) continue;
        EXPECT_EQ(shownAt(105 + 200 * k, 230) == colourOfEffect(4), k < 4) << "burst " << k;
    }
}

}  // namespace
}  // namespace firing_line_test
