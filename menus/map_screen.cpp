// The map of the grounds: the hub from which a range, the gallery or the title is chosen,
// with the current player's name, rank and weapon in its panel.
#include "core/frame_state.h"
#include "game/catalogue.h"
#include "game/code_word.h"
#include "game/gameplay.h"
#include "graphics/fonts.h"
#include "graphics/shapes.h"
#include "input/keyboard_mouse.h"
#include "menus/layouts/map_layout.h"
#include "menus/layouts/rank_insignia_layout.h"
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

// Turns one sample of key, pointer and click into a choice on the map. A chosen spot acts first;
// if it does nothing, the same sample goes on to the weapon buttons. Starting a range records it
// in the current player, where the high-score table also looks. Name and rank are read afresh at
// each drawing, but the weapon's picture is settled when the map opens.
constexpr uint32_t NameFont = 9;

// The range a spot starts, or Plinking for a spot that starts none.
uint32_t spotRange(MapSpotAction action) {
    switch (action) {
        case IndoorSpot: return Indoor;
        case SkeetSpot: return Skeet;
        case DistanceSpot: return Distance;
        case SimulatorSpot: return Simulator;
        default: return Plinking;
    }
}

void drawPlayerName() {
    // The name is centred on 224 and cut at 380, so one wider than 312 pixels loses its right end
    // instead of running into the insignia at 388.
    ClipRight clip(mapNameClipRight);
    Font* font = gameFont(NameFont);
    TextLine line;
    formatLine(&line, "%s %s", currentPlayer.FirstName, currentPlayer.LastName);
    drawTextCentred(font, mapNameCentreX, mapNameY, line.text);
    if (currentPlayer.NickName[0]) {
        formatLine(&line, "\"%s\"", currentPlayer.NickName);
        drawTextCentred(font, mapNameCentreX, mapNicknameY, line.text);
    }
}

void drawMap(Screen* s) {
    drawShape(menuPicture(mapPicture), 0, 0);
    drawShape(menuPicture(mapPanelPicture), 0, 0);
    drawAll(&reinterpret_cast<MenuScreen*>(s)->widgets);
    lockFrame();
    drawPlayerName();
    // Ranks 0 to 5 give pictures 28 to 33; a higher rank draws nothing.
    if (currentPlayer.Rank < rankCount) drawShape(menuPicture(mapRankInsignia + static_cast<int>(currentPlayer.Rank)), 0, 0);
}

void onWeaponButton(uint32_t event) {
    if (event != Clicked) return;
    popScreen();
    openTitleBackground();
    openWeaponInformation(FromMap);
}

void startRange(uint32_t range) {
    // LastGame counts within a range, so it goes back to 0 when the range changes; choosing the
    // same range again keeps the last game.
    if (range != currentPlayer.LastRange) {
        currentPlayer.LastRange = range;
        currentPlayer.LastGame = 0;
    }
    playSound(ClickSound);
    openGameplay();
}

// Acts on the chosen spot; false when the spot does nothing, so the sample goes on to the
// buttons.
bool actOnSpot(MapSpotAction action) {
    switch (action) {
        case IndoorSpot:
        case SkeetSpot:
        case DistanceSpot:
        case SimulatorSpot: startRange(spotRange(action)); return true;
        case GallerySpot:
            popScreen();
            openGallery();
            return true;
        case TitleSpot:
            popScreen();
            openTitleBackground();
            openTitleMenu();
            return true;
        default: return false;
    }
}

void updateMap(Screen* s, uint32_t depth) {
    // Set even when another screen lies on top and the map itself takes no input.
    frameKey = KeyConsumed;
    if (depth != 0) return;
    uint32_t key = getKeyIfAny();
    // Sees the key as typed, before Escape is turned into 'G' below.
    matchCodeKey(key);
    int32_t x = 0, y = 0;
    readMousePosition(&x, &y);
    MapSpotAction chosen = NoSpotAction;
    if (key == 'Q' || key == 'q') chosen = TitleSpot;
    // Escape stands in for the weapon button's hot key, whereas Q leaves for the title.
    if (key == platform::EscapeCharacter) key = 'G';
    if (clickLatch & LeftButton) {
        // Clearing the latch makes one click count once. A click inside a spot overrides Q, even
        // if that spot does nothing; a click outside them all leaves Q in force.
        clickLatch &= ~LeftButton;
        for (const MapSpot& spot : mapSpots)
            if (spot.area.contains(x, y)) chosen = spot.action;
    }
    // Stops here because the gallery and title spots have already popped this screen, so its
    // widgets must not be used.
    if (actOnSpot(chosen)) return;
    dispatchInput(&reinterpret_cast<MenuScreen*>(s)->widgets, x, y, readMouseButtons(), key);
}

}  // namespace

void openMap() {
    auto* m = newMenuScreen<MenuScreen>(drawMap, updateMap, standardMenuClose);
    if (!m) return;
    // A gun number outside the catalogue gives 0, for which menuPicture returns null; gun 3 gives
    // picture 1467.
    int weapon = currentPlayer.Gun < WeaponCount ? mapWeaponButtonPicture + static_cast<int>(currentPlayer.Gun) : 0;
    addPictureButton(&m->widgets, weapon, weapon, weapon, 'G', onWeaponButton);
    addPictureButton(&m->widgets, 0, 0, mapWeaponHotSpotPicture, 'G', onWeaponButton);
    loopNextSound = 1;
    selectSong(MapSong);
    flushInput();
    replaceScreen(&m->head);
}
