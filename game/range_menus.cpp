// The range menus that open over the firing line with the range's scene behind them:
// Indoor, Skeet and Distance let the shooter pick one of three games and read about it;
// the Simulator steps through the scenes unlocked so far. All lead to the firing line,
// the game's high-score table or back to the map.
#include "game/catalogue.h"
#include "game/gameplay.h"
#include "game/layouts/range_menu_layout.h"
#include "graphics/fonts.h"
#include "graphics/shapes.h"
#include "graphics/shared_shapes.h"
#include "input/cursor.h"
#include "menus/menu_pictures.h"
#include "menus/players.h"
#include "menus/screens.h"
#include "menus/text_line.h"
#include "platform/platform.h"
#include "sound/music.h"
#include "sound/song_numbers.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

namespace {

constexpr uint32_t ArrowCursorPicture = 4;
constexpr uint32_t AirplaneCabin = 4;  // the scene within its level

struct RangeMenu {
    MenuScreen menu;
    Shape* cursorBefore;
};

const GameMenuPictures* gamePictures() {
    switch (currentPlayer.LastRange) {
        case Indoor: return &indoorMenuPictures;
        case Skeet: return &skeetMenuPictures;
        case Distance: return &distanceMenuPictures;
        default: return nullptr;
    }
}

// Skeet and Distance wear the first style of the shared buttons, the others the second.
const SharedMenuButtons& sharedButtons() {
    uint32_t range = currentPlayer.LastRange;
    return range == Skeet || range == Distance ? menuButtonsStyle1 : menuButtonsStyle2;
}

void drawPicture(int number) { drawShape(menuPicture(number), 0, 0); }

// ---- What every range menu shares ----

void onToMap(uint32_t event) {
    if (event != Clicked) return;
    popScreen();
    openMap();
}

void onHighScores(uint32_t event) {
    if (event != Clicked) return;
    if (currentPlayer.LastRange == Simulator) currentPlayer.LastGame = SimulatorSceneIndex;
    openHighScores();
}

void addSharedButton(WidgetList* list, int normal, int pressed, uint32_t hotKey, ButtonCallback action) {
    addPictureButton(list, normal, normal, pressed, hotKey, action);
}

// The menu goes over the firing line, which keeps drawing its scene beneath, with the arrow
// for a pointer.
void showMenu(RangeMenu* m) {
    pushScreen(&m->menu.head, 1);
    getCursorShape(&m->cursorBefore);
    setCursorShape(sharedShape(ArrowCursorPicture));
    MenuOpen = 1;
}

void closeMenu(Screen* s) {
    standardMenuClose(s);
    setCursorShape(reinterpret_cast<RangeMenu*>(s)->cursorBefore);
    MenuOpen = 0;
}

// ---- Indoor, Skeet and Distance ----

void chooseGame(uint32_t game, uint32_t event) {
    if (event != Clicked) return;
    currentPlayer.LastGame = game;
    playSound(GameChosenSound);
}
void onGame1(uint32_t event) { chooseGame(0, event); }
void onGame2(uint32_t event) { chooseGame(1, event); }
void onGame3(uint32_t event) { chooseGame(2, event); }

void onToFiringLine(uint32_t event) {
    if (event == Clicked) popScreen();
}

void drawGameMenu(Screen* s) {
    const GameMenuPictures* p = gamePictures();
    if (!p) return;
    drawPicture(p->base + p->background);
    drawPicture(p->base + p->secondBackground);
    drawAll(&reinterpret_cast<MenuScreen*>(s)->widgets);
    const GameDescription* d = gameDescription(currentPlayer.LastRange, currentPlayer.LastGame);
    if (!d) return;
    // The chosen game's button stays pressed.
    drawPicture(p->base + static_cast<int>(d->Picture));
    lockFrame();
    Font* font = gameFont(descriptionFont);
    for (uint32_t k = 0; k < d->LineCount; ++k)
        drawTextAt(font, DescriptionLeft, d->FirstRow + DescriptionLineSpacing * static_cast<int32_t>(k), d->Lines[k]);
}

void openGameMenu(const GameMenuPictures& p) {
    if (currentPlayer.LastGame >= GamesPerRangeMenu) currentPlayer.LastGame = 0;
    auto* m = newMenuScreen<RangeMenu>(drawGameMenu, standardMenuUpdate, closeMenu);
    if (!m) return;
    WidgetList* list = &m->menu.widgets;
    const ButtonCallback games[GamesPerRangeMenu] = {onGame1, onGame2, onGame3};
    for (uint32_t g = 0; g < GamesPerRangeMenu; ++g) {
        int button = p.base + p.firstGameButton + static_cast<int>(g);
        addPictureButton(list, button, button, p.base + p.firstGamePressed + static_cast<int>(g), '1' + g, games[g]);
    }
    const SharedMenuButtons& b = sharedButtons();
    addSharedButton(list, b.toFiringLine, b.toFiringLinePressed, platform::ReturnCharacter, onToFiringLine);
    addSharedButton(list, b.highScores, b.highScoresPressed, 'H', onHighScores);
    addSharedButton(list, b.toMap, b.toMapPressed, 'Q', onToMap);
    showMenu(m);
    loopNextSound = 1;
    selectSong(rangeMenuSong(currentPlayer.LastRange));
}

// ---- The Simulator ----

uint32_t unlockedScenes() { return currentPlayer.SimRange; }

void showScene() { changeScene(static_cast<uint32_t>(sceneBackground(SimulatorSceneIndex))); }

void onPreviousScene(uint32_t event) {
    if (event != Clicked) return;
    if (SimulatorSceneIndex == 0) {
        playSound(SceneRefusedSound);
        return;
    }
    --SimulatorSceneIndex;
    showScene();
    playSound(ClickSound);
}

void onNextScene(uint32_t event) {
    if (event != Clicked) return;
    if (SimulatorSceneIndex + 1 >= unlockedScenes()) {
        playSound(SceneRefusedSound);
        return;
    }
    ++SimulatorSceneIndex;
    showScene();
    playSound(ClickSound);
}

void onToSimulatorScene(uint32_t event) {
    if (event != Clicked) return;
    popScreen();
    loopNextSound = 1;
    selectSong(StoreFrontSong + SimulatorSceneIndex % ScenesPerLevel);
}

// The progress line: the points the highest unlocked scene needs (the last scene unlocks
// nothing), or that the scene is done.
void drawProgress(Font* font) {
    uint32_t s = SimulatorSceneIndex;
    if (s + 1 < unlockedScenes()) {
        drawTextCentred(font, simulatorTextCentreX, progressY, "Range completed.");
    } else if (unlocksNextScene(s)) {
        TextLine line;
        formatLine(&line, "%u points needed to advance.", pointsToAdvance(s));
        drawTextCentred(font, simulatorTextCentreX, progressY, line.text);
    }
}

void drawSimulatorMenu(Screen* s) {
    drawPicture(simulatorMenuBase + simulatorBackground);
    drawPicture(simulatorMenuBase + simulatorSecondBackground);
    drawAll(&reinterpret_cast<MenuScreen*>(s)->widgets);
    lockFrame();
    uint32_t index = SimulatorSceneIndex;
    drawTextCentred(gameFont(sceneNameFont), simulatorTextCentreX, sceneNameY, simulatorSceneName(index));
    drawTextCentred(gameFont(levelNameFont), simulatorTextCentreX, levelNameY, simulatorLevelName(index));
    Font* notes = gameFont(simulatorNoteFont);
    if (index % ScenesPerLevel == AirplaneCabin)
        drawTextCentred(notes, simulatorTextCentreX, airplaneWarningY, "Hitting the airplane ends the game.");
    drawProgress(notes);
}

// The scene chosen is the game the round plays and the firing line records.
void closeSimulatorMenu(Screen* s) {
    closeMenu(s);
    currentPlayer.LastGame = SimulatorSceneIndex;
}

void openSimulatorMenu() {
    currentPlayer.LastGame = 0;
    if (currentPlayer.SimRange == 0) currentPlayer.SimRange = 1;
    if (SimulatorSceneIndex >= currentPlayer.SimRange) SimulatorSceneIndex = currentPlayer.SimRange - 1;
    showScene();
    auto* m = newMenuScreen<RangeMenu>(drawSimulatorMenu, standardMenuUpdate, closeSimulatorMenu);
    if (!m) return;
    WidgetList* list = &m->menu.widgets;
    int base = simulatorMenuBase;
    addPictureButton(list, base + previousSceneButton, base + previousSceneButton, base + previousScenePressed, 0,
                     onPreviousScene);
    addPictureButton(list, base + nextSceneButton, base + nextSceneButton, base + nextScenePressed, 0, onNextScene);
    const SharedMenuButtons& b = menuButtonsStyle2;
    addSharedButton(list, b.toFiringLine, b.toFiringLinePressed, platform::ReturnCharacter, onToSimulatorScene);
    addSharedButton(list, b.toMap, b.toMapPressed, 'Q', onToMap);
    addSharedButton(list, b.highScores, b.highScoresPressed, 'H', onHighScores);
    showMenu(m);
    selectSong(NoSong);
}

}  // namespace

void openRangeMenu() {
    if (const GameMenuPictures* p = gamePictures()) openGameMenu(*p);
    else if (currentPlayer.LastRange == Simulator) openSimulatorMenu();
}
