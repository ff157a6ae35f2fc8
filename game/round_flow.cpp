/*
 * Takes a round from start to finish. startRound resets the shared state and lets the range's
 * entry adjust it; endRound lets the entry settle the score, then records it and gives the cursor
 * back. A new high score swaps the music for a fanfare, which restoreMusic undoes, at the latest
 * when the next round starts.
 */
#include "files/resource_file.h"
#include "game/ranges/indoor.h"
#include "game/ranges/range_rules.h"
#include "game/shooter.h"
#include "graphics/shared_shapes.h"
#include "input/cursor.h"
#include "input/keyboard_mouse.h"
#include "menus/players.h"
#include "sound/music.h"
#include "sound/song_numbers.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

namespace {

constexpr uint32_t ArrowCursorShape = 4;

// Reads a sound into memory and lets it go again, so that its first play does not wait
// for the file.
void preloadSound(uint32_t number) {
    if (getResource(&gameResources, number)) releaseResource(&gameResources, number);
}

void preloadWeaponSounds() {
    const WeaponRecord* w = currentWeapon();
    preloadSound(static_cast<uint32_t>(w->FireSound));
    preloadSound(static_cast<uint32_t>(w->EmptySound));
    preloadSound(static_cast<uint32_t>(w->ReloadSound));
    for (uint32_t k = 0; k < spentCaseSounds.count; ++k) preloadSound(spentCaseSounds.first + k);
}

}  // namespace

void restoreMusic() {
    loopNextSound = 1;
    selectSong(SavedMusic);
    NewHighScore = 0;
}

uint32_t currentGame() { return CurrentRange == Simulator ? SimulatorSceneIndex : currentPlayer.LastGame; }

// Five slots per range, then the Simulator's scenes from 20: range 1, game 2 is slot 7, and scene
// 3 is slot 23.
uint32_t previousScoreSlot() {
    return CurrentRange == Simulator ? 20 + SimulatorSceneIndex : CurrentRange * 5 + currentPlayer.LastGame;
}

void startRound() {
    const RangeRules& rules = currentRules();
    currentPlayer.LastScore = 0;
    RoundActive = 1;
    GetReadyTicks = rules.getReadyTicks;
    // A forced zoom outlives endRound, so the view is put right here.
    if (ForcedZoom) {
        ForcedZoom = 0;
        leaveScopeView();
    }
    if (NewHighScore) restoreMusic();
    ElapsedTicks = 0;
    HoldBreathTicks = OutOfBreathTicks = 0;
    AutoFireMessageTicks = 0;
    Reloading = 0;
    ReloadOffset = 0;
    // A weapon with a switch keeps the setting it had.
    if (alwaysAutomatic(WeaponPosition)) AutoFire = 1;
    else if (!switchesAutomaticFire(WeaponPosition)) AutoFire = 0;
    RoundsLoaded = static_cast<uint32_t>(currentWeapon()->Capacity);
    // After the common reset, so that a range can replace the full magazine with its own count, as
    // Skeet does with two rounds.
    if (rules.start) rules.start();
    startTargetMotion();
    forceHideCursor();
    // Whatever the mouse did between rounds does not move the aim.
    int32_t dx = 0, dy = 0;
    readMouseDelta(&dx, &dy);
    preloadWeaponSounds();
    flushInput();
}

void endRound() {
    const RangeRules& rules = currentRules();
    // Must run first: bonuses added here go into the previous score and the high score below.
    if (rules.end) rules.end();
    RoundsLoaded = 0;
    TimeLeftTicks = 0;
    RoundActive = 0;
    SwayX = SwayY = 0;
    // A slot outside the table is skipped.
    if (uint32_t slot = previousScoreSlot(); slot < PreviousScoreCount)
        currentPlayer.PreviousScore[slot] = currentPlayer.LastScore;
    setCursorShape(sharedShape(ArrowCursorShape));
    if (ScopeOn) {
        ScopeOn = 0;
        if (!ForcedZoom) {
            leaveScopeView();
            normalView();
        }
    }
    forceShowCursor();
    setMousePosition(ScreenWidth / 2, ScreenHeight / 2);
    if (recordHighScore(CurrentRange, currentGame(), &currentPlayer)) {
        NewHighScore = 1;
        // The current song is saved before the fanfare replaces it.
        SavedMusic = currentSong();
        loopNextSound = 1;
        selectSong(FanfareSong);
    }
    // Last, so that the stored record includes all the changes above.
    storeCurrentPlayer();
}

// Does not go through endRound, so no bonus, previous score or high score is recorded here.
void quitRound() {
    forceShowCursor();
    openGameplay();
}
