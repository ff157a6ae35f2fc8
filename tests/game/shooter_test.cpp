// The shooter on a running firing line: the reload's phases, automatic fire, the action's
// cycle between shots, breath and the telescope.
#include "core/frame_state.h"
#include "game/fixed_point.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"
#include "tests/game/firing_line_session.h"

namespace firing_line_test {
namespace {

// Adds nothing to the session but a name of its own for the tests. They write game state such as
// RoundsLoaded straight into the globals, then let frame() run the game on it; the number passed
// to frame() is the ticks that frame lasts.
class Shooter : public FiringLineSession {};

// Records ReloadOffset after each frame, sorted by ReloadPhase, and compares the whole series.
// Lowering and raising both move 8 per tick, so 7 ticks give steps of 56: 56, 112, 168, 224 going
// down and 250, 194, 138, 82, 26 coming up.
TEST_F(Shooter, AReloadAtSevenTicksAFrameLowersLoadsWhileItsSoundPlaysAndRaises) {
    open(Indoor, 0, BoltMagnum);
    start();
    // A full magazine refuses a reload, so some rounds have to be gone before the button is
    // pressed.
    RoundsLoaded = 2;
    press(RightButton);  // the reload's default binding
    frame();
    release(RightButton);
    ASSERT_EQ(Reloading, 1u);
    std::vector<int32_t> lowering, raising;
    uint32_t loadingFrames = 0;
    // The limit of 200 frames makes a reload that never finishes fail the checks below instead of
    // hanging the test.
    for (int k = 0; k < 200 && Reloading; ++k) {
        frame(7);
        if (ReloadPhase == ReloadLowering) lowering.push_back(ReloadOffset);
        if (ReloadPhase == ReloadLoading) {
            ++loadingFrames;
            EXPECT_EQ(ReloadOffset, 480) << "out of sight while loading";
            EXPECT_EQ(RoundsLoaded, 7u) << "the magazine is full as loading begins";
        }
        // Reloading is tested as well because the frame that completes the reload can still read
        // as raising; its resting offset of 0 does not belong in the series.
        if (ReloadPhase == ReloadRaising && Reloading) raising.push_back(ReloadOffset);
    }
    EXPECT_EQ(lowering, (std::vector<int32_t>{56, 112, 168, 224}));
    // The loading phase lasts as long as the 300 ms reload sound: three frames of 117 ms.
    EXPECT_EQ(loadingFrames, 3u);
    EXPECT_EQ(raising, (std::vector<int32_t>{250, 194, 138, 82, 26}));
    EXPECT_EQ(Reloading, 0u);
    EXPECT_EQ(ReloadOffset, 0);
}

// The same press is tried in two states that refuse it: before start(), when no round runs, and
// just after it, when the magazine is still full.
TEST_F(Shooter, AReloadNeedsAnEmptyRoundAndARunningRound) {
    open(Indoor, 0, BoltMagnum);
    press(RightButton);
    frame();
    release(RightButton);
    EXPECT_EQ(Reloading, 0u) << "between rounds";
    start();
    press(RightButton);
    frame();
    release(RightButton);
    EXPECT_EQ(Reloading, 0u) << "with a full magazine";
}

// The frames last 2 ticks, which does not divide the 7 ticks between shots, so the gun has to
// carry the remainder over. Rounding each wait up to whole frames would give a shot per 8 ticks, 1
// + 70 / 8 = 9 shots, where 1 + 70 / 7 = 11 are expected.
TEST_F(Shooter, AHeldTriggerOnAutomaticFiresAtOnceThenEverySevenTicks) {
    open(Indoor, 0, BeltFed);
    start();
    ASSERT_EQ(AutoFire, 1u) << "the belt-fed gun always fires automatically";
    uint32_t before = RoundsLoaded;
    press(LeftButton);
    uint32_t ticks = 0;
    for (int k = 0; k < 35; ++k) {
        frame(2);
        // Summing frameTicks confirms that the frames really lasted the 2 ticks asked for, since
        // the expected number of shots rests on 70 ticks in all.
        ticks += frameTicks;
    }
    release(LeftButton);
    frame(2);
    EXPECT_EQ(ticks, 70u);
    EXPECT_EQ(before - RoundsLoaded, 1 + 70 / 7u) << "the press, then one shot per 7 ticks held";
}

// Two rounds are fired off with the trigger held, and it stays held after the last one. The 40
// frames that follow are 80 ticks, over eleven firing intervals of 7, so a click on each interval
// would be caught.
TEST_F(Shooter, AnEmptyMagazineClicksOnlyOnEachPullNotWhileTheTriggerIsHeld) {
    open(Indoor, 0, BeltFed);
    start();
    RoundsLoaded = 2;
    press(LeftButton);
    frame(2);
    while (RoundsLoaded) frame(2);
    for (int k = 0; k < 40; ++k) {
        frame(2);
        EXPECT_FALSE(isSoundPlaying(BeltFedEmptySound)) << "frame " << k << " of the held trigger";
    }
    // The trigger is let go for a whole frame so that the game sees it up; the shoot() after it
    // then counts as a new pull.
    release(LeftButton);
    frame(2);
    shoot();
    EXPECT_TRUE(isSoundPlaying(BeltFedEmptySound)) << "a new pull clicks";
}

// The message that announces a change has to show exactly when the mode changed, which is why its
// check compares autoBefore with autoAfter: true for the selective rifle, false for the gun fixed
// at 0 and the one fixed at 1. The rifle comes first, so the later guns also show that its message
// does not last into their rounds.
TEST_F(Shooter, TheFireRateControlSwitchesAutomaticFireOnlyOnTheSelectiveWeapons) {
    struct Case {
        uint32_t gun, autoBefore, autoAfter;
    } cases[] = {{SelectiveRifle, 0, 1}, {BoltMagnum, 0, 0}, {BeltFed, 1, 1}};
    for (const Case& c : cases) {
        open(Indoor, 0, c.gun);
        start();
        EXPECT_EQ(AutoFire, c.autoBefore) << "gun " << c.gun;
        key(FireRateKey, 'f');
        frame();
        EXPECT_EQ(AutoFire, c.autoAfter) << "gun " << c.gun;
        EXPECT_EQ(AutoFireMessageTicks != 0, c.autoBefore != c.autoAfter) << "gun " << c.gun;
    }
}

TEST_F(Shooter, ABoltRifleFiresAgainOnlyOnceTheBoltHasBeenWorked) {
    open(Indoor, 0, BoltMagnum);
    start();
    aimAt(100, 100);
    shoot();
    ASSERT_EQ(RoundsLoaded, 6u);
    ASSERT_TRUE(voicePlays(ActionVoice));
    // A new pull is made on each 2-tick frame until a second round leaves the magazine. Pulls
    // during the bolt's movement must be ignored, so the time waited measures the movement. The
    // 600-tick limit ends the loop if no shot ever comes.
    uint32_t waited = 0;
    while (RoundsLoaded == 6 && waited < 600) {
        press(LeftButton);
        frame(2);
        release(LeftButton);
        waited += frameTicks;
    }
    EXPECT_EQ(RoundsLoaded, 5u) << "no second shot after " << waited << " ticks of pulls";
    // At 60 ticks a second, 500 ms are 30 ticks. The wait grows by 2 at a time, so the lowest
    // value that passes is 30 itself.
    EXPECT_GE(waited, 29u) << "pulls came through before the 500 ms of the bolt were over";
}

// The counterpart of the bolt test: the same rifle, whose action is heard after a shot with rounds
// left, has to stay silent when the shot empties the magazine.
TEST_F(Shooter, TheLastRoundNeedsNoActionCycle) {
    open(Indoor, 0, BoltMagnum);
    start();
    RoundsLoaded = 1;
    aimAt(100, 100);
    shoot();
    EXPECT_EQ(RoundsLoaded, 0u);
    EXPECT_FALSE(voicePlays(ActionVoice));
}

// Goes once through the breath cycle, normal, holding, recovering and normal again, and tells the
// states apart by how fast the sway phase advances as well as by the two counters.
TEST_F(Shooter, BreathIsHeldThreeSecondsThenRecoveredThreeSecondsAndAPressMeanwhileIsForgotten) {
    open(Indoor, 0, SelectiveRifle);
    start();
    auto phaseStep = [] {
        uint32_t before = PhaseX;
        frame(2);
        // The unsigned difference under SineMask gives the forward step even when the phase wraps
        // round the sine table between the two readings, where a plain comparison would see a
        // large jump backwards.
        return (PhaseX - before) & SineMask;
    };
    uint32_t speed = static_cast<uint32_t>(weaponAt(SelectiveRifle)->SwaySpeedX);
    // phaseStep() spans 2 ticks, so normal breathing advances by 2 * speed. The later checks use
    // the same span: speed is half the normal rate and 4 * speed twice it.
    EXPECT_EQ(phaseStep(), 2 * speed) << "breathing normally";
    key(BreathKey, 'b');
    frame(2);
    ASSERT_GT(HoldBreathTicks, 170u);
    EXPECT_EQ(phaseStep(), speed) << "holding: half the sway speed";
    // A second press during the hold must neither end it nor start the recovery, which the two
    // counters show.
    key(BreathKey, 'b');  // no second hold
    frame(2);
    EXPECT_GT(HoldBreathTicks, 0u);
    EXPECT_EQ(OutOfBreathTicks, 0u);
    while (HoldBreathTicks) frame(7);
    // Exactly 180 means that the frame which ends the hold starts the recovery at its full length
    // and takes none of its own 7 ticks off it.
    EXPECT_EQ(OutOfBreathTicks, 180u) << "recovery starts at 180";
    EXPECT_EQ(phaseStep(), 4 * speed) << "out of breath: twice the speed";
    key(BreathKey, 'b');  // pressed while recovering
    frame(2);
    while (OutOfBreathTicks) frame(7);
    // Five more frames after the recovery give a remembered press the chance to start a hold, so a
    // count still at 0 shows that it was dropped.
    frames(5, 2);
    EXPECT_EQ(HoldBreathTicks, 0u) << "the press made while out of breath was kept";
    key(BreathKey, 'b');
    frame(2);
    EXPECT_GT(HoldBreathTicks, 0u) << "recovered: breath can be held again";
}

TEST_F(Shooter, TheTelescopeMagnifiesTheSceneAroundTheSightAndLeavesWhereItLooked) {
    open(Indoor, 0, SelectiveRifle);
    start();
    key(SpaceKey, ' ');
    frame();
    ASSERT_EQ(ScopeOn, 1u);
    EXPECT_EQ(viewZoom(), 3u);
    EXPECT_EQ(Pose, TelescopePose);
    FixPoint p = shotPoint();
    // Scene to screen is scene * zoom + view, with >> 16 dropping the fraction. A shot point at
    // scene x 600, for example, needs ViewX = 320 - 1800 = -1480 for the telescope's sight at
    // (320, 260) to lie on it.
    EXPECT_EQ((p.x >> 16) * 3 + ViewX, 320) << "the shot point sits on the sight";
    EXPECT_EQ((p.y >> 16) * 3 + ViewY, 260);
    key(SpaceKey, ' ');
    frame();
    EXPECT_EQ(ScopeOn, 0u);
    EXPECT_EQ(viewZoom(), 1u);
    // The sway is four times as wide again at zoom 1.
    EXPECT_NEAR((AimX >> 16) + ViewX, 320, weaponAt(SelectiveRifle)->SwayAmplitudeX + 1)
        << "the zoom-1 view is centred where the telescope looked";
}

// The colour of the last frame shown at (x, y).
uint32_t shownAt(int x, int y) {
    // The frame is stored row by row with three bytes to a pixel, so the offset is (y * width + x)
    // * 3; at a width of 640, (2, 1) starts at byte 1926. Nothing checks the bounds, so callers
    // must pass a point inside the frame. The result is packed as 0xRRGGBB.
    const uint8_t* p = headless::shownFrameRgb() + (static_cast<size_t>(y) * headless::shownFrameWidth() + x) * 3;
    return uint32_t{p[0]} << 16 | p[1] << 8 | p[2];
}

// Judges the drawn weapon by single pixels of the shown frame. The two points below follow the
// pose, which sway and recoil move, so a test has to ask for them again after each frame it
// samples.
class HeldWeapon : public FiringLineSession {
protected:
    void TearDown() override {
        // lowMemory is a global that one test sets; it is put back here so that it is reset even
        // when that test stops early.
        lowMemory = 0;
        FiringLineSession::TearDown();
    }
    // The middle of the held picture and the muzzle, as the pose of the last frame placed them.
    static Point weaponMiddle() {
        return {HeldAt.x + PoseShiftX + HeldSize / 2, HeldAt.y + PoseShiftY + ReloadOffset + HeldSize / 2};
    }
    static Point muzzle() {
        // Reads the record of the selective rifle whatever gun is held, so it suits tests that
        // open with that rifle. ReloadOffset is left out, so the point is right only while the
        // weapon is not lowered.
        const WeaponRecord* w = weaponAt(SelectiveRifle);
        // Poses are numbered row by row in rows of five: Pose % 5 picks the column for x and Pose
        // / 5 the row for y. Pose 7 would be column 2, row 1.
        return {w->MuzzleX[Pose % 5] + PoseShiftX, w->MuzzleY[Pose / 5] + PoseShiftY};
    }
};

// Compares the colour at the middle of the held picture before, during and after a shot. The
// middle is worked out anew each time, so a moved weapon is not mistaken for a different picture.
TEST_F(HeldWeapon, AShotShowsTheFiringPictureAndTheFlashAtTheMuzzleForOneFrame) {
    open(Indoor, 0, SelectiveRifle);
    start();
    ASSERT_EQ(Pose, CentrePose) << "the shot point starts in the middle of the screen";
    Point middle = weaponMiddle();
    uint32_t resting = shownAt(middle.x, middle.y);
    press(LeftButton);
    frame();
    release(LeftButton);
    // The flash stands where the muzzle was when the shot left it: the recoil has moved the
    // pose since, within the same frame.
    middle = weaponMiddle();
    uint32_t firing = shownAt(middle.x, middle.y);
    EXPECT_NE(firing, resting) << "the firing picture";
    frame();
    middle = weaponMiddle();
    EXPECT_EQ(shownAt(middle.x, middle.y), resting) << "at rest again in the next frame";
}

TEST_F(HeldWeapon, TheFlashStandsAtTheMuzzleOfThePoseDrawn) {
    open(Indoor, 0, SelectiveRifle);
    start();
    // Setting the picture directly leaves out the shot and with it the recoil, so muzzle(), read
    // after the frame, is the very place where the flash was drawn.
    FlashPicture = 16;  // as a shot leaves it for the frame's drawing
    frame();
    Point flash = muzzle();
    uint32_t shown = shownAt(flash.x, flash.y);
    EXPECT_NE(shown, shownAt(600, 100)) << "something other than the scene at the muzzle";
    frame();
    flash = muzzle();
    EXPECT_NE(shownAt(flash.x, flash.y), shown) << "the flash lasts one frame";
    // Drawing uses the flash up: the frame has to set FlashPicture back to 0 itself, or it would
    // be drawn again.
    EXPECT_EQ(FlashPicture, 0u);
}

TEST_F(HeldWeapon, InLowMemoryTheRestingPictureStandsForTheFiringOne) {
    // Set before open() so that the session is already in low memory while it is being set up.
    lowMemory = 1;
    open(Indoor, 0, SelectiveRifle);
    start();
    Point middle = weaponMiddle();
    uint32_t resting = shownAt(middle.x, middle.y);
    press(LeftButton);
    frame();
    release(LeftButton);
    middle = weaponMiddle();
    EXPECT_EQ(shownAt(middle.x, middle.y), resting);
}

TEST_F(HeldWeapon, AReloadLowersThePictureOutOfSightAndBringsItBack) {
    open(Indoor, 0, SelectiveRifle);
    start();
    RoundsLoaded = 3;
    // This point is kept unchanged through the reload, unlike in the other tests: the weapon has
    // to leave this place on the screen and come back to it.
    Point at = weaponMiddle();
    uint32_t resting = shownAt(at.x, at.y);
    press(RightButton);
    frame(7);
    release(RightButton);
    frames(2, 7);
    EXPECT_GT(ReloadOffset, 0);
    EXPECT_NE(shownAt(at.x, at.y), resting) << "lowered from where it stood";
    Point lowered = weaponMiddle();
    // The lowered middle can lie below the bottom of the 480-line screen, where shownAt() would
    // read past the frame, so the colour is compared only while it is in view.
    if (lowered.y < 480) EXPECT_EQ(shownAt(lowered.x, lowered.y), resting) << "and drawn lower down";
    while (Reloading) frame(7);
    // One more frame is drawn after the reload has ended, so the picture sampled is that of the
    // weapon at rest.
    frame();
    EXPECT_EQ(shownAt(at.x, at.y), resting) << "back in the hands";
}

// Moves firing from the left button to a key and the switch of aim to the middle button. The left
// button is tried first and must leave the rounds untouched, so the single round gone afterwards
// belongs to the key.
TEST_F(Shooter, ControlsFollowTheirBindingsToKeysAndMouseButtons) {
    controlBindings[TriggerBinding] = 29;          // Ctrl
    controlBindings[SwitchAimBinding] = MouseButton3;
    open(Indoor, 0, SelectiveRifle);
    start();
    uint32_t before = RoundsLoaded;
    shoot();
    EXPECT_EQ(RoundsLoaded, before) << "the left button no longer fires";
    // The second argument is the typed character; Ctrl produces none, so it is 0.
    key(29, 0);
    frame();
    EXPECT_EQ(RoundsLoaded, before - 1) << "Ctrl fires";
    press(MiddleButton);
    frame();
    release(MiddleButton);
    frame();
    EXPECT_EQ(ScopeOn, 1u) << "the middle button switches to the telescope";
    applyConfigurationText(nullptr, 0);
}

}  // namespace
}  // namespace firing_line_test
