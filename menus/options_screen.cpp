// The options: the sound and music volumes on two sliders, bullet drop-off, and which key
// or mouse button performs each of the five controls. A control is rebound by clicking its
// line and pressing the new input; a control that had that input takes the old one.
#include "core/frame_state.h"
#include "core/ticks.h"
#include "graphics/fonts.h"
#include "graphics/shapes.h"
#include "input/keyboard_mouse.h"
#include "menus/binding_names.h"
#include "menus/configuration.h"
#include "menus/layouts/options_layout.h"
#include "menus/menu_pictures.h"
#include "menus/screens.h"
#include "platform/platform.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

namespace {

constexpr uint32_t NameFont = 8;
constexpr int32_t NoSlider = -1, SoundSlider = 0, MusicSlider = 1;
constexpr int32_t NotCapturing = -1;
constexpr int32_t KnobTravel = knobRightmost - knobLeftmost;

struct OptionsScreen {
    MenuScreen menu;
    int32_t soundKnobX, musicKnobX;
    int32_t activeSlider;
    int32_t capturing;  // the binding waiting for its input, or NotCapturing
};

Button* dropoffButton = nullptr;
// A volume or a binding changed since the screen opened.
bool changed = false;

int32_t knobX(uint32_t volume) { return static_cast<int32_t>(volume) * KnobTravel / 255 + knobLeftmost; }
uint32_t volumeAt(int32_t x) { return static_cast<uint32_t>((x - knobLeftmost) * 255 / KnobTravel); }

// At the knob's x on its slider's top edge, moved by the knob picture's own offset.
void drawKnob(int32_t x, int32_t top) { drawShape(menuPicture(sliderKnobPicture), x, top); }

void drawOptions(Screen* s) {
    auto* o = reinterpret_cast<OptionsScreen*>(s);
    drawShape(menuPicture(optionsPanelPicture), 0, 0);
    drawShape(menuPicture(sliderTracksPicture), 0, 0);
    drawShape(menuPicture(bindingListPicture), 0, 0);
    drawKnob(o->soundKnobX, soundSliderArea.top);
    drawKnob(o->musicKnobX, musicSliderArea.top);
    drawShape(menuPicture(sliderCoverPicture), 0, 0);
    drawAll(&o->menu.widgets);
    lockFrame();
    for (int32_t i = 0; i < bindingCount; ++i) {
        const char* name = i == o->capturing ? "???????" : bindingName(controlBindings[i]);
        drawTextAt(gameFont(NameFont), bindingNameAt.x, bindingNameAt.y + bindingLinePitch * i, name);
    }
}

// The drop-off button shows its state, and the other state while held.
int shownDropoffPicture() { return DropoffMode ? dropoffOnPicture : dropoffOffPicture; }
int heldDropoffPicture() { return DropoffMode ? dropoffOffPicture : dropoffOnPicture; }

// Takes effect at the next save of the file, whatever causes it.
void onDropoff(uint32_t event) {
    if (event != Clicked) return;
    playSound(ClickSound);
    DropoffMode = DropoffMode ? 0 : 1;
    setButtonPictures(dropoffButton, shownDropoffPicture(), shownDropoffPicture(), heldDropoffPicture());
}

void onDone(uint32_t event) {
    if (event != Clicked) return;
    playSound(ClickSound);
    popScreen();
    openTitleMenu();
}

// The newest input: the highest key number pressed, else a mouse button; -1 for none.
int32_t capturedInput() {
    int32_t candidate = -1;
    for (uint32_t k = 0; k < KeyCodeCount; ++k) {
        if (keyStates[k] & KeyHit) {
            keyStates[k] = 0;
            candidate = static_cast<int32_t>(k);
        }
    }
    if (candidate >= 0) return candidate;
    if (clickLatch & LeftButton)
        candidate = MouseButton1;
    else if (clickLatch & RightButton)
        candidate = MouseButton1 + 1;
    else if (clickLatch & MiddleButton)
        candidate = MouseButton3;
    clickLatch &= ~(LeftButton | RightButton | MiddleButton);
    return candidate;
}

void bind(int32_t binding, int32_t code) {
    for (int32_t j = 0; j < BindingCount; ++j) {
        if (j != binding && controlBindings[j] == code) {
            controlBindings[j] = controlBindings[binding];
            break;
        }
    }
    controlBindings[binding] = code;
}

void capture(OptionsScreen* o) {
    int32_t code = capturedInput();
    if (code < 0) return;
    bind(o->capturing, code);
    o->capturing = NotCapturing;
    playSound(ClickSound);
    changed = true;
}

// The knob follows the pointer while the button is held; the sound slider plays a sample
// whenever its value moves. False once the button is up.
bool dragSlider(OptionsScreen* o, int32_t x, uint32_t buttons) {
    if (!(buttons & LeftButton)) {
        o->activeSlider = NoSlider;
        return false;
    }
    x -= knobGrab;
    if (x < knobLeftmost) x = knobLeftmost;
    if (x > knobRightmost) x = knobRightmost;
    uint32_t volume = volumeAt(x);
    if (o->activeSlider == MusicSlider) {
        o->musicKnobX = x;
        setMusicVolume(volume);
    } else {
        o->soundKnobX = x;
        if (volume != getSoundVolume()) {
            setSoundVolume(volume);
            playSound(ricochetSounds.first + random(&gameRandom, ricochetSounds.count - 1));
        }
    }
    changed = true;
    return true;
}

void pickArea(OptionsScreen* o, int32_t x, int32_t y) {
    if (bindingListArea.contains(x, y)) {
        // The click that picks the line is not the input it waits for.
        flushInput();
        o->capturing = (y - bindingListArea.top) / bindingLinePitch;
    }
    if (soundSliderArea.contains(x, y)) o->activeSlider = SoundSlider;
    if (musicSliderArea.contains(x, y)) o->activeSlider = MusicSlider;
}

void updateOptions(Screen* s, uint32_t depth) {
    frameKey = KeyConsumed;
    if (depth != 0) return;
    auto* o = reinterpret_cast<OptionsScreen*>(s);
    uint32_t key = getKeyIfAny();
    int32_t x = 0, y = 0;
    readMousePosition(&x, &y);
    uint32_t buttons = readMouseButtons();
    // While a binding waits for its input nothing else on the screen answers.
    if (o->capturing != NotCapturing) return capture(o);
    if (key == platform::EscapeCharacter || key == 'Q' || key == 'q') key = platform::ReturnCharacter;
    if (o->activeSlider == NoSlider && (clickLatch & LeftButton)) {
        clickLatch &= ~LeftButton;
        pickArea(o, x, y);
    }
    if (o->activeSlider != NoSlider && dragSlider(o, x, buttons)) {
        // No button stays lit while a knob moves.
        dispatchInput(&o->menu.widgets, 0, 0, 0, 0);
        return;
    }
    dispatchInput(&o->menu.widgets, x, y, buttons, key);
}

void closeOptions(Screen* s) {
    standardMenuClose(s);
    dropoffButton = nullptr;
    if (changed) saveConfiguration();
}

}  // namespace

void openControlConfiguration() {
    auto* o = newMenuScreen<OptionsScreen>(drawOptions, updateOptions, closeOptions);
    if (!o) return;
    addPictureButton(&o->menu.widgets, 24, 24, 25, platform::ReturnCharacter, onDone);
    dropoffButton = addPictureButton(&o->menu.widgets, shownDropoffPicture(), shownDropoffPicture(),
                                     heldDropoffPicture(), 0, onDropoff);
    o->soundKnobX = knobX(getSoundVolume());
    o->musicKnobX = knobX(getMusicVolume());
    o->activeSlider = NoSlider;
    o->capturing = NotCapturing;
    pushScreen(&o->menu.head, 1);
    playSound(ClickSound);
    flushInput();
    changed = false;
}
