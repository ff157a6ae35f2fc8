// The title background, the title menu over it, and the quit confirmation.
#include "core/exit_handlers.h"
#include "core/frame_state.h"
#include "core/memory.h"
#include "graphics/shapes.h"
#include "graphics/shared_shapes.h"
#include "input/cursor.h"
#include "input/keyboard_mouse.h"
#include "menus/layouts/title_layout.h"
#include "menus/menu_pictures.h"
#include "menus/players.h"
#include "menus/screens.h"
#include "platform/platform.h"
#include "sound/music.h"
#include "sound/song_numbers.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"
#include "widgets/widgets.h"

namespace {

// Counted from the layout table, so the action tables below take their size from it.
constexpr int TitleButtonCount = sizeof titleMenuButtons / sizeof titleMenuButtons[0];
constexpr int QuitButtonCount = sizeof quitButtons / sizeof quitButtons[0];

// The menu stays the first member: the stack hands back a plain Screen pointer, which is cast to
// MenuScreen for drawing and input and to QuitConfirmation on closing.
struct QuitConfirmation {
    MenuScreen menu;
    Shape* savedCursor;
};

void click() { playSound(ClickSound); }

// ---------------------------------------------------------------- background

void drawBackground(Screen*) { drawShape(menuPicture(titleBackgroundPicture), 0, 0); }

// ---------------------------------------------------------------- title menu

void drawTitleMenu(Screen* s) {
    drawShape(menuPicture(titleMenuPicture), 0, 0);
    drawAll(&reinterpret_cast<MenuScreen*>(s)->widgets);
}

// Start goes to the roster when there is one; New player to the form while there is room.
// Either way the other screen stands in.
void onStart(uint32_t event) {
    if (event != Clicked) return;
    // Popped before the next screen opens, so that one lands on the title background. If it cannot
    // open, the background is left on top and its update brings this menu back.
    popScreen();
    if (countPlayers() >= 1)
        openPlayerList();
    else
        openPlayerCreation();
}

void onNewPlayer(uint32_t event) {
    if (event != Clicked) return;
    popScreen();
    // With 7 players the form still opens; with 8 the roster is full and the list opens instead.
    if (countPlayers() < RosterSize)
        openPlayerCreation();
    else
        openPlayerList();
}

void onOptions(uint32_t event) {
    if (event != Clicked) return;
    popScreen();
    openControlConfiguration();
}

// The credits play over the title menu, which comes back when they end.
void onCredits(uint32_t event) {
    if (event == Clicked) openCredits();
}

// The confirmation plays the click itself as it opens.
void onQuit(uint32_t event) {
    if (event == Clicked) openQuitConfirmation();
}

// ---------------------------------------------------------------- quit confirmation

void drawQuitConfirmation(Screen* s) {
    drawShape(menuPicture(quitPanelPicture), 0, 0);
    drawAll(&reinterpret_cast<MenuScreen*>(s)->widgets);
}

void updateQuitConfirmation(Screen* s, uint32_t depth) {
    // Set ahead of the depth test, so the key counts as consumed even while another screen lies on
    // top.
    frameKey = KeyConsumed;
    if (depth != 0) return;
    uint32_t key = getKeyIfAny();
    // Return and Escape are turned into letters, so they take the same path through the widgets as
    // a typed Y or N.
    if (key == platform::ReturnCharacter) key = 'Y';
    if (key == platform::EscapeCharacter) key = 'N';
    int32_t x = 0, y = 0;
    readMousePosition(&x, &y);
    dispatchInput(&reinterpret_cast<MenuScreen*>(s)->widgets, x, y, readMouseButtons(), key);
}

void closeQuitConfirmation(Screen* s) {
    auto* q = reinterpret_cast<QuitConfirmation*>(s);
    // The saved shape is read out of the screen before standardMenuClose takes it.
    setCursorShape(q->savedCursor);
    standardMenuClose(s);
}

void onNo(uint32_t event) {
    if (event != Clicked) return;
    popScreen();
    click();
}

void onYes(uint32_t event) {
    if (event != Clicked) return;
    popAllScreens();
    // The first exit handler is the application's shut-down, which releases the rest.
    exitProgram(0);
}

// Actions pair with the layout's buttons by index, so both must keep the same order. A button
// added to the layout alone would get a null action.
ButtonCallback const titleMenuActions[TitleButtonCount] = {onStart, onNewPlayer, onOptions, onCredits, onQuit};
ButtonCallback const quitActions[QuitButtonCount] = {onNo, onYes};

void addTitleButtons(WidgetList* list, const TitleButtonLayout* buttons, const ButtonCallback* actions, int count) {
    for (int k = 0; k < count; ++k) {
        const TitleButtonLayout& b = buttons[k];
        addPictureButton(list, b.normal, b.highlighted, b.pressed, b.hotKey, actions[k]);
    }
}

}  // namespace

void titleBackgroundUpdate(Screen*, uint32_t depth) {
    // Depth 0 means nothing covers the background. Once the menu is pushed the depth is no longer
    // 0, so no second one is stacked.
    if (depth == 0) openTitleMenu();
}

void openTitleBackground() {
    auto* s = static_cast<Screen*>(allocPointerZeroed(sizeof(Screen)));
    // Without memory the stack is left as it was.
    if (!s) return;
    makeScreen(s);
    s->draw = drawBackground;
    s->update = titleBackgroundUpdate;
    replaceScreen(s);
}

void openTitleMenu() {
    auto* m = newMenuScreen<MenuScreen>(drawTitleMenu, standardMenuUpdate, standardMenuClose);
    if (!m) return;
    addTitleButtons(&m->widgets, titleMenuButtons, titleMenuActions, TitleButtonCount);
    // Set before selectSong, which is given only the song number and no looping choice.
    loopNextSound = 1;
    selectSong(TitleSong);
    pushScreen(&m->head, 1);
}

void openQuitConfirmation() {
    auto* q = newMenuScreen<QuitConfirmation>(drawQuitConfirmation, updateQuitConfirmation, closeQuitConfirmation);
    if (!q) return;
    addTitleButtons(&q->menu.widgets, quitButtons, quitActions, QuitButtonCount);
    click();
    // Saved before the new shape is set; the other way round, closing would put back the
    // confirmation's own cursor.
    getCursorShape(&q->savedCursor);
    setCursorShape(sharedShape(4));
    pushScreen(&q->menu.head, 1);
}
