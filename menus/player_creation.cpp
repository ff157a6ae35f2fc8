// Player creation: a form with the three names, the height and the weight of a new
// player. OK adds the player and goes on to choosing a weapon.
#include <cstring>

#include "core/frame_state.h"
#include "graphics/fonts.h"
#include "graphics/shapes.h"
#include "input/keyboard_mouse.h"
#include "input/repeat_timer.h"
#include "menus/configuration.h"
#include "menus/layouts/player_creation_layout.h"
#include "menus/menu_pictures.h"
#include "menus/players.h"
#include "menus/screens.h"
#include "menus/text_line.h"
#include "platform/platform.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

namespace {

constexpr uint32_t FormFont = 6;
constexpr uint32_t FieldWidth = 640;
constexpr uint32_t FieldCount = 3;
constexpr uint32_t ShortestHeight = 48, TallestHeight = 84;
constexpr uint32_t LightestWeight = 90, HeaviestWeight = 300;

struct PlayerForm {
    MenuScreen menu;
    TextField fields[FieldCount];  // first name, last name, nickname
    uint32_t focus;
};

// The open form, for its OK button.
PlayerForm* openForm = nullptr;

// Shared by the four steppers: a value moves at the press, after half a second and then
// four times a second while the stepper is held.
RepeatTimer stepperTimer;

void drawPlayerForm(Screen* s) {
    auto* form = reinterpret_cast<PlayerForm*>(s);
    drawShape(menuPicture(playerFormPicture), 0, 0);
    for (const NameFieldLayout& f : playerNameFields) drawShape(menuPicture(f.boxPicture), 0, 0);
    drawShape(menuPicture(heightDisplayPicture), 0, 0);
    drawShape(menuPicture(weightDisplayPicture), 0, 0);
    drawAll(&form->menu.widgets);
    lockFrame();
    Font* font = gameFont(FormFont);
    TextLine line;
    formatLine(&line, "%u'%u\"", currentPlayer.Height / 12, currentPlayer.Height % 12);
    drawTextAt(font, heightTextAt.x, heightTextAt.y, line.text);
    formatLine(&line, "%ulb", currentPlayer.Weight);
    drawTextAt(font, weightTextAt.x, weightTextAt.y, line.text);
    for (uint32_t i = 0; i < FieldCount; ++i) drawTextField(&form->fields[i], i == form->focus);
}

void copyName(char* name, size_t size, const TextField& field) {
    size_t n = field.length < size - 1 ? field.length : size - 1;
    std::memcpy(name, field.text, n);
    name[n] = '\0';
}

// An empty first name adds nobody, but the player still goes on to the weapons.
void onOk(uint32_t event) {
    if (event != Clicked || !openForm) return;
    copyName(currentPlayer.FirstName, sizeof currentPlayer.FirstName, openForm->fields[0]);
    copyName(currentPlayer.LastName, sizeof currentPlayer.LastName, openForm->fields[1]);
    copyName(currentPlayer.NickName, sizeof currentPlayer.NickName, openForm->fields[2]);
    addPlayer(&currentPlayer);
    saveConfiguration();
    popScreen();
    openWeaponInformation(FromPlayerScreens);
}

void cancel() {
    popScreen();
    playSound(ClickSound);
}

void onCancel(uint32_t event) {
    if (event == Clicked) cancel();
}

// A stepper acts while held, as the timer says; letting go restarts the timer, so a short
// click moves the value once.
void step(uint32_t event, uint32_t* value, int32_t by, uint32_t low, uint32_t high) {
    if (event == Held) {
        uint32_t next = *value + static_cast<uint32_t>(by);
        if (repeatFires(&stepperTimer, 1) && next >= low && next <= high) {
            *value = next;
            playSound(ClickSound);
        }
    } else if (event == Cancelled || event == Clicked) {
        repeatFires(&stepperTimer, 0);
    }
}

void onTaller(uint32_t event) { step(event, &currentPlayer.Height, 1, ShortestHeight, TallestHeight); }
void onShorter(uint32_t event) { step(event, &currentPlayer.Height, -1, ShortestHeight, TallestHeight); }
void onHeavier(uint32_t event) { step(event, &currentPlayer.Weight, 1, LightestWeight, HeaviestWeight); }
void onLighter(uint32_t event) { step(event, &currentPlayer.Weight, -1, LightestWeight, HeaviestWeight); }

// A click on a field's text or on its box gives it the keyboard.
void focusClickedField(PlayerForm* form, int32_t x, int32_t y) {
    for (uint32_t i = 0; i < FieldCount; ++i) {
        Rect box;
        getShapeBounds(menuPicture(playerNameFields[i].boxPicture), &box);
        bool inBox = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
        if (textFieldHitTest(&form->fields[i], x, y) || inBox) {
            form->focus = i;
            return;
        }
    }
}

// Tab and Return move to the next field; the OK button answers the pointer only.
void updatePlayerForm(Screen* s, uint32_t depth) {
    frameKey = KeyConsumed;
    if (depth != 0) return;
    auto* form = reinterpret_cast<PlayerForm*>(s);
    for (uint32_t key; (key = getKeyIfAny()) != 0;) {
        if (key == platform::EscapeCharacter) return cancel();
        if (key == platform::TabCharacter || key == platform::ReturnCharacter)
            form->focus = (form->focus + 1) % FieldCount;
        else
            textFieldKey(&form->fields[form->focus], key);
    }
    int32_t x = 0, y = 0;
    readMousePosition(&x, &y);
    if (clickLatch & LeftButton) {
        clickLatch &= ~LeftButton;
        focusClickedField(form, x, y);
    }
    dispatchInput(&form->menu.widgets, x, y, readMouseButtons(), 0);
}

void closePlayerForm(Screen* s) {
    standardMenuClose(s);
    openForm = nullptr;
}

}  // namespace

void openPlayerCreation() {
    auto* form = newMenuScreen<PlayerForm>(drawPlayerForm, updatePlayerForm, closePlayerForm);
    if (!form) return;
    WidgetList* list = &form->menu.widgets;
    addPictureButton(list, 22, 22, 23, 0, onOk);
    addPictureButton(list, 18, 18, 19, platform::EscapeCharacter, onCancel);
    addLayoutButton(list, heightUpStepper, 0, onTaller);
    addLayoutButton(list, heightDownStepper, 0, onShorter);
    addLayoutButton(list, weightUpStepper, 0, onHeavier);
    addLayoutButton(list, weightDownStepper, 0, onLighter);
    std::memset(&currentPlayer, 0, sizeof currentPlayer);
    currentPlayer.Height = 70;
    currentPlayer.Weight = 175;
    currentPlayer.SimRange = 1;
    const char* names[FieldCount] = {currentPlayer.FirstName, currentPlayer.LastName, currentPlayer.NickName};
    for (uint32_t i = 0; i < FieldCount; ++i) {
        const NameFieldLayout& f = playerNameFields[i];
        initTextField(&form->fields[i], gameFont(FormFont), f.x, f.y, FieldWidth, static_cast<uint32_t>(f.maxLength));
        setTextFieldText(&form->fields[i], names[i]);
    }
    stepperTimer = RepeatTimer{LeftButton, 30, 15, 0, 0};
    repeatFires(&stepperTimer, 0);
    form->focus = 0;
    openForm = form;
    flushInput();
    pushScreen(&form->menu.head, 1);
    playSound(ClickSound);
}
