// The Distance range's games: rabbits running along the lanes with their lifetimes and the
// time a far hit earns, the one-shot target and its multipliers, prairie dogs, the shot
// pattern's four extra chances, the handguns' reach and the code mode's rabbits.
#include <set>

#include "core/ticks.h"
#include "game/code_word.h"
#include "game/layouts/distance_lanes.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"
#include "tests/game/field_target_session.h"

namespace firing_line_test {
namespace {

// Two kinds of test share this fixture: some watch what the range spawns by itself, others place
// one target by hand and fill the remaining places with decoys, so nothing else can come up and
// take the shot.
class DistanceRange : public FieldTargetSession {
protected:
    void TearDown() override {
        // The code mode is a global that outlives a test; left at 1, it would give the next test's
        // rabbit game other figures and scales.
        codeMode = 0;
        FieldTargetSession::TearDown();
    }
    // A round of the game with the range cleared of what its countdown brought up.
    static void playing(uint32_t game, uint32_t gun = SelectiveRifle) {
        open(Distance, game, gun);
        start();
        clearFieldTargets();
    }

};

// Lanes worth 7 or more double a lifetime and those worth 5 or 6 give half as much again,
// multiplied before dividing: 31 ticks become 46 on a 5-point lane, 62 on a 7-point one and stay
// 31 on a 4-point one.
int32_t forTheLane(int32_t lifetime, int32_t points) {
    return points >= 7 ? lifetime * 2 : points >= 5 ? lifetime * 3 / 2 : lifetime;
}

TEST_F(DistanceRange, RabbitsRunHalfTheirLaneAndStayLongerFarOut) {
    playing(0);
    // The watch ends as soon as the round does, so the clock must outlast it.
    TimeLeftTicks = 100000;  // time enough to see many
    Seen seen = watch(120, [](const FieldTarget& t) {
        const DistanceLane& lane = distanceLanes[t.Spot];
        bool right = t.MotionKind == RunRight;
        EXPECT_TRUE(right || t.MotionKind == RunLeft);
        EXPECT_EQ(t.Kind, static_cast<int32_t>(right ? RabbitRunningRight : RabbitRunningLeft));
        EXPECT_EQ(t.NoOcclusion, 1);
        EXPECT_EQ(t.FixedPoints, lane.points);
        EXPECT_EQ(t.Depth, lane.depth);
        EXPECT_EQ(t.Scale, lane.scale);
        EXPECT_EQ(t.rect.bottom, lane.y);
        // This holds only because watch hands over a target in the frame it spawns, before it has
        // moved.
        EXPECT_EQ(t.startX, t.rect.left);
        EXPECT_EQ(t.endX - t.startX, right ? lane.width / 2 : -(lane.width / 2));
        // Its middle comes up in the half of the lane it runs from.
        int32_t middle = t.rect.left + t.width / 2;
        if (right) EXPECT_TRUE(middle >= lane.x && middle <= lane.x + lane.width / 2) << middle;
        else EXPECT_TRUE(middle >= lane.x + lane.width - lane.width / 2 - 1 && middle <= lane.x + lane.width) << middle;
        // The shortest stay loses a tick for every 600 played, from 60 down to 30 at 18000. After
        // 6000 ticks it is 50, so a 5-point lane allows 75 to 165.
        int32_t least = std::max<int32_t>(30, 60 - static_cast<int32_t>(ElapsedTicks / 600));
        EXPECT_GE(t.Lifetime, forTheLane(least, lane.points));
        EXPECT_LE(t.Lifetime, forTheLane(std::max(30, least + 60), lane.points));
    });
    EXPECT_GT(seen.spawned, 20u);
    // Targets still going down count as standing too, so a new rabbit has to wait for a slot to be
    // freed.
    EXPECT_EQ(seen.mostStanding, 2u);
    EXPECT_GT(seen.spots.size(), 10u) << "lanes near and far";
}

TEST_F(DistanceRange, ThePrairieDogsComeUpThreeAtATimeAtHalfTheLanesScale) {
    playing(2);
    Seen seen = watch(50, [](const FieldTarget& t) {
        const DistanceLane& lane = distanceLanes[t.Spot];
        EXPECT_EQ(t.Kind, static_cast<int32_t>(PrairieDog));
        EXPECT_EQ(t.MotionKind, PopUp);
        // Half the lane's scale, where the rabbits take it whole.
        EXPECT_EQ(t.Scale, lane.scale / 2);
        EXPECT_EQ(t.FixedPoints, lane.points);
        int32_t middle = t.rect.left + t.width / 2;
        EXPECT_TRUE(middle >= lane.x && middle < lane.x + lane.width) << middle;
        // Unlike the rabbits' range of lifetimes, this one does not shrink as the round goes on:
        // 30 to 150 ticks, or 60 to 300 on a 7-point lane.
        EXPECT_GE(t.Lifetime, forTheLane(30, lane.points));
        EXPECT_LE(t.Lifetime, forTheLane(150, lane.points));
    });
    EXPECT_GT(seen.spawned, 20u);
    EXPECT_EQ(seen.mostStanding, 3u);
}

TEST_F(DistanceRange, TheOneShotTargetRunsOnTheSevenFarthestLanes) {
    std::set<int32_t> lanes;
    for (int round = 0; round < 40; ++round) {
        // A round shows a single target, so the spread over the lanes can only be gathered from
        // many rounds.
        playing(1);
        Seen seen = watch(1, [&](const FieldTarget& t) {
            const DistanceLane& lane = distanceLanes[t.Spot];
            bool right = t.MotionKind == RunRight;
            EXPECT_EQ(t.Kind, static_cast<int32_t>(right ? OneShotRunningRight : OneShotRunningLeft));
            EXPECT_EQ(t.Scale, lane.scale * 4 / 5);
            EXPECT_EQ(t.FixedPoints, 0) << "its mask scores it";
            EXPECT_EQ(t.Lifetime, 900);
            // The target's spot is its index into the lane table, and the lanes it may use are the
            // first ones there.
            EXPECT_LT(t.Spot, static_cast<int32_t>(OneShotLaneCount));
            lanes.insert(t.Spot);
        });
        EXPECT_EQ(seen.mostStanding, 1u);
    }
    EXPECT_GT(lanes.size(), 3u);
}

TEST_F(DistanceRange, TheOneShotScoresItsZoneTimesItsLanesMultiplier) {
    // The head zone (5) by lane; the multipliers are a hair under 1.6, 1.5, ... in 16.16,
    // so 5 x 1.6 comes to 7.
    struct Case {
        // The fraction is dropped after multiplying, so a multiplier just under 1.4 turns 5 into
        // 6, not 7.
        int32_t lane, points;
    } cases[] = {{0, 7}, {1, 7}, {2, 6}, {3, 6}, {4, 5}, {5, 5}, {6, 5}};
    for (const Case& c : cases) {
        playing(1);
        // The lane is passed as the spot as well as through its depth, since the multiplier goes
        // by lane.
        standing(600, 300, distanceLanes[c.lane].depth, OneShotRunningRight, c.lane, RunRight, 1);
        shootAt(605, 230);
        EXPECT_EQ(currentPlayer.LastScore, c.points) << "lane " << c.lane;
        EXPECT_EQ(RoundActive, 0u) << "the one shot ends the round";
    }
}

TEST_F(DistanceRange, AFarRabbitHitBuysTime) {
    struct Case {
        // Each point above 5 earns 60 ticks; 5 or fewer earn none.
        int32_t points, ticksAdded;
    } cases[] = {{8, 180}, {7, 120}, {6, 60}, {5, 0}, {4, 0}};
    for (const Case& c : cases) {
        playing(0);
        // With the rabbit this makes two targets up, the most this game keeps, so no other rabbit
        // spawns.
        decoys(1);
        FieldTarget& rabbit = standing(600, 300, 100, RabbitRunningRight, 0, RunRight, 1);
        rabbit.FixedPoints = c.points;
        uint32_t before = TimeLeftTicks, since = getTicks();
        shootAt(605, 290);
        EXPECT_EQ(currentPlayer.LastScore, c.points);
        // The clock may run on during the shot, so the ticks that passed are taken off before the
        // bonus is added: 3600 left, 5 passed and a 7-point hit give 3715.
        EXPECT_EQ(TimeLeftTicks, before - (getTicks() - since) + static_cast<uint32_t>(c.ticksAdded)) << c.points << " points";
    }
}

TEST_F(DistanceRange, ShotThatMissesIsTriedFourUnitsToEachSideDiagonally) {
    // A rabbit's opaque half spans x 610..619 of its 600..620 (scale 1), y 280..299.
    struct Case {
        // The edges are exact: 606 + 4 = 610 is the first opaque column and 605 + 4 = 609 still
        // clear, while 623 - 4 = 619 and 303 - 4 = 299 are the last opaque column and row.
        uint32_t game, gun;
        int32_t x, y;
        bool hit;
    } cases[] = {
        {0, SkeetGun, 606, 290, true},        // (+4, +4) reaches it
        {0, SkeetGun, 606, 276, true},        // (+4, +4) again, from above
        {0, SkeetGun, 605, 290, false},       // nine units short of the opaque half
        {0, SkeetGun, 623, 303, true},        // (-4, -4)
        {2, SkeetGun, 606, 290, true},
        {0, SelectiveRifle, 606, 290, false}, // a bullet has no pattern
        {0, SelectiveRifle, 612, 290, true},
    };
    for (const Case& c : cases) {
        playing(c.game, c.gun);
        // Two decoys and the target make three, enough to keep both the rabbit game and the
        // prairie dog game from spawning.
        decoys(2);
        standing(610, 300, 100, RabbitRunningRight, 0, RunRight, 1, FixOne);
        shootAt(c.x, c.y);
        EXPECT_EQ(currentPlayer.LastScore != 0, c.hit) << "game " << c.game << " gun " << c.gun << " at " << c.x << ", " << c.y;
    }
}

TEST_F(DistanceRange, WithBulletDropHandgunsAndShotgunsReachTheNearerLanesOnly) {
    struct Case {
        uint32_t gun;
        int32_t lane;
        bool hit;
    } cases[] = {
        {HeavyPistol, 8, false},  // depth 172
        {HeavyPistol, 9, true},   // 168
        {SlugGun, 8, false},
        {SelectiveRifle, 0, true},
    };
    // Without bullet drop every gun reaches every depth, and the misses below could not happen.
    // The base fixture's TearDown sets it back to 0.
    DropoffMode = 1;
    for (const Case& c : cases) {
        playing(2, c.gun);
        decoys(2);
        // Place, size and aim are the same in each case, so only the gun and the lane's depth
        // decide the hit.
        standing(600, 300, distanceLanes[c.lane].depth, PrairieDog, c.lane, PopUp, 1);
        shootAt(615, 290);
        EXPECT_EQ(currentPlayer.LastScore != 0, c.hit) << "gun " << c.gun << " lane " << c.lane;
    }
}

TEST_F(DistanceRange, TheCodeModeSendsOtherFiguresAtAQuarterOfTheLanesScale) {
    // Set directly instead of typing the word, and before the round starts, so that every figure
    // watched spawns under it.
    codeMode = 1;
    playing(0);
    TimeLeftTicks = 100000;
    std::set<int32_t> kinds;
    Seen seen = watch(60, [&](const FieldTarget& t) {
        const DistanceLane& lane = distanceLanes[t.Spot];
        bool right = t.MotionKind == RunRight;
        // The kind depends on the direction: two kinds run right and four run left.
        std::set<int32_t> allowed = right ? std::set<int32_t>{16, 20} : std::set<int32_t>{15, 17, 18, 19};
        EXPECT_TRUE(allowed.count(t.Kind)) << "kind " << t.Kind << (right ? " running right" : " running left");
        EXPECT_EQ(t.Scale, lane.scale / 4);
        kinds.insert(t.Kind);
    });
    // All six must turn up within the watch, so a kind that never spawns fails here.
    EXPECT_EQ(kinds.size(), 6u);
    // Their hits are met with a reaction.
    clearFieldTargets();
    decoys(1);
    FieldTarget& duck = standing(600, 300, 100, 17, 0, RunLeft, 1);
    duck.FixedPoints = 5;
    shootAt(615, 290);
    EXPECT_EQ(currentPlayer.LastScore, 5);
    bool reacted = false;
    // Any sound of the group will do, its last one included, so the test does not depend on which
    // reaction is played.
    for (uint32_t s = reactionSounds.first; s <= reactionSounds.last(); ++s) reacted |= isSoundPlaying(s);
    EXPECT_TRUE(reacted);
}

}  // namespace
}  // namespace firing_line_test
