#include "menus/title_screens.h"

#include "core/exit_handlers.h"
#include "core/frame_state.h"
#include "core/memory.h"
#include "files/resource_file.h"
#include "graphics/shapes.h"
#include "graphics/shared_shapes.h"
#include "input/cursor.h"
#include "input/keyboard_mouse.h"
#include "menus/layouts/title_layout.h"
#include "platform/platform.h"
#include "sound/music.h"
#include "sound/song_numbers.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"
#include "widgets/widgets.h"

namespace {

constexpr int TitleButtonCount = sizeof titleMenuButtons / sizeof titleMenuButtons[0];
constexpr int QuitButtonCount = sizeof quitButtons / sizeof quitButtons[0];

Shape background;
Shape menuPanel;
Shape quitPanel;
Shape menuButtonImages[TitleButtonCount][3];
Shape quitButtonImages[QuitButtonCount][3];

struct QuitConfirmation {
    MenuScreen menu;
    Shape* savedCursor;
};

void bind(Shape* shape, int id) {
    if (id) initShapeFromResource(shape, &gameResources, static_cast<uint32_t>(id));
}

void bindButton(Shape images[3], const TitleButtonLayout& b) {
    bind(&images[0], b.normal);
    bind(&images[1], b.highlighted);
    bind(&images[2], b.pressed);
}

Shape* image(Shape images[3], int index, int id) { return id ? &images[index] : nullptr; }

void addLayoutButton(WidgetList* list, Shape images[3], const TitleButtonLayout& b, ButtonCallback callback) {
    addButton(list, image(images, 0, b.normal), image(images, 1, b.highlighted), image(images, 2, b.pressed), 0, 0,
              b.hotKey, callback);
}

void click() { playSound(ClickSound); }

// ---------------------------------------------------------------- background

void drawBackground(Screen*) { drawShape(&background, 0, 0); }

// ---------------------------------------------------------------- title menu

void drawTitleMenu(Screen* s) {
    drawShape(&menuPanel, 0, 0);
    drawAll(&reinterpret_cast<MenuScreen*>(s)->widgets);
}

// Start, New player, Options and Credits lead to the player, option and credit screens.
void onPlayerScreenButton(uint32_t event) {
    if (event == Clicked) click();
}

// The confirmation plays the click itself as it opens.
void onQuitButton(uint32_t event) {
    if (event == Clicked) openQuitConfirmation();
}

// ---------------------------------------------------------------- quit confirmation

void drawQuitConfirmation(Screen* s) {
    drawShape(&quitPanel, 0, 0);
    drawAll(&reinterpret_cast<MenuScreen*>(s)->widgets);
}

void updateQuitConfirmation(Screen* s, uint32_t depth) {
    frameKey = KeyConsumed;
    if (depth != 0) return;
    uint32_t key = getKeyIfAny();
    if (key == platform::ReturnCharacter) key = 'Y';
    if (key == platform::EscapeCharacter) key = 'N';
    int32_t x = 0, y = 0;
    readMousePosition(&x, &y);
    dispatchInput(&reinterpret_cast<MenuScreen*>(s)->widgets, x, y, readMouseButtons(), key);
}

void closeQuitConfirmation(Screen* s) {
    auto* q = reinterpret_cast<QuitConfirmation*>(s);
    setCursorShape(q->savedCursor);
    standardMenuClose(s);
}

void onNoButton(uint32_t event) {
    if (event != Clicked) return;
    popScreen();
    click();
}

void onYesButton(uint32_t event) {
    if (event != Clicked) return;
    popAllScreens();
    // The first exit handler is the application's shut-down, which releases the rest.
    exitProgram(0);
}

ButtonCallback const titleMenuActions[TitleButtonCount] = {onPlayerScreenButton, onPlayerScreenButton,
                                                           onPlayerScreenButton, onPlayerScreenButton, onQuitButton};
ButtonCallback const quitActions[QuitButtonCount] = {onNoButton, onYesButton};

}  // namespace

void startTitleScreens() {
    bind(&background, titleBackgroundPicture);
    bind(&menuPanel, titleMenuPicture);
    bind(&quitPanel, quitPanelPicture);
    for (int k = 0; k < TitleButtonCount; ++k) bindButton(menuButtonImages[k], titleMenuButtons[k]);
    for (int k = 0; k < QuitButtonCount; ++k) bindButton(quitButtonImages[k], quitButtons[k]);
}

void stopTitleScreens() {
    freeShape(&background);
    freeShape(&menuPanel);
    freeShape(&quitPanel);
    for (auto& images : menuButtonImages)
        for (Shape& s : images) freeShape(&s);
    for (auto& images : quitButtonImages)
        for (Shape& s : images) freeShape(&s);
}

void titleBackgroundUpdate(Screen*, uint32_t depth) {
    if (depth == 0) openTitleMenu();
}

void openTitleBackground() {
    auto* s = static_cast<Screen*>(allocPointerZeroed(sizeof(Screen)));
    if (!s) return;
    makeScreen(s);
    s->draw = drawBackground;
    s->update = titleBackgroundUpdate;
    replaceScreen(s);
}

void openTitleMenu() {
    auto* m = static_cast<MenuScreen*>(allocPointerZeroed(sizeof(MenuScreen)));
    if (!m) return;
    makeScreen(&m->head);
    m->head.draw = drawTitleMenu;
    m->head.update = standardMenuUpdate;
    m->head.close = standardMenuClose;
    initWidgetList(&m->widgets);
    for (int k = 0; k < TitleButtonCount; ++k)
        addLayoutButton(&m->widgets, menuButtonImages[k], titleMenuButtons[k], titleMenuActions[k]);
    loopNextSound = 1;
    selectSong(TitleSong);
    pushScreen(&m->head, 1);
}

void openQuitConfirmation() {
    auto* q = static_cast<QuitConfirmation*>(allocPointerZeroed(sizeof(QuitConfirmation)));
    if (!q) return;
    makeScreen(&q->menu.head);
    q->menu.head.draw = drawQuitConfirmation;
    q->menu.head.update = updateQuitConfirmation;
    q->menu.head.close = closeQuitConfirmation;
    initWidgetList(&q->menu.widgets);
    for (int k = 0; k < QuitButtonCount; ++k)
        addLayoutButton(&q->menu.widgets, quitButtonImages[k], quitButtons[k], quitActions[k]);
    click();
    getCursorShape(&q->savedCursor);
    setCursorShape(sharedShape(4));
    pushScreen(&q->menu.head, 1);
}
