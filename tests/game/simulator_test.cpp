// The Simulator: figures coming up at the scene's spawn points, at most three at a time and
// for less time the higher the level; points by level, bystanders' costs, the last level's
// one bystander and the airplane that end a round, and the handguns' reach by scene.
#include "game/layouts/simulator_spawns.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"
#include "tests/game/field_target_session.h"

namespace firing_line_test {
namespace {

// Scene indexes combine place and level: index % 5 picks one of five scenes and index / 5 the
// level, so 13 is the fourth scene on the third level. The index is a global that open() reads,
// which is why TearDown() sets it back to 0.
class SimulatorRange : public FieldTargetSession {
protected:
    void SetUp() override {
        FieldTargetSession::SetUp();
        currentPlayer.SimRange = SimulatorScenes;
    }
    void TearDown() override {
        SimulatorSceneIndex = 0;
        FieldTargetSession::TearDown();
    }
    // A round of the scene index with the scene cleared of what its countdown brought up.
    static void playing(uint32_t sceneIndex, uint32_t gun = SelectiveRifle) {
        SimulatorSceneIndex = sceneIndex;
        open(Simulator, 0, gun);
        // An ASSERT in a helper returns from the helper alone; the calling test would go on,
        // though already marked as failed.
        ASSERT_EQ(SceneNumber, 2 + sceneIndex % 5);
        start();
        clearFieldTargets();
    }
};

// The five cases visit each of the five scenes once and all three levels: 0 and 4 are on the
// first, 6 on the second, 12 and 13 on the third. At 60 ticks a second, 180 to 300 ticks are 3 to
// 5 seconds.
TEST_F(SimulatorRange, FiguresComeUpAtTheScenesPointsThreeAtATimeForLessTimeOnHigherLevels) {
    struct Case {
        uint32_t sceneIndex;
        int32_t shortest, longest;
    } cases[] = {{0, 180, 300}, {6, 60, 180}, {12, 60, 150}, {4, 180, 300}, {13, 60, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scene index " + std::to_string(c.sceneIndex));
        playing(c.sceneIndex);
        SpawnTable table = simulatorSpawnTable(SceneNumber);
        uint32_t innocents = 0;
        Seen seen = watch(55, [&](const FieldTarget& t) {
            // Spot indexes the spawn table on the next line, so a value beyond its end has to stop
            // the check here. The ASSERT leaves only the lambda, and the watch goes on.
            ASSERT_LT(t.Spot, static_cast<int32_t>(table.count));
            const SpawnRecord& r = table.records[t.Spot];
            EXPECT_EQ(t.MotionKind, r.motionKind);
            EXPECT_EQ(t.Depth, r.depth);
            EXPECT_EQ(t.Scale, r.scale);
            EXPECT_EQ(t.NoOcclusion, 0);
            EXPECT_EQ(t.rect.bottom, r.y);
            EXPECT_GE(t.Lifetime, c.shortest);
            EXPECT_LE(t.Lifetime, c.longest);
            EXPECT_LT(t.Kind, 9) << "opponents and bystanders only";
            innocents += isInnocent(static_cast<uint32_t>(t.Kind));
        });
        // Equality checks both sides: three figures do stand together at some time, and there is
        // never a fourth.
        EXPECT_EQ(seen.mostStanding, 3u);
        EXPECT_GT(seen.spawned, 8u);
        EXPECT_GT(innocents, 0u) << "bystanders come up too";
        // Integer division makes this slightly stricter than half: of 9 figures, 9 / 2 = 4 allows
        // at most 3 bystanders.
        EXPECT_LT(innocents, seen.spawned / 2) << "but most are opponents";
    }
}

TEST_F(SimulatorRange, AFigureThatHasGoneDownIsHeard) {
    playing(0);
    // The two decoys and the figure under test make up the three that a scene allows at once, so
    // no further figure comes up to interfere.
    decoys(2);
    FieldTarget& t = standing(600, 300, 100);
    // With one tick left the figure's time is over almost at once; the loop then gives it up to 60
    // frames to go down and free its slot.
    t.Lifetime = 1;
    for (int k = 0; k < 60 && t.MotionKind != FreeSlot; ++k) frame();
    ASSERT_EQ(t.MotionKind, FreeSlot);
    EXPECT_TRUE(isSoundPlaying(TargetGoneSound));
}

// An opponent scores zone + zone * (level + 1) / 10 in whole numbers: zone 5 on the second level
// gives 5 + 10 / 10 = 6, while zone 3 on the third gives 3 + 9 / 10 = 3. A bystander costs 50 *
// (level + 1) whatever the zone.
TEST_F(SimulatorRange, HitsScoreMoreOnHigherLevelsAndBystandersCostByLevel) {
    struct Case {
        uint32_t sceneIndex, kind;
        int32_t zone;  // as fixed points
        int32_t points;
        bool ends;
    } cases[] = {
        {0, 0, 7, 7, false},   {5, 3, 7, 8, false},  {10, 5, 7, 9, false},   // 7 + 14 / 10, 7 + 21 / 10
        {10, 5, 3, 3, false},  {5, 1, 5, 6, false},
        {0, 6, 5, -50, false}, {5, 7, 5, -100, false}, {10, 8, 5, -150, true},  // a bystander on the last level ends it
    };
    for (const Case& c : cases) {
        playing(c.sceneIndex);
        decoys(2);
        FieldTarget& t = standing(600, 300, 100, c.kind);
        // Fixing the points makes the result independent of which part of the figure the shot
        // strikes.
        t.FixedPoints = c.zone;
        shootAt(605, 280);
        EXPECT_EQ(currentPlayer.LastScore, c.points) << "kind " << c.kind << " at scene index " << c.sceneIndex;
        EXPECT_EQ(RoundActive, c.ends ? 0u : 1u) << "kind " << c.kind << " at scene index " << c.sceneIndex;
        EXPECT_EQ(isSoundPlaying(InnocentHitSound), isInnocent(c.kind));
        if (c.ends) {
            EXPECT_EQ(currentPlayer.PreviousScore[20 + c.sceneIndex], c.points);
        }
    }
}

// The airplane is the scene with index % 5 == 4, so 4, 9 and 14 show that the rule holds on all
// three levels. The score is set to 120 beforehand to tell a wiped score from one that was never
// earned.
TEST_F(SimulatorRange, AMissThatStrikesTheAirplaneEndsTheRoundWithNothing) {
    struct Case {
        uint32_t sceneIndex;
        bool ends;
    } cases[] = {{4, true}, {9, true}, {14, true}, {0, false}, {3, false}};
    for (const Case& c : cases) {
        playing(c.sceneIndex);
        // Three decoys fill the scene, so no new figure can come up where the shot is aimed and
        // turn the miss into a hit.
        decoys(3);
        currentPlayer.LastScore = 120;
        shootAt(600, 300);
        EXPECT_EQ(RoundActive, c.ends ? 0u : 1u) << "scene index " << c.sceneIndex;
        EXPECT_EQ(currentPlayer.LastScore, c.ends ? 0 : 120);
        if (c.ends) {
            EXPECT_TRUE(isSoundPlaying(RoundEndSound));
            EXPECT_EQ(currentPlayer.PreviousScore[20 + c.sceneIndex], 0);
        }
    }
    // A hit in the cabin is only a hit.
    playing(4);
    decoys(2);
    standing(600, 300, 100);
    shootAt(605, 280);
    EXPECT_EQ(RoundActive, 1u);
    EXPECT_EQ(currentPlayer.LastScore, BodyZone);
}

// The pairs on either side of a limit show that the limit itself is still reached: 175 hits and
// 176 does not. Index 5 is the scene of index 0 one level up and refuses 176 as well, so the level
// does not extend the reach.
TEST_F(SimulatorRange, WithBulletDropHandgunsAndShotgunsReachAsFarAsTheSceneAllows) {
    struct Case {
        uint32_t sceneIndex, gun;
        int32_t depth;
        bool hit;
    } cases[] = {
        {0, HeavyPistol, 175, true}, {0, HeavyPistol, 176, false}, {5, HeavyPistol, 176, false},
        {1, HeavyPistol, 240, true}, {1, SlugGun, 201, false},     {1, SlugGun, 200, true},
        {4, SelectiveRifle, 250, true},
    };
    DropoffMode = 1;
    for (const Case& c : cases) {
        playing(c.sceneIndex, c.gun);
        decoys(2);
        standing(600, 300, c.depth);
        shootAt(605, 280);
        EXPECT_EQ(currentPlayer.LastScore != 0, c.hit) << "gun " << c.gun << " at depth " << c.depth << " in scene index "
                                                       << c.sceneIndex;
    }
}

TEST_F(SimulatorRange, EachRoundStartsWithTheSceneClearedTheDistanceRangeKeepsItsTargets) {
    for (uint32_t range : {uint32_t{Simulator}, uint32_t{Distance}}) {
        open(range, 0, SelectiveRifle);
        start();
        endRound();
        clearFieldTargets();
        // Placed between endRound() and startRound(), so whether it is still there afterwards
        // depends on the start of the new round alone.
        standing(600, 300, 100);
        startRound();
        bool kept = false;
        for (const FieldTarget& t : fieldTargets) kept |= t.MotionKind != FreeSlot;
        EXPECT_EQ(kept, range == Distance) << "range " << range;
    }
}

}  // namespace
}  // namespace firing_line_test
