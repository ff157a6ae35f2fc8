/*
 * Holds the state shared by the round and the shooter, and runs the firing line as a screen with
 * close, draw and update callbacks. openGameplay sets the screen up from the current player's
 * range and weapon, then opens the range menu over it. An update on top of the stack first passes
 * the frame's ticks to the timers and the range's rules, then handles firing, keys, reloading and
 * either the aim or the buttons between rounds. Drawing goes from the scene through the range's
 * own layer and the crosshair to the weapon and the display. The hooks in a range's rules may be
 * null and are tested before each call.
 */
#include "core/frame_state.h"
#include "core/memory.h"
#include "core/screen_stack.h"
#include "game/display.h"
#include "game/gameplay_pictures.h"
#include "game/ranges/indoor.h"
#include "game/ranges/range_rules.h"
#include "game/scenery.h"
#include "game/shooter.h"
#include "graphics/display.h"
#include "graphics/fills.h"
#include "graphics/shapes.h"
#include "input/cursor.h"
#include "input/keyboard_mouse.h"
#include "menus/players.h"
#include "platform/platform.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"
#include "widgets/widgets.h"

int32_t ViewX = 0, ViewY = 0;
uint32_t SceneNumber = 0;
uint32_t CurrentRange = Indoor;
uint32_t WeaponPosition = 0;
uint32_t RoundActive = 0;
uint32_t GetReadyTicks = 0;
uint32_t TimeLeftTicks = 0;
uint32_t ElapsedTicks = 0;
uint32_t ShotsLeft = 0;
uint32_t RoundsLoaded = 0;
uint32_t NewHighScore = 0;
uint32_t SavedMusic = 0;
uint32_t PanelSet = PanelSetA;
WidgetList* InGameButtons = nullptr;
uint32_t MenuOpen = 0;
uint32_t SimulatorSceneIndex = 0;

int32_t AimX = 0, AimY = 0;
int32_t SwayX = 0, SwayY = 0;
int32_t RecoilX = 0, RecoilY = 0;
uint32_t PhaseX = 0, PhaseY = 0;
int32_t SwayAmpX = 0, SwayAmpY = 0;
int32_t SwaySpeedX = 0, SwaySpeedY = 0;
int32_t AimRateX = 0, AimRateY = 0;
uint32_t ScopeOn = 0;
uint32_t ForcedZoom = 0;
uint32_t HoldBreathTicks = 0;
uint32_t OutOfBreathTicks = 0;
uint32_t AutoFire = 0;
uint32_t AutoFireTicks = 0;
uint32_t AutoFireMessageTicks = 0;
uint32_t Reloading = 0;
uint32_t ReloadPhase = ReloadLowering;
int32_t ReloadOffset = 0;
int32_t ReloadVoice = -1, ActionVoice = -1;
uint32_t FlashPicture = 0;
uint32_t Pose = 13;
int32_t PoseShiftX = 0, PoseShiftY = 0;

namespace {

constexpr uint32_t CrosshairPicture = 0;

void closeGameplay(Screen*) {
    clearDelayedSounds();
    destroyInGameButtons();
    releaseSceneMaps();
    if (const RangeRules& rules = currentRules(); rules.close) rules.close();
}

// Steps 1.1 to 1.8 of a frame: the timers and the motion of the frame's ticks.
void advanceRound(uint32_t ticks) {
    const RangeRules& rules = currentRules();
    // Tested before the countdown is reduced below, so the frame that ends the countdown adds
    // nothing to the elapsed time.
    if (RoundActive && GetReadyTicks == 0) ElapsedTicks += ticks;
    advanceTimers(ticks);
    // Comes before the countdown block, which sets a fresh limit; the other way round, a new limit
    // would at once lose this frame's ticks. With 3 ticks left and a frame of 5 the round ends, as
    // the unsigned subtraction would wrap.
    if (TimeLeftTicks) {
        if (ticks >= TimeLeftTicks) {
            endRound();
            playSound(RoundEndSound);
        } else {
            TimeLeftTicks -= ticks;
        }
    }
    if (GetReadyTicks) {
        if (ticks >= GetReadyTicks) {
            GetReadyTicks = 0;
            TimeLeftTicks = rules.timeLimit ? rules.timeLimit(currentGame()) : 0;
            playSound(RoundStartSound);
            // Drops input left over from the countdown, so that it does not act on the round just
            // begun.
            flushInput();
        } else {
            GetReadyTicks -= ticks;
        }
    }
    advanceTargetPause(ticks);
    if (rules.advance) rules.advance(ticks);
    // Recoil and the tick hook step once per tick, so a frame of 4 ticks moves them as far as four
    // frames of 1. The advance hook above gets the whole count in one call instead.
    for (uint32_t t = 0; t < ticks; ++t) {
        recoilTick();
        if (rules.tick) rules.tick();
    }
}

bool isQuitKey(uint32_t key) { return key == 'Q' || key == 'q' || key == platform::EscapeCharacter; }

// Between rounds: the pointer works the result panel's buttons. A key or click first
// ends a new high score's fanfare, and is taken by that.
void updateBetweenRounds(uint32_t key) {
    forceShowCursor();
    int32_t x = 0, y = 0;
    readMousePosition(&x, &y);
    if (NewHighScore && (key != 0 || clickLatch != 0)) {
        clickLatch = 0;
        key = 0;
        restoreMusic();
    }
    if (!InGameButtons) createInGameButtons();
    if (InGameButtons) dispatchInput(InGameButtons, x, y, readMouseButtons(), key);
}

void updateGameplay(Screen*, uint32_t depth) {
    frameKey = KeyConsumed;
    // Under another screen only the delayed sounds go on; the round's timers and motion stand
    // still.
    if (depth != 0) {
        runDelayedSounds();
        return;
    }
    if (frameTicks > 0) advanceRound(frameTicks);
    readMouseButtons();
    // Tested after advanceRound, so a round whose time ran out in this frame takes no more shots.
    if (RoundActive && !Reloading) fireControls();
    uint32_t key = getKeyIfAny();
    if (isQuitKey(key)) {
        quitRound();
        return;
    }
    breathAndRateControls();
    reloadControl();
    if (RoundActive) {
        forceHideCursor();
        updateAim();
        if (const RangeRules& rules = currentRules(); rules.followAim) rules.followAim();
    } else {
        updateBetweenRounds(key);
    }
    runDelayedSounds();
}

void drawScene(uint32_t zoom) {
    Shape* scene = gameplayPicture(ScenePictures, SceneNumber);
    ShapeSize size{};
    getShapeSize(scene, &size);
    lockFrame();
    // Without its picture the scene is a dark range rather than the last frame's remains.
    if (size.width == 0) clearScreen(0);
    if (zoom == 1) {
        setDepthMask(0);
        drawShape(scene, ViewX, ViewY);
    } else {
        setDepthMask(zoom);
        int32_t z = static_cast<int32_t>(zoom);
        // At zoom 2 this is 2400 x 1200 pixels, with ViewX between -1760 and 0 so that the scene
        // fills the screen's width.
        Rect r{ViewX, ViewY, ViewX + WorldWidth * z, ViewY + WorldHeight * z};
        drawShapeScaled(scene, &r);
    }
}

void drawGameplay(Screen*) {
    uint32_t zoom = viewZoom();
    drawScene(zoom);
    if (const RangeRules& rules = currentRules(); rules.draw) rules.draw(zoom);
    if (RoundActive && !ScopeOn) {
        FixPoint p = shotPoint();
        // The shift drops the 16-bit fraction: an aim of 100.75 units with ViewX at -40 draws at x
        // = 60.
        drawShape(gameplayPicture(CrosshairPictures, CrosshairPicture), (p.x >> 16) + ViewX, (p.y >> 16) + ViewY);
    }
    drawWeapon();
    drawDisplay();
}

// The round as a new firing line finds it.
void resetRound() {
    RoundActive = 0;
    ScopeOn = 0;
    ForcedZoom = 0;
    HoldBreathTicks = OutOfBreathTicks = 0;
    AutoFireMessageTicks = 0;
    AutoFire = 0;
    Reloading = 0;
    ReloadOffset = 0;
    GetReadyTicks = TimeLeftTicks = ShotsLeft = 0;
    NewHighScore = 0;
    // Reads the current weapon, so setCurrentWeapon has to run before this function.
    RoundsLoaded = static_cast<uint32_t>(currentWeapon()->Capacity);
}

}  // namespace

void changeScene(uint32_t scene) {
    if (scene >= SceneCount) return;
    // The chosen scene is marked purgeable with the rest and made resident afterwards; in the
    // reverse order it would lose its hold again.
    for (uint32_t s = 0; s < SceneCount; ++s) makeShapePurgeable(gameplayPicture(ScenePictures, s));
    SceneNumber = scene;
    makeShapeResident(gameplayPicture(ScenePictures, scene));
    releaseSceneMaps();
}

void openGameplay() {
    // The old screen closes while CurrentRange still names its range, so the close hook that runs
    // is the old range's and not the new one's.
    popAllScreens();
    clearDelayedSounds();
    resetDistanceRepeat();
    auto* screen = static_cast<Screen*>(allocPointerZeroed(sizeof(Screen)));
    if (!screen) return;
    makeScreen(screen);
    screen->close = closeGameplay;
    screen->draw = drawGameplay;
    screen->update = updateGameplay;

    CurrentRange = currentPlayer.LastRange;
    const RangeRules& rules = currentRules();
    PanelSet = rules.panelSet;
    changeScene(rules.openingScene);
    // A stored position beyond the weapon list falls back to the first weapon.
    WeaponPosition = currentPlayer.Gun < WeaponCount ? currentPlayer.Gun : 0;
    setCurrentWeapon(weaponAt(WeaponPosition));
    resetShooter();
    resetRound();
    // Runs after the resets, which would otherwise wipe out what the range sets up here.
    if (rules.open) rules.open();
    replaceScreen(screen);
    openRangeMenu();
}
