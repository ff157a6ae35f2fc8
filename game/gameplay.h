// The firing line: the one screen every range plays on, its doors, and the state that
// the range files, the scenery, the range menus and the custom-target screen share.
//
// The world is 1200 x 600 units, x to the right and y down. A world point (wx, wy) shows
// on screen at (wx * Z + ViewX, wy * Z + ViewY), Z being 1 or the telescope's zoom. Aim,
// sway and recoil are 16.16 fixed point; targets and rectangles are whole world units.
// Ticks are 1/60 s. The round's score is the current player's LastScore (menus/players.h).
#pragma once
#include <cstdint>

#include "game/catalogue.h"
#include "graphics/screen_geometry.h"

struct WidgetList;

// ---- Doors ----

// Closes every screen, builds the firing line of the current player's LastRange with the
// player's weapon and opens that range's menu over it. The map calls it after a range was
// chosen; quitting a round calls it again.
void openGameplay();
// The menu of the current player's LastRange over the firing line, which shows the
// range's scene behind it; range 0 has none.
void openRangeMenu();
// The start button: the countdown of a new round begins.
void startRound();
// Ends the running round and records its score, its high-score entry and the player.
void endRound();
// Q or Escape on the firing line, and the quit button: the round is dropped without a
// score and the range menu comes back.
void quitRound();
// The fanfare of a new high score gives way to the music it interrupted.
void restoreMusic();

// Sounds that follow an event after a pause (impacts, ricochets, spent cases, rings).
// A sound that cannot be queued is dropped.
void scheduleSound(uint32_t sound, uint32_t delayTicks);
void runDelayedSounds();
void clearDelayedSounds();

// Start-up and shut-down hooks: every picture set of the firing line, the held weapons
// among them.
void bindGameplayPictures();
void releaseGameplayPictures();

// ---- World and view ----

constexpr int32_t WorldWidth = 1200;
constexpr int32_t WorldHeight = 600;
constexpr int32_t ScreenWidth = 640;
constexpr int32_t ScreenHeight = 480;
constexpr uint32_t SceneCount = 11;

extern int32_t ViewX, ViewY;  // stays within [640 - 1200 Z, 0] x [480 - 600 Z, 0]
extern uint32_t SceneNumber;   // the current background scene, 0 to 10

// Where a rectangle of the world shows on screen at zoom z.
inline Rect worldToScreen(const Rect& world, uint32_t zoom) {
    int32_t z = static_cast<int32_t>(zoom);
    return Rect{world.left * z + ViewX, world.top * z + ViewY, world.right * z + ViewX, world.bottom * z + ViewY};
}

// The shot point of this frame, aim plus sway, in 16.16 world units.
struct FixPoint {
    int32_t x, y;
};

// ---- The round (shared by every range) ----

extern uint32_t CurrentRange;     // the range the screen was built for
extern uint32_t WeaponPosition;   // the weapon's position in the choice list (the player's Gun)
extern uint32_t RoundActive;      // from the start button to the end of the round
extern uint32_t GetReadyTicks;    // the countdown; no shot is fired while it runs
extern uint32_t TimeLeftTicks;    // timed games; 0 = no limit
extern uint32_t ElapsedTicks;     // counted while the round runs past its countdown
extern uint32_t ShotsLeft;        // games limited by shots; 0 = no limit
extern uint32_t RoundsLoaded;     // in the magazine
extern uint32_t NewHighScore;     // the last round entered the high-score table
extern uint32_t SavedMusic;       // the song the fanfare interrupted
extern uint32_t PanelSet;         // the display's fifteen panel pictures, PanelSetA or PanelSetB
extern WidgetList* InGameButtons; // the buttons between rounds, or null
extern uint32_t MenuOpen;         // a range menu or the custom-target screen is over the firing line
// The Simulator scene being played, 0 to 14 (level x 5 + scene); kept for the whole run.
extern uint32_t SimulatorSceneIndex;

enum PanelSets : uint32_t { PanelSetA = 0, PanelSetB = 1 };

// The game being played: the player's LastGame, or the scene index on the Simulator.
uint32_t currentGame();
// The player's PreviousScore slot of that game: range x 5 + game, 20 + scene index on the
// Simulator.
uint32_t previousScoreSlot();
// Makes scene s the one shown: the others may be purged, s stays resident and the maps of
// the previous scene are given back.
void changeScene(uint32_t scene);

// ---- The shooter (aim, sway, breath, telescope, reload, weapon picture) ----

extern int32_t AimX, AimY;          // fx: where the shooter aims, before sway
extern int32_t SwayX, SwayY;        // fx: sway offset, recoil included
extern int32_t RecoilX, RecoilY;    // fx: decays every tick
extern uint32_t PhaseX, PhaseY;     // sway phases, 2048 to a cycle
extern int32_t SwayAmpX, SwayAmpY;  // fx, from the weapon
extern int32_t SwaySpeedX, SwaySpeedY;  // phase steps per tick, from the weapon
extern int32_t AimRateX, AimRateY;  // fx per pixel of mouse movement, from the weapon
extern uint32_t ScopeOn;            // the telescopic view
extern uint32_t ForcedZoom;         // 0, or the zoom a game imposes
extern uint32_t HoldBreathTicks;    // 0 = breathing normally
extern uint32_t OutOfBreathTicks;   // 0 = recovered
extern uint32_t AutoFire;
extern uint32_t AutoFireTicks;
extern uint32_t AutoFireMessageTicks;
extern uint32_t Reloading;
extern uint32_t ReloadPhase;        // ReloadLowering, ReloadLoading, ReloadRaising
extern int32_t ReloadOffset;        // pixels the held weapon is lowered
extern int32_t ReloadVoice, ActionVoice;  // voices of the reload and the action cycle; -1 = none
extern uint32_t FlashPicture;       // muzzle flash of the next frame, 1 to 20; 0 = none
extern uint32_t Pose;               // held-weapon frame: row x 5 + column, 25 = telescope
extern int32_t PoseShiftX, PoseShiftY;

enum ReloadPhases : uint32_t { ReloadLowering = 0, ReloadLoading = 1, ReloadRaising = 2 };
constexpr uint32_t TelescopePose = 25;

// The shot point: aim plus sway.
inline FixPoint shotPoint() { return {AimX + SwayX, AimY + SwayY}; }
// The zoom the scene is drawn at: 1, or the telescope's.
uint32_t viewZoom();
