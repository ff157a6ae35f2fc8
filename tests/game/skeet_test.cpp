// The Skeet range's clay pigeons: their flight and perspective, the throws of trap singles,
// doubles and skeet, the hit box of shot and of a bullet, the pistol's reach, the end of a
// throw and of a game of twenty.
#include <cmath>
#include <set>
#include <vector>

#include "assets/scenes/clay_throws.h"
#include "game/fixed_point.h"
#include "game/layouts/clay_pigeons.h"
#include "game/ranges/clay_pigeons.h"
#include "game/ranges/skeet.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"
#include "tests/game/firing_line_session.h"

namespace firing_line_test {
namespace {

// Tests either play through callForAThrow() and landAll() or place a pigeon by hand with still()
// and call the flight and hit functions directly, without a running round. DropoffMode is a global
// that one of them changes, hence the reset.
class ClayPigeons : public FiringLineSession {
protected:
    void TearDown() override {
        DropoffMode = 0;
        FiringLineSession::TearDown();
    }
    // The reload control calls; the frames pass until the trap has thrown.
    static void callForAThrow() {
        ASSERT_EQ(AwaitingLaunch, 1u) << "the range waits for a call";
        press(RightButton);
        frame();
        release(RightButton);
        // LaunchDelayTicks counts down to the throw; 120 frames of one tick are the two seconds
        // allowed, and the limit keeps a trap that never throws from hanging the test.
        for (int k = 0; k < 120 && LaunchDelayTicks; ++k) frame();
        ASSERT_EQ(LaunchDelayTicks, 0u) << "the trap threw within two seconds";
        ASSERT_EQ(pigeons[0].PigeonState, PigeonFlying);
    }
    // Every pigeon in the air comes down; the next frame ends the throw.
    static void landAll() {
        for (PigeonSlot& p : pigeons) p.PigeonState = PigeonIdle;
        frame();
    }
    static PigeonSlot still(int32_t x, int32_t y, int32_t z) {
        // The empty braces zero the fields not set here, so the pigeon has no speed, spin, colour
        // offset or hit box until the test gives it one.
        PigeonSlot p{};
        p.x = toFix(x);
        p.y = toFix(y);
        p.z = toFix(z);
        p.PigeonState = PigeonFlying;
        return p;
    }
};

enum Way { Left, Straight, Right };
// Sideways speeds up to and including 4 either way count as straight; beyond that the sign of vx
// decides.
Way wayOf(const PigeonSlot& p) { return p.vx < toFix(-4) ? Left : p.vx > toFix(4) ? Right : Straight; }

// Flies one pigeon without a round, one flyPigeon() call per tick. The loop covers ticks 1 to 154,
// all still in the air, and the call after it is the 155th, which has to bring the pigeon to the
// ground at y 600.
TEST_F(ClayPigeons, APigeonThrownFromTheTrapComesDownAfter155Ticks) {
    PigeonSlot p = still(600, 500, 20);
    p.vy = toFix(-30);
    p.vz = 183500;
    for (int tick = 1; tick < 155; ++tick) {
        flyPigeon(&p);
        ASSERT_EQ(p.PigeonState, PigeonFlying) << "landed after " << tick << " ticks";
        ASSERT_LT(p.frame, toFix(16)) << "the spin has 16 frames";
    }
    flyPigeon(&p);
    EXPECT_EQ(p.PigeonState, PigeonIdle);
    EXPECT_GE(p.y, toFix(600));
    // The spin advances one frame per tick and wraps at 16: 155 = 9 * 16 + 11, so frame 11 is left
    // on landing.
    EXPECT_EQ(p.frame, toFix(155 % 16));
}

TEST_F(ClayPigeons, APigeonIsDrawnSmallerTheFartherItFlies) {
    // Offsets from the field's centre (600, 300) are scaled and truncated before the picture is
    // centred on them. In the second case 100 * 1.68 becomes 167, so the middle is at 767, the
    // left edge at 767 - 117 / 2 = 709 and the right edge at 709 + 117 = 826. In the last case the
    // offset of -200 shrinks to -19: middle 581, edges 578 and 584.
    struct Case {
        int32_t x, y, z;
        uint32_t state;
        Rect rect;
    } cases[] = {
        // At z = 20 the scale is 1.68 (a hair less in single precision): 117 x 31 flying,
        // 369 x 369 breaking, every part truncated.
        {600, 300, 20, PigeonFlying, {542, 285, 659, 316}},
        {700, 300, 20, PigeonFlying, {709, 285, 826, 316}},
        {600, 500, 20, PigeonFlying, {542, 620, 659, 651}},
        {600, 300, 20, PigeonBreaking, {416, 116, 785, 485}},
        // At z = 336 it is a tenth of that, drawn towards the field's centre.
        {400, 200, 336, PigeonFlying, {578, 291, 584, 292}},
    };
    for (const Case& c : cases) {
        PigeonSlot p = still(c.x, c.y, c.z);
        p.PigeonState = c.state;
        Rect r = pigeonRect(p);
        EXPECT_TRUE(r.left == c.rect.left && r.top == c.rect.top && r.right == c.rect.right && r.bottom == c.rect.bottom)
            << c.x << ", " << c.y << " at " << c.z << ": " << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom;
    }
}

// The Skeet scene places its houses where the art's copy of the flight says the clays come
// into the picture; that copy flies and draws every throw of the spread as the game does.
TEST_F(ClayPigeons, TheArtsThrowsFlyAndShowAsTheGameFliesAndDrawsThem) {
    for (const ClayThrow& t : clayThrows()) {
        PigeonSlot p = still(0, 0, 0);
        // Multiplying by 65536 turns the art's floating-point figures into the game's 16.16 fixed
        // point. The upward and outward speeds are taken from the game's own launch constants, so
        // a change to those shows up here as a difference from the art.
        p.x = int32_t(t.x * 65536);
        p.y = int32_t(t.y * 65536);
        p.z = int32_t(t.z * 65536);
        p.vx = int32_t(t.vx * 65536);
        p.vy = LaunchVy;
        p.vz = LaunchVz;
        const std::vector<ClayShown> art = clayFlight(t);
        size_t tick = 0;
        for (; p.PigeonState == PigeonFlying; ++tick, flyPigeon(&p)) {
            // Keeps art[tick] within bounds when the game's clay stays up longer than the art's;
            // the comparison of lengths after the loop catches the opposite case.
            ASSERT_LT(tick, art.size()) << "the art's clay from " << t.x << ", " << t.z << " lands first";
            const Rect r = pigeonRect(p);
            const double x = (r.left + r.right) / 2.0, y = (r.top + r.bottom) / 2.0;
            // The game's rectangle is cut to whole pixels while the art keeps fractions, so the
            // two middles may differ by up to 1.5 pixels.
            ASSERT_TRUE(std::abs(x - art[tick].x) <= 1.5 && std::abs(y - art[tick].y) <= 1.5)
                << "throw from " << t.x << ", " << t.y << ", " << t.z << " at tick " << tick << ": the game draws it at " << x << ", "
                << y << ", the art at " << art[tick].x << ", " << art[tick].y;
        }
        EXPECT_EQ(tick, art.size()) << "throw from " << t.x << ", " << t.z << " flies as long";
    }
}

// The ways are drawn at random, so a hundred throws are made: enough to see the first pigeon take
// all three ways while no pair ever shares one.
TEST_F(ClayPigeons, TheSecondPigeonOfATrapDoubleNeverFliesTheFirstOnesWay) {
    open(Skeet, 1, SkeetGun);
    start();
    std::set<int> firstWays;
    for (int k = 0; k < 100; ++k) {
        callForAThrow();
        ASSERT_EQ(pigeons[1].PigeonState, PigeonFlying) << "a double";
        EXPECT_NE(wayOf(pigeons[0]), wayOf(pigeons[1])) << "throw " << k;
        // Thrown within 8 units of the trap, flown a tick or two since.
        EXPECT_LT(std::abs(pigeons[0].x - toFix(TrapX)), toFix(8 + 2 * 12)) << "from the trap";
        firstWays.insert(wayOf(pigeons[0]));
        // A game ends at 20 pigeons, which doubles reach after ten throws. The count has to be
        // cleared before landAll(), whose frame ends the throw and would end the round with it.
        PigeonsLaunched = 0;  // the game goes on
        landAll();
    }
    EXPECT_EQ(firstWays.size(), 3u) << "straight away, to the right and to the left all come";
}

// Writes down a whole game as text, one word per throw, and compares it with the expected text.
// Skeet repeats two singles and a double, 4 pigeons in 3 throws, so five repeats make the twenty.
TEST_F(ClayPigeons, EachGameThrowsItsTwentyPigeonsInItsOwnWay) {
    auto repeated = [](const std::string& throwOf, int n) {
        std::string all;
        for (int k = 0; k < n; ++k) all += (k ? " " : "") + throwOf;
        return all;
    };
    // Each throw's pigeons; skeet names the house each comes from.
    struct Case {
        uint32_t game;
        std::string throws;
    } cases[] = {
        {0, repeated("*", 20)},
        {1, repeated("**", 10)},
        {2, repeated("L R LR", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.game));
        open(Skeet, c.game, SkeetGun);
        start();
        std::string seen;
        // The longest expected text is 39 characters, twenty singles with 19 spaces between them,
        // so the limit of 100 is met only by a game that fails to end.
        while (RoundActive && seen.size() < 100) {
            callForAThrow();
            std::string thrown;
            for (const PigeonSlot& p : pigeons) {
                if (p.PigeonState != PigeonFlying) continue;
                // In the two trap games only the number of pigeons matters, so each becomes a
                // star; the house is worked out for skeet alone.
                if (c.game != 2) {
                    thrown += "*";
                    continue;
                }
                // The field's centre at x 600 tells the houses apart. This is reliable because the
                // pigeon was thrown a tick or two ago and is still near its house, as the next
                // check confirms.
                bool left = p.x < toFix(600);
                thrown += left ? "L" : "R";
                EXPECT_LT(std::abs(p.x - toFix(left ? LeftHouseX : RightHouseX)), toFix(8 + 2 * 28)) << "from its house";
                EXPECT_EQ(p.vx > 0, left) << "towards the other side";
            }
            seen += (seen.empty() ? "" : " ") + thrown;
            landAll();
        }
        EXPECT_EQ(seen, c.throws);
        EXPECT_EQ(PigeonsLaunched, 20u);
    }
}

// For a bullet the box is the picture itself. For shot it grows by a whole width and height on
// each side, from 500..560 x 300..320 to 440..620 x 280..340. The left and top edges belong to the
// box, the right and bottom ones do not: 440 hits and 620 misses.
TEST_F(ClayPigeons, ShotBreaksAPigeonBesideItsPictureABulletOnlyOnIt) {
    struct Case {
        int32_t x, y;
        bool byShot, byBullet;
    } cases[] = {
        {530, 310, true, true},   // on the picture, 500..560 x 300..320
        {500, 300, true, true},
        {559, 319, true, true},
        {560, 310, true, false},  // beside it
        {619, 310, true, false},  // a whole width beside
        {620, 310, false, false},
        {440, 280, true, false},
        {439, 310, false, false},
        {530, 339, true, false},  // a whole height below
        {530, 340, false, false},
    };
    for (uint32_t gun : {uint32_t{SkeetGun}, uint32_t{SelectiveRifle}}) {
        open(Skeet, 0, gun);
        for (const Case& c : cases) {
            pigeons[0] = still(600, 300, 30);
            // The box is set by hand and does not match where a pigeon at (600, 300) would be
            // drawn, so the test also shows that hitPigeon() goes by the stored rectangle, not by
            // the position.
            pigeons[0].rect = Rect{500, 300, 560, 320};
            currentPlayer.LastScore = 0;
            bool expected = gun == SkeetGun ? c.byShot : c.byBullet;
            EXPECT_EQ(hitPigeon({toFix(c.x), toFix(c.y)}), expected) << "gun " << gun << " at " << c.x << ", " << c.y;
            // Each pigeon is worth one point, and a miss leaves both the score and the pigeon as
            // they were.
            EXPECT_EQ(currentPlayer.LastScore, expected ? 1 : 0);
            EXPECT_EQ(pigeons[0].PigeonState, expected ? PigeonBreaking : PigeonFlying);
        }
    }
}

// The aim is in the middle of the picture in all cases, so distance alone decides. The pistol's
// limit excludes 50 itself: 49 breaks and 50 does not. With DropoffMode at 0 the same 50 breaks,
// and the rifle and the shotgun still reach 200.
TEST_F(ClayPigeons, WithBulletDropAPistolReachesNoPigeonFiftyUnitsOut) {
    struct Case {
        uint32_t gun;
        int32_t dropoff, z;
        bool breaks;
    } cases[] = {
        {HeavyPistol, 1, 49, true}, {HeavyPistol, 1, 50, false}, {HeavyPistol, 0, 50, true},
        {SelectiveRifle, 1, 200, true}, {SkeetGun, 1, 200, true},
    };
    for (const Case& c : cases) {
        open(Skeet, 0, c.gun);
        DropoffMode = c.dropoff;
        pigeons[0] = still(600, 300, c.z);
        pigeons[0].rect = Rect{500, 300, 560, 320};
        EXPECT_EQ(hitPigeon({toFix(530), toFix(310)}), c.breaks) << "gun " << c.gun << " at z " << c.z;
    }
}

TEST_F(ClayPigeons, ABrokenPigeonBreaksForThirtyOneTicksAndOnlyFlyingOnesBreak) {
    open(Skeet, 0, SkeetGun);
    pigeons[0] = still(600, 300, 30);
    pigeons[0].rect = Rect{500, 300, 560, 320};
    // The colour offset is given a value so that the next check shows breaking to start at frame
    // 16 exactly, with nothing of the colour added to it.
    pigeons[0].colourOffset = toFix(28);
    ASSERT_TRUE(hitPigeon({toFix(530), toFix(310)}));
    EXPECT_EQ(pigeons[0].frame, toFix(16)) << "the first breaking frame";
    EXPECT_FALSE(hitPigeon({toFix(530), toFix(310)})) << "a breaking pigeon breaks only once";
    // Thirty ticks leave the pigeon breaking and the 31st, after the loop, frees it.
    for (int tick = 1; tick <= 30; ++tick) {
        flyPigeon(&pigeons[0]);
        ASSERT_EQ(pigeons[0].PigeonState, PigeonBreaking) << "after " << tick << " ticks";
    }
    flyPigeon(&pigeons[0]);
    EXPECT_EQ(pigeons[0].PigeonState, PigeonIdle);
}

// One pigeon is set to its first breaking frame and the other to idle. The throw must stay open
// for the 31 ticks of the breaking, one per frame, and only then may the range wait for a new call
// with both rounds loaded again.
TEST_F(ClayPigeons, AThrowEndsOnlyWhenBothPigeonsAreDown) {
    open(Skeet, 1, SkeetGun);
    start();
    callForAThrow();
    pigeons[0].PigeonState = PigeonBreaking;
    pigeons[0].frame = toFix(16);
    pigeons[1].PigeonState = PigeonIdle;
    for (int k = 0; k < 30; ++k) {
        frame();
        ASSERT_EQ(AwaitingLaunch, 0u) << "the first pigeon still breaks after " << k << " frames";
    }
    frame();
    EXPECT_EQ(AwaitingLaunch, 1u);
    EXPECT_EQ(RoundsLoaded, 2u);
    EXPECT_EQ(ShotsLeft, 2u);
}

TEST_F(ClayPigeons, TriggerPullsBeforeTheThrowDoNothingAndEmptyShotsNeverEndTheGame) {
    open(Skeet, 0, SkeetGun);
    start();
    press(RightButton);
    frame();
    release(RightButton);
    // shootAt() takes time of its own, so more than one tick of delay must remain for the pull to
    // fall before the throw.
    ASSERT_GT(LaunchDelayTicks, 1u);
    shootAt(600, 100);
    EXPECT_EQ(RoundsLoaded, 2u) << "no shot while the trap is about to throw";
    for (int k = 0; k < 120 && LaunchDelayTicks; ++k) frame();
    shootAt(600, 100);
    frames(40);
    shootAt(600, 100);
    frames(40);
    EXPECT_EQ(RoundsLoaded, 0u);
    EXPECT_EQ(ShotsLeft, 0u);
    EXPECT_EQ(RoundActive, 1u) << "the shots of a throw running out never end the game";
    // A further pull with nothing left must change nothing; the count is unsigned, so taking one
    // more round off would wrap it to a huge number.
    shootAt(600, 100);
    EXPECT_EQ(RoundsLoaded, 0u);
}

// Plays a whole game through the real controls. Two pigeons of three are shot and each third is
// missed on purpose: k = 2, 5, 8, 11, 14 and 17, so 14 of the 20 are broken and the score cannot
// be confused with the number thrown.
TEST_F(ClayPigeons, AGameOfTwentyEndsAtOnceAfterTheLastPigeonWithItsScoreKept) {
    open(Skeet, 0, SkeetGun);
    start();
    int32_t broken = 0;
    for (uint32_t k = 0; k < 20; ++k) {
        ASSERT_EQ(RoundActive, 1u) << "ended after " << k << " pigeons";
        callForAThrow();
        frames(20);  // well up in the air and in view
        // A reference to the live box, which the game redraws as frames pass, so the aim is worked
        // out from it before the shot is fired.
        const Rect& r = pigeons[0].rect;
        if (k % 3 != 2) {
            aimAt((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
            shoot();
            ASSERT_EQ(pigeons[0].PigeonState, PigeonBreaking) << "pigeon " << k;
            EXPECT_TRUE(isSoundPlaying(PigeonBreakSound));
            ++broken;
        } else {
            // Three widths and heights off is well outside the one width and height by which shot
            // widens the box.
            shootAt(r.left - 3.0 * r.width(), r.top - 3.0 * r.height());  // well wide
        }
        for (int f = 0; f < 400 && !pigeonsIdle(); ++f) frame();
        ASSERT_TRUE(pigeonsIdle()) << "pigeon " << k << " came down";
        // The frame after the last pigeon is down lets the game close the throw; after the
        // twentieth it also ends the round.
        frame();
    }
    EXPECT_EQ(RoundActive, 0u) << "the game is over without another call";
    EXPECT_EQ(PigeonsLaunched, 20u);
    EXPECT_EQ(currentPlayer.LastScore, broken);
    // Scores are kept with five places to a range, so this is the first game of the Skeet range.
    EXPECT_EQ(currentPlayer.PreviousScore[Skeet * 5 + 0], broken);
    EXPECT_EQ(bestScore(Skeet, 0), broken);
}

}  // namespace
}  // namespace firing_line_test
