// The Indoor range on a running firing line: the paper face's zones and distance, holes,
// drop-off, the time bonus of Under Pressure, the steel plates and their penalty, the
// moving face and the distance steppers.
#include <set>

#include "files/resource_file.h"
#include "game/custom_target.h"
#include "game/fixed_point.h"
#include "game/layouts/indoor_range.h"
#include "game/ranges/indoor.h"
#include "graphics/shapes.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"
#include "tests/game/firing_line_session.h"

namespace firing_line_test {
namespace {

// Adds aiming by face pixel to the session and puts back the globals its tests change. The helpers
// read TargetRect and DistanceCode as they stand, so a test that changes the distance has to run a
// frame before it aims.
class IndoorRange : public FiringLineSession {
protected:
    // Both settings are globals that outlive the test object, so one left on would carry into the
    // next test of the program.
    void TearDown() override {
        DropoffMode = 0;
        customTarget.motion = StillTarget;
        FiringLineSession::TearDown();
    }
    // The world point at the middle of face pixel (u, v) of the face as last drawn.
    static void aimAtFace(uint32_t u, uint32_t v, uint32_t faceWidth = PaperSize, uint32_t faceHeight = PaperSize) {
        // Half a pixel is added before scaling, so the shot lands inside the pixel even when the
        // face is drawn smaller than its art. At code 115 the face spans 599 to 612, and u = 50
        // gives 599 + 50.5 * 13 / 100 = 605.565.
        const Rect& r = TargetRect;
        aimAt(r.left + (u + 0.5) * r.width() / faceWidth, r.top + (v + 0.5) * r.height() / faceHeight);
    }
    // The distance code is the distance in feet plus 15, and a zone is worth a fifth of it: zone
    // 10 at code 115 (100 feet) gives 10 * 115 / 5 = 230.
    static uint32_t paperPoints(uint32_t u, uint32_t v) {
        uint32_t zone = paperZone(u, v);
        return zone == 255 ? 0 : zone * DistanceCode / 5;
    }
};

// The zones of the twenty shots add up to 99, which at the opening code of 115 makes 99 * 23 =
// 2277 points. The rifle holds 30 rounds, so no reload interrupts them.
TEST_F(IndoorRange, TwentyAimedShotsScoreTheZonesHitAtTheirDistanceAndAreKept) {
    open(Indoor, 0, SelectiveRifle);
    start();
    ASSERT_EQ(ShotsLeft, 20u);
    struct Shot {
        uint32_t u, v;
        bool onFace;
    } shots[] = {
        {50, 50, true}, {49, 50, true}, {50, 49, true}, {52, 47, true}, {60, 50, true}, {50, 63, true},
        {30, 50, true}, {50, 80, true}, {85, 50, true}, {96, 50, true}, {4, 4, true}, {8, 2, true},
        {50, 50, true}, {50, 50, true}, {74, 74, true}, {20, 20, true}, {50, 98, true}, {1, 50, true},
        {0, 0, true},  {3, 96, true},
    };
    int32_t expected = 0;
    // Counts shots that leave a hole, not shots that score: zone 255 is nonzero and so counted.
    // Here only the shot at (3, 96) lies outside the rings, which leaves 19.
    uint32_t hits = 0;
    for (const Shot& s : shots) {
        ASSERT_EQ(RoundActive, 1u) << "the round ended early";
        aimAtFace(s.u, s.v);
        shoot();
        expected += static_cast<int32_t>(paperPoints(s.u, s.v));
        if (paperZone(s.u, s.v)) ++hits;
        EXPECT_EQ(currentPlayer.LastScore, expected) << "after the shot at face " << s.u << ", " << s.v;
    }
    EXPECT_EQ(RoundActive, 0u) << "the twentieth shot ends the round";
    EXPECT_EQ(HoleCount, hits);
    // Scores are kept in one flat array with five slots to a range, indexed by range * 5 + game.
    EXPECT_EQ(currentPlayer.PreviousScore[Indoor * 5 + 0], expected);
    EXPECT_EQ(bestScore(Indoor, 0), expected);
    EXPECT_EQ(NewHighScore, 1u);
    // SetUp deleted this file, so the score found in it was written during this test.
    std::string saved = readFileText(programFolder() + "/Target.Cfg");
    EXPECT_NE(saved.find("HighScore = " + std::to_string(expected)), std::string::npos) << saved;
}

TEST_F(IndoorRange, ZonesScoreByTheDistanceOfTheFace) {
    struct Case {
        uint32_t distance, u, v;
        int32_t points;
        bool hole;
    } cases[] = {
        {115, 50, 50, 230, true},  // zone 10 at 100 feet
        {20, 50, 50, 40, true},    // zone 10 at 5 feet
        {200, 50, 50, 400, true},
        {20, 75, 50, 20, true},    // zone 5
        {115, 98, 50, 23, true},   // zone 1: 115 / 5
        {115, 5, 5, 0, true},      // zone 255: a hit and a hole, no points
        {115, 97, 97, 0, false},   // the face's corner lies outside every ring
    };
    for (const Case& c : cases) {
        open(Indoor, 0, SelectiveRifle);
        // Set after open, which puts the face back at 115, and before start, whose countdown
        // frames redraw the face so that TargetRect fits the new distance when the shot is aimed.
        DistanceCode = c.distance;
        start();
        aimAtFace(c.u, c.v);
        shoot();
        EXPECT_EQ(currentPlayer.LastScore, c.points) << "face " << c.u << ", " << c.v << " at " << c.distance;
        EXPECT_EQ(HoleCount, c.hole ? 1u : 0u) << "face " << c.u << ", " << c.v << " at " << c.distance;
    }
}

// Puts a 50 x 40 picture in place of the paper face. The fixture owns both the shape and the
// optional mask; customTarget merely refers to them.
class CustomFace : public IndoorRange {
protected:
    void SetUp() override {
        IndoorRange::SetUp();
        initShapeFromResource(&face_, &gameResources, CustomFaceResource);
        customTarget.face = &face_;
    }
    // The order matters: the mask is freed while its handle is still known, customTarget is
    // cleared before the shape it points to goes, and the screens are popped last, when nothing
    // refers to either.
    void TearDown() override {
        if (customTarget.mask) freeHandle(customTarget.mask);
        customTarget = CustomTargetSettings{};
        freeShape(&face_);
        IndoorRange::TearDown();
    }
    // Zone 7 in the mask's top half, 255 (a hit, no points) in its bottom half.
    static void giveMask() {
        // One byte a pixel, row by row from the top, without the 8 leading bytes that the masks in
        // the resource file carry.
        customTarget.mask = allocHandle(CustomWidth * CustomHeight, 0);
        uint8_t* zones = deref(customTarget.mask);
        for (uint32_t v = 0; v < CustomHeight; ++v)
            for (uint32_t u = 0; u < CustomWidth; ++u) zones[v * CustomWidth + u] = v < CustomHeight / 2 ? 7 : 255;
    }
    static void shootFace(uint32_t u, uint32_t v) {
        // Draws the face once more so that TargetRect is current before the aim is worked out from
        // it.
        frame();
        aimAtFace(u, v, CustomWidth, CustomHeight);
        shoot();
    }

private:
    Shape face_{};
};

TEST_F(CustomFace, APictureOfTheirOwnScoresByItsMaskOrElseByItsOpaquePixels) {
    struct Case {
        bool mask;
        uint32_t game, u, v;
        int32_t points;
    } cases[] = {
        {true, 0, 10, 5, 7 * 115 / 5},   // the mask's zone, clear pixel or not
        {true, 1, 40, 5, 7 * 115 / 5},
        {true, 0, 40, 30, 0},            // zone 255
        {false, 0, 40, 30, 115 / 5},     // no mask: an opaque pixel is zone 1
        {false, 0, 10, 30, 0},           // and a clear one a miss
    };
    for (const Case& c : cases) {
        // The mask is settled before open, and one mask serves successive cases. With it, zone 7
        // gives 7 * 115 / 5 = 161; without it, an opaque pixel gives 23.
        if (c.mask && !customTarget.mask) giveMask();
        if (!c.mask && customTarget.mask) {
            freeHandle(customTarget.mask);
            // Cleared because both the check above and TearDown take a non-null handle as one
            // still to be freed.
            customTarget.mask = nullptr;
        }
        open(Indoor, c.game, SelectiveRifle);
        start();
        shootFace(c.u, c.v);
        EXPECT_EQ(currentPlayer.LastScore, c.points) << "face " << c.u << ", " << c.v << (c.mask ? " by its mask" : "");
    }
}

TEST_F(CustomFace, SpeedShootingKeepsToItsSteelPlates) {
    open(Indoor, 2, SelectiveRifle);
    start();
    frame();
    // A plate is drawn at twice its art's size, 60 units, times 16 over the distance. The division
    // comes first and truncates in 16.16: at code 115, (60 << 16) / 115 = 34192, times 16 is
    // 547072, and the shift leaves 8.
    EXPECT_EQ(TargetRect.width(), static_cast<int32_t>((2 * SteelSize << 16) / DistanceCode * 16 >> 16));
}

TEST_F(IndoorRange, TheFaceIsDrawnAtSixteenOverTheDistanceCentredOnItsPlace) {
    struct Case {
        uint32_t distance;
        Rect rect;
    } cases[] = {{20, {565, 240, 645, 320}}, {115, {599, 274, 612, 287}}, {200, {601, 276, 609, 284}}};
    // The centre is (605, 280). At 20 the side is 100 * 16 / 20 = 80, so 40 each way. At 115 it is
    // 13.9, cut to 13, and the odd unit falls to the right and below: 6 before the centre, 7
    // after.
    for (const Case& c : cases) {
        open(Indoor, 0, SelectiveRifle);
        DistanceCode = c.distance;
        frame();
        EXPECT_EQ(TargetRect.left, c.rect.left) << c.distance;
        EXPECT_EQ(TargetRect.top, c.rect.top) << c.distance;
        EXPECT_EQ(TargetRect.right, c.rect.right) << c.distance;
        EXPECT_EQ(TargetRect.bottom, c.rect.bottom) << c.distance;
    }
}

TEST_F(IndoorRange, WithDropOffAShotgunLosesThePaperFrom130Feet) {
    DropoffMode = 1;
    // The codes stand for 125 and 130 feet, the last step that still scores (10 * 140 / 5 = 280)
    // and the first that doesn't.
    for (uint32_t distance : {140u, 145u}) {
        open(Indoor, 0, SkeetGun);
        DistanceCode = distance;
        start();
        aimAtFace(50, 50);
        shoot();
        EXPECT_EQ(currentPlayer.LastScore, distance < 145 ? static_cast<int32_t>(10 * distance / 5) : 0) << distance;
    }
}

TEST_F(IndoorRange, ShotLeavesAPatternOfHolesAndTheSlugGunASingleHole) {
    for (uint32_t gun : {SkeetGun, SlugGun, SelectiveRifle}) {
        open(Indoor, 0, gun);
        start();
        std::set<uint32_t> pictures;
        for (int k = 0; k < 2; ++k) {
            aimAtFace(50, 50);
            shoot();
            // At 60 ticks a second this is about 667 ms, longer than the 500 ms sound of the slide
            // being pumped.
            frames(40);  // the slide of the slug gun is worked between shots
        }
        ASSERT_EQ(HoleCount, 2u) << "gun " << gun;
        // Picture 0 is the single hole; 1 to 3 are shot patterns. Any of the three may be picked,
        // so the shotgun is held to the range and not to one number.
        for (uint32_t k = 0; k < HoleCount; ++k) pictures.insert(Holes[k].picture);
        if (gun == SkeetGun) {
            for (uint32_t p : pictures) EXPECT_TRUE(p >= 1 && p <= 3) << "a pattern, not picture " << p;
        } else {
            EXPECT_EQ(pictures, std::set<uint32_t>{0}) << "gun " << gun;
        }
    }
}

TEST_F(IndoorRange, UnderPressureAddsEighteenPointsForEverySecondUnderForty) {
    struct Case {
        uint32_t waitTicks;
        bool hit;
        int32_t bonus;
    } cases[] = {
        {1800, true, (40 - 30) * 18},  // 30 s of waiting and the shots
        {0, true, 40 * 18},            // twenty fast shots take under a second
        {2400, true, 0},               // 40 s or more: no bonus
        {0, false, 0},                 // nothing hit: no bonus either
    };
    for (const Case& c : cases) {
        // Elapsed time counts in whole seconds: 1800 ticks and the shots come to 30 s and a
        // fraction, which still earns 10 * 18 = 180.
        open(Indoor, 1, SelectiveRifle);
        start();
        while (ElapsedTicks + 7 <= c.waitTicks) frame(7);
        while (ElapsedTicks < c.waitTicks) frame(2);
        int32_t points = 0;
        // The twentieth shot ends the round and so this loop. Twenty centre hits make 4600 points
        // before the bonus.
        while (RoundActive) {
            if (c.hit) aimAtFace(50, 50);
            else aimAt(200, 100);
            shoot();
            if (c.hit) points += 230;
        }
        EXPECT_EQ(currentPlayer.LastScore, points + c.bonus) << "after " << c.waitTicks << " ticks";
        EXPECT_EQ(currentPlayer.PreviousScore[Indoor * 5 + 1], points + c.bonus);
    }
}

TEST_F(IndoorRange, SteelPlatesScoreOneAHitAndAMissCostsFiveSeconds) {
    open(Indoor, 2, SelectiveRifle);
    start();
    // The round lasts 60 s, and the last frame of start has already been taken off.
    ASSERT_EQ(TimeLeftTicks, 3600u - frameTicks);
    uint32_t previousEntry = LastSteelEntry;
    for (int k = 0; k < 5; ++k) {
        // A pull runs two frames, and the next plate has to be up by the end of them, with no
        // request left waiting.
        ASSERT_EQ(NewTargetRequest, 0u);
        // TargetX and TargetY are 16.16 fixed point, while aimAt takes world units.
        aimAt(TargetX / 65536.0, TargetY / 65536.0);
        shoot();
        EXPECT_EQ(currentPlayer.LastScore, k + 1);
        EXPECT_NE(LastSteelEntry, previousEntry) << "the plate came up where it was";
        EXPECT_EQ(DistanceCode, steelPlaces[LastSteelEntry].distanceCode);
        previousEntry = LastSteelEntry;
    }
    EXPECT_EQ(HoleCount, 0u) << "steel keeps no holes";
    uint32_t before = TimeLeftTicks;
    aimAt(150, 60);
    // Frames of 2 ticks come out exact, where a frame of 1 may take 2, so the sum below can be
    // checked to the tick.
    shoot(2);
    EXPECT_EQ(before - TimeLeftTicks, 300u + 4) << "the penalty and the shot's two frames";
    EXPECT_EQ(currentPlayer.LastScore, 5);
}

TEST_F(IndoorRange, ASteelMissWithLessThanFiveSecondsLeftEndsTheRoundInTheNextFrame) {
    open(Indoor, 2, SelectiveRifle);
    start();
    aimAt(TargetX / 65536.0, TargetY / 65536.0);
    shoot();
    // Less than the 300-tick penalty, so a plain subtraction would pass zero. The time stops at 1
    // instead, and the following frame runs it out.
    TimeLeftTicks = 250;
    aimAt(150, 60);
    // The pull is spelled out because shoot runs two frames and would step over the moment between
    // the miss and the end of the round.
    press(LeftButton);
    frame();
    release(LeftButton);
    EXPECT_EQ(TimeLeftTicks, 1u);
    EXPECT_EQ(RoundActive, 1u);
    frame();
    EXPECT_EQ(RoundActive, 0u);
    EXPECT_EQ(currentPlayer.PreviousScore[Indoor * 5 + 2], 1);
    EXPECT_EQ(bestScore(Indoor, 2), 1);
}

TEST_F(IndoorRange, TheSamePlateNeverComesUpTwiceInARow) {
    open(Indoor, 2, SelectiveRifle);
    std::set<uint32_t> seen;
    // Calls the placing directly, without a round, often enough for each place to turn up at least
    // once.
    for (int k = 0; k < 500; ++k) {
        uint32_t previous = LastSteelEntry;
        placeSteelTarget();
        ASSERT_NE(LastSteelEntry, previous);
        ASSERT_LT(LastSteelEntry, SteelPlaceCount);
        const SteelPlace& p = steelPlaces[LastSteelEntry];
        ASSERT_EQ(TargetX, p.x * 65536);
        ASSERT_EQ(TargetY, p.y * 65536);
        seen.insert(LastSteelEntry);
    }
    EXPECT_EQ(seen.size(), SteelPlaceCount);
}

TEST_F(IndoorRange, AMovingFaceBouncesBetween450And750) {
    // Set before open, so that the firing line opens with the face's motion already chosen.
    customTarget.motion = MovingTarget;
    open(Indoor, 0, SelectiveRifle);
    start();
    int turns = 0;
    int32_t lastSpeed = MoveSpeed;
    for (int k = 0; k < 1000; ++k) {
        frame(7);
        ASSERT_GE(TargetX, toFix(PaperLeftLimit));
        ASSERT_LT(TargetX, toFix(PaperRightLimit));
        // A turn shows as a change of sign in MoveSpeed. At 7 ticks a frame the face moves 1.4
        // units, and 1400 units over the run make more than four crossings.
        if ((MoveSpeed > 0) != (lastSpeed > 0)) ++turns;
        lastSpeed = MoveSpeed;
    }
    EXPECT_GE(turns, 2) << "7000 ticks at 0.2 units a tick cross 300 units more than twice";
}

TEST_F(IndoorRange, AFaceMovingWithPausesStandsStillBetweenItsRuns) {
    customTarget.motion = PausingTarget;
    open(Indoor, 0, SelectiveRifle);
    start();
    int stillFrames = 0, movingFrames = 0;
    for (int k = 0; k < 300; ++k) {
        int32_t before = TargetX;
        frame(2);
        (TargetX == before ? stillFrames : movingFrames)++;
    }
    // Over 600 ticks, each state has to last more than 40 ticks in total, so neither a stuck face
    // nor one that never rests passes.
    EXPECT_GT(stillFrames, 20);
    EXPECT_GT(movingFrames, 20);
}

TEST_F(IndoorRange, TheSteppersMoveTheFaceFiveFeetAtATimeWhileHeldWithinTheirLimits) {
    struct Case {
        uint32_t from;
        At at;
        uint32_t heldTicks, to;
        uint32_t sound;
    } cases[] = {
        {115, FartherAt, 2, 120, FartherSound},   // at the press
        {115, FartherAt, 40, 125, FartherSound},  // and 30 ticks later
        {115, FartherAt, 62, 135, FartherSound},  // then every 15
        {115, NearerAt, 62, 95, NearerSound},
        {200, FartherAt, 62, 200, 0},             // no step past the last and no sound
        {20, NearerAt, 62, 20, 0},
    };
    for (const Case& c : cases) {
        open(Indoor, 0, SelectiveRifle);
        DistanceCode = c.from;
        frames(3);
        // The middle of the 40 x 40 stepper picture, whose corner is the place given in the case.
        moveTo(c.at.x + 20, c.at.y + 20);
        frame(2);
        press(LeftButton);
        uint32_t held = 0;
        bool heard = false;
        // Held for 62 ticks, the stepper acts at the press and again after 30, 45 and 60 ticks:
        // four steps, 115 to 135. Held for 40 it acts twice.
        while (held < c.heldTicks) {
            frame(2);
            held += 2;
            // Gathered over the whole hold, since a stepper sound lasts 100 ms, about 6 ticks, and
            // may be over before the button is let go.
            heard |= isSoundPlaying(FartherSound) || isSoundPlaying(NearerSound);
        }
        release(LeftButton);
        frame(2);
        EXPECT_EQ(DistanceCode, c.to) << "from " << c.from << " held " << c.heldTicks;
        EXPECT_EQ(heard, c.sound != 0) << "from " << c.from;
    }
}

TEST_F(IndoorRange, EnterStartsARoundWithTheFaceAtItsPlace) {
    open(Indoor, 0, SelectiveRifle);
    key(28, '\r');
    frame();
    // The round already counts as active while its two-second countdown of 120 ticks has yet to
    // run.
    EXPECT_EQ(RoundActive, 1u);
    EXPECT_EQ(GetReadyTicks, 120u);
    EXPECT_EQ(TargetX, toFix(PaperCentreX));
    EXPECT_EQ(TargetY, toFix(PaperCentreY));
}

}  // namespace
}  // namespace firing_line_test
