// The round on every range: its countdown and time limit, the scores kept at its end, the
// Simulator's unlocks, the fanfare of a new high score, and quitting.
#include "game/ranges/indoor.h"
#include "game/ranges/range_rules.h"
#include "game/ranges/skeet.h"
#include "core/memory.h"
#include "sound/music.h"
#include "tests/game/firing_line_session.h"

namespace firing_line_test {
namespace {

class RoundFlow : public FiringLineSession {};

TEST_F(RoundFlow, TheCountdownAndTheTimeLimitOfEachGame) {
    struct Case {
        uint32_t range, game, countdown, timeLimit, shotsLeft;
    } cases[] = {
        {Indoor, 0, 120, 0, 20},    {Indoor, 1, 120, 0, 20},    {Indoor, 2, 120, 3600, 0},
        {Skeet, 0, 0, 0, 2},        {Distance, 0, 120, 1500, 0}, {Distance, 1, 120, 0, 0},
        {Distance, 2, 120, 3600, 0}, {Simulator, 0, 120, 3600, 0},
    };
    // Frames of 7 ticks do not divide the countdown evenly: 18 of them make 126 against 120. The 6
    // ticks left over must not come off the time limit, so 3600 still reads 3600. Skeet has no
    // countdown and skips the waiting loop.
    for (const Case& c : cases) {
        open(c.range, c.game, SelectiveRifle);
        startRound();
        EXPECT_EQ(GetReadyTicks, c.countdown) << "range " << c.range << " game " << c.game;
        EXPECT_EQ(ShotsLeft, c.shotsLeft) << "range " << c.range << " game " << c.game;
        while (GetReadyTicks) frame(7);
        // The limit starts whole in the frame the countdown ends.
        EXPECT_EQ(TimeLeftTicks, c.timeLimit) << "range " << c.range << " game " << c.game;
    }
}

TEST_F(RoundFlow, ATimeLimitShorterThanTheFrameEndsTheRoundInThatFrame) {
    open(Indoor, 2, SelectiveRifle);
    start();
    // With 3 ticks left and a frame of 5, the count has to stop at 0 rather than pass below it.
    TimeLeftTicks = 3;
    frame(5);
    EXPECT_EQ(RoundActive, 0u);
    EXPECT_EQ(TimeLeftTicks, 0u);
}

TEST_F(RoundFlow, EachGameKeepsItsScoreInItsOwnSlot) {
    // Slots go in blocks of five per range, starting at 5 for Indoor, 10 for Skeet, 15 for
    // Distance and 20 for the Simulator. The game is added, or for the Simulator the scene index:
    // Distance game 2 gives 15 + 2 = 17, scene 13 gives 20 + 13 = 33.
    struct Case {
        uint32_t range, game, sceneIndex, slot;
    } cases[] = {{Indoor, 2, 0, 7}, {Skeet, 1, 0, 11}, {Distance, 2, 0, 17}, {Simulator, 0, 3, 23}, {Simulator, 0, 13, 33}};
    currentPlayer.SimRange = SimulatorScenes;  // the range menu offers only unlocked scenes
    for (const Case& c : cases) {
        SimulatorSceneIndex = c.sceneIndex;
        open(c.range, c.game, SelectiveRifle);
        start();
        currentPlayer.LastScore = 17;
        endRound();
        EXPECT_EQ(currentPlayer.PreviousScore[c.slot], 17) << "range " << c.range << " game " << c.game;
        EXPECT_EQ(bestScore(c.range, c.range == Simulator ? c.sceneIndex : c.game), 17);
    }
    SimulatorSceneIndex = 0;
}

TEST_F(RoundFlow, ASimulatorSceneUnlocksTheNextWithEnoughPoints) {
    // SimRange counts the unlocked scenes, so success at index 3 raises it to 5, which opens index
    // 4. Success at index 2 would give only 4, so a player who already has 9 keeps 9.
    struct Case {
        uint32_t sceneIndex, simRange;
        int32_t score;
        uint32_t simRangeAfter;
    } cases[] = {
        {0, 1, 600, 2},    // 600 points are needed in the first scene
        {0, 1, 599, 1},
        {3, 4, 500, 5},
        {2, 9, 5000, 9},   // an unlock never takes scenes away
        {13, 14, 1000, 15},
        {14, 15, 99999, 15},  // the last scene unlocks nothing
    };
    for (const Case& c : cases) {
        SimulatorSceneIndex = c.sceneIndex;
        // Set before open, because a scene index at or above SimRange would not be offered; the
        // cases all keep the index below it.
        currentPlayer.SimRange = c.simRange;
        open(Simulator, 0, SelectiveRifle);
        start();
        currentPlayer.LastScore = c.score;
        endRound();
        EXPECT_EQ(currentPlayer.SimRange, c.simRangeAfter) << "scene " << c.sceneIndex << " with " << c.score;
    }
    SimulatorSceneIndex = 0;
}

TEST_F(RoundFlow, ANewHighScorePlaysTheFanfareUntilAKeyBringsBackTheMusic) {
    open(Indoor, 2, SelectiveRifle);
    start();
    uint32_t before = currentSong();
    currentPlayer.LastScore = 3;
    endRound();
    // Three points are enough for an entry here. endRound must save the song that was playing, so
    // that it can return after the fanfare.
    ASSERT_EQ(NewHighScore, 1u);
    EXPECT_EQ(SavedMusic, before);
    frame();
    key(57, ' ');
    frame();
    EXPECT_EQ(NewHighScore, 0u) << "the key ends the fanfare";
    EXPECT_EQ(RoundActive, 0u) << "and does nothing else";
    startRound();
    currentPlayer.LastScore = 0;
    endRound();
    EXPECT_EQ(NewHighScore, 0u) << "no score, no entry";
}

TEST_F(RoundFlow, QuittingDuringTheCountdownKeepsNoScore) {
    open(Indoor, 0, SelectiveRifle);
    // A marker value: a new firing line sets 115, so finding 115 at the end proves that one was
    // opened and the old one not merely stopped.
    DistanceCode = 60;
    startRound();
    frame();
    currentPlayer.LastScore = 50;
    key(QKey, 'q');
    frame();
    EXPECT_EQ(RoundActive, 0u);
    EXPECT_EQ(currentPlayer.PreviousScore[5], 0);
    EXPECT_EQ(bestScore(Indoor, 0), 0);
    EXPECT_EQ(DistanceCode, 115u) << "a new firing line opened";
}

TEST_F(RoundFlow, TheOneShotOfTheDistanceRangeEndsTheRoundSeenAtZoomEight) {
    open(Distance, 1, SelectiveRifle);
    start();
    aimAt(600, 200);
    shoot();
    // This game has neither a shot count nor a time limit in the table of the first test, so it is
    // the shot itself that ends the round.
    EXPECT_EQ(RoundActive, 0u);
    EXPECT_EQ(ForcedZoom, 8u);
    EXPECT_EQ(viewZoom(), 8u);
    startRound();
    EXPECT_EQ(ForcedZoom, 0u) << "the next round starts at zoom 1";
    EXPECT_EQ(viewZoom(), 1u);
}

TEST_F(RoundFlow, OnTheSkeetRangeTheTriggerWaitsForAThrowAndReloadCallsForIt) {
    open(Skeet, 0, SkeetGun);
    start();
    EXPECT_EQ(AwaitingLaunch, 1u);
    shoot();
    EXPECT_EQ(RoundsLoaded, 2u) << "no shot before the throw";
    press(RightButton);
    frame();
    release(RightButton);
    EXPECT_EQ(AwaitingLaunch, 0u);
    // The bound of 29 leaves room for one tick of the 30 to have been counted already.
    EXPECT_GE(LaunchDelayTicks, 30u - 1);
    EXPECT_EQ(Reloading, 0u) << "the reload control never reloads here";
}

TEST_F(RoundFlow, DelayedSoundsPlayWhenTheirDelayHasPassedAndAreDroppedWithTheFiringLine) {
    open(Indoor, 0, SelectiveRifle);
    // The delays of 10 and 20 fit the loops below: the first watches up to tick 9, the second
    // stops at 12, between the two sounds, and the last runs to 30, when both would be due.
    scheduleSound(156, 10);
    scheduleSound(235, 20);
    uint32_t start = getTicks();
    while (getTicks() - start < 9) {
        frame();
        ASSERT_FALSE(isSoundPlaying(156)) << "played after " << getTicks() - start << " ticks";
    }
    while (getTicks() - start < 12) frame();
    EXPECT_TRUE(isSoundPlaying(156));
    EXPECT_FALSE(isSoundPlaying(235));
    openGameplay();  // a new firing line forgets what was waiting
    while (getTicks() - start < 30) frame();
    EXPECT_FALSE(isSoundPlaying(235));
}

TEST_F(RoundFlow, ASoundThatCannotBeQueuedIsDropped) {
    open(Indoor, 0, SelectiveRifle);
    failNthAllocation(1);
    scheduleSound(156, 1);
    // Allocation works again before the frames run, so only the queueing of the sound meets the
    // failure.
    failNthAllocation(0);
    frames(3);
    EXPECT_FALSE(isSoundPlaying(156));
}

}  // namespace
}  // namespace firing_line_test
