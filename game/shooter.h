// The shooter on the firing line: the controls as the player bound them, the aim and its
// sway, the views at zoom 1 and through the telescope, the trigger, recoil and flash, the
// reload and the weapon held in the hands. The state is in game/gameplay.h.
#pragma once
#include <cstdint>

#include "game/gameplay.h"
#include "menus/configuration.h"
#include "sound/sound_effects.h"

// 1 while the control's key or mouse button is down.
uint32_t controlHeld(BindingIndex control);
// 1 once per press; takes the press.
uint32_t controlPressed(BindingIndex control);
// The pointer's distance from the screen centre, which it is then put back to.
void readMouseDelta(int32_t* dx, int32_t* dy);

// 16.16: 1 for a shooter of 175 lb and 70 in; lighter and shorter shooters sway more and
// move the aim faster.
int32_t bodyFactor();

// The weapon's handling figures, the aim at the centre of the world and the centre pose.
void resetShooter();
// Each frame of a running round: the mouse moves the aim, the sway follows breath and
// build, and the view follows the shot point.
void updateAim();
void normalView();
// The telescope's magnification: a forced zoom, else the weapon's, at least the range's.
uint32_t scopeZoom();
void scopeView();
// The zoom-1 view centred where the telescope looked.
void leaveScopeView();

// A voice filled in through voiceNotify still sounds; -1 (nothing played, or finished)
// never does, so nothing waits for a sound that does not exist.
inline bool voicePlays(int32_t voice) {
    return voice >= 0 && isSoundPlaying(VoiceNumber | static_cast<uint32_t>(voice));
}

void fireControls();
void fire();
// Once per tick: the recoil settles.
void recoilTick();
void breathAndRateControls();
void reloadControl();
// The reload, the auto-fire message and the breath, by the frame's ticks.
void advanceTimers(uint32_t ticks);
void advanceReload(uint32_t ticks);
void drawWeapon();
