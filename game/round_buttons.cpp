/*
 * Builds the firing line's button panel and handles its clicks. Start and quit pass straight to
 * the round functions, while the Indoor paper games also get distance steppers and a target
 * chooser that change the range's shared state. Both steppers share one repeat timer, which has to
 * be reset when a press ends.
 */
#include "core/memory.h"
#include "game/display.h"
#include "game/gameplay.h"
#include "game/gameplay_pictures.h"
#include "game/layouts/display_layout.h"
#include "game/layouts/indoor_range.h"
#include "game/ranges/indoor.h"
#include "input/keyboard_mouse.h"
#include "input/repeat_timer.h"
#include "menus/players.h"
#include "menus/screens.h"
#include "platform/platform.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"
#include "widgets/widgets.h"

namespace {

// A held stepper acts at once, after half a second, then four times a second.
RepeatTimer distanceRepeat{LeftButton, 30, 15, 0, 0};

void onStart(uint32_t event) {
    if (event == Clicked) startRound();
}

void onQuit(uint32_t event) {
    if (event == Clicked) quitRound();
}

// The step's sound fades as the target moves away: full at 5 feet, silent at 185.
void stepDistance(int32_t step, uint32_t sound) {
    // A negative step wraps in unsigned arithmetic and so subtracts. A step that would leave the
    // allowed range is ignored without a sound.
    uint32_t d = DistanceCode + step;
    if (d < NearestDistance || d > FarthestDistance) return;
    DistanceCode = d;
    // At code 110, halfway from 20 to 200, the fade is 127 and the volume 128.
    nextSoundVolume = 255 - (d * 255 - NearestDistance * 255) / (FarthestDistance - NearestDistance);
    playSound(sound);
    // The volume is shared by later sounds, so it goes back to full.
    nextSoundVolume = 255;
}

void onStepper(uint32_t event, int32_t step, uint32_t sound) {
    if (event == Held) {
        if (repeatFires(&distanceRepeat, LeftButton)) stepDistance(step, sound);
    } else if (event == Cancelled || event == Clicked) {
        // Without this reset a new press would carry on the old repeat delay instead of acting at
        // once.
        repeatFires(&distanceRepeat, 0);
    }
}

void onFarther(uint32_t event) { onStepper(event, DistanceStep, FartherSound); }
void onNearer(uint32_t event) { onStepper(event, -static_cast<int32_t>(DistanceStep), NearerSound); }

// The old target's holes go with it.
void onChooseTarget(uint32_t event) {
    if (event != Clicked) return;
    HoleCount = 0;
    openCustomTargets();
}

void addPanelButton(int normal, int pressed, uint32_t hotKey, ButtonCallback action) {
    // A negative number means the button has no picture of its own until it is pressed.
    Shape* n = normal >= 0 ? panelPicture(static_cast<uint32_t>(normal)) : nullptr;
    addButton(InGameButtons, n, n, panelPicture(static_cast<uint32_t>(pressed)), 0, 0, hotKey, action);
}

}  // namespace

void createInGameButtons() {
    auto* list = static_cast<WidgetList*>(allocPointer(sizeof(WidgetList)));
    if (!list) return;
    initWidgetList(list);
    // Set before any button is added, because addPanelButton adds to InGameButtons.
    InGameButtons = list;
    addPanelButton(StartButton, StartPressed, platform::ReturnCharacter, onStart);
    addPanelButton(QuitButton, QuitPressed, 'Q', onQuit);
    if (CurrentRange == Indoor && currentPlayer.LastGame <= 1) {
        addPanelButton(-1, FartherPressed, 0, onFarther);
        addPanelButton(-1, NearerPressed, 0, onNearer);
        addPanelButton(ChooseTargetButton, ChooseTargetPressed, 0, onChooseTarget);
    }
    // Keeps the plate hidden until a running round places one.
    if (CurrentRange == Indoor && currentPlayer.LastGame == 2) NewTargetRequest = 1;
}

void destroyInGameButtons() {
    if (!InGameButtons) return;
    destroyWidgetList(InGameButtons);
    // Freed only after its widgets are destroyed; the null then makes a second call harmless.
    freePointer(InGameButtons);
    InGameButtons = nullptr;
}

void resetDistanceRepeat() { repeatFires(&distanceRepeat, 0); }
