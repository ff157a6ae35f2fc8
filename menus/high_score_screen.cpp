// The high-score table of one game, with the other tables of the same range a click
// away. The music that played before comes back when it closes.
#include "game/catalogue.h"
#include "graphics/fonts.h"
#include "graphics/shapes.h"
#include "input/keyboard_mouse.h"
#include "menus/layouts/high_score_layout.h"
#include "menus/menu_pictures.h"
#include "menus/players.h"
#include "menus/screens.h"
#include "menus/text_line.h"
#include "sound/music.h"
#include "sound/song_numbers.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

namespace {

// Shows one table at a time, chosen by a range and a table number within it, both kept in
// file-level state. Opening works the pair out from the current player's last game, notes the song
// in progress and pushes the screen over the one before. The arrow buttons change only the table
// number, so the next drawing picks up the new table. Closing hands the noted song back.
constexpr uint32_t TitleFont = 6, RowFont = 8;

uint32_t shownRange = 0;
uint32_t shownTable = 0;  // within the range
uint32_t songBefore = 0;

uint32_t tableCount() { return rangeTableCount[shownRange]; }

void drawEntry(const HighScoreEntry& e, int32_t y) {
    Font* font = gameFont(RowFont);
    drawTextCentred(font, scoreNameCentreX, y, e.Name);
    const WeaponRecord* weapon = weaponAt(e.Gun);
    // A gun number with no catalogue entry leaves the weapon column blank; name and score still
    // appear.
    if (weapon) drawTextCentred(font, scoreWeaponCentreX, y, weapon->ShortName);
    TextLine score;
    formatLine(&score, "%d", e.Score);
    drawTextCentred(font, scoreValueCentreX, y, score.text);
}

void drawHighScores(Screen* s) {
    drawShape(menuPicture(highScoreBackground), 0, 0);
    drawShape(menuPicture(highScoreHeading), 0, 0);
    drawShape(menuPicture(highScoreNamePlate), 0, 0);
    drawShape(menuPicture(highScoreBoard), 0, 0);
    drawShape(menuPicture(highScoreColumnHeads), 0, 0);
    drawAll(&reinterpret_cast<MenuScreen*>(s)->widgets);
    lockFrame();
    // The tables of all ranges share one numbering. If a range's first table were 3, its table 1
    // would be number 4, with entries from 4 * HighScoreDepth on.
    uint32_t table = rangeFirstTable[shownRange] + shownTable;
    Font* font = gameFont(TitleFont);
    drawTextCentred(font, highScoreTitleCentreX, rangeNameY, rangeName(shownRange));
    drawTextCentred(font, highScoreTitleCentreX, tableNameY, highScoreTableNames[table]);
    for (uint32_t k = 0; k < HighScoreDepth; ++k) {
        const HighScoreEntry& e = highScores[table * HighScoreDepth + k];
        // An empty name marks an unused row. Rows start at 271 and step by 27, so the third is at
        // 325.
        if (e.Name[0]) drawEntry(e, highScoreFirstRowY + highScoreRowPitch * static_cast<int32_t>(k));
    }
}

void onDone(uint32_t event) {
    if (event == Clicked) popScreen();
}

void onPreviousTable(uint32_t event) {
    if (event != Clicked) return;
    // Zero is tested first because the number is unsigned and would wrap to a huge value if
    // decremented.
    shownTable = shownTable == 0 ? tableCount() - 1 : shownTable - 1;
    playSound(HighScorePageSound);
}

void onNextTable(uint32_t event) {
    if (event != Clicked) return;
    shownTable = shownTable + 1 >= tableCount() ? 0 : shownTable + 1;
    playSound(HighScorePageSound);
}

void closeHighScores(Screen* s) {
    standardMenuClose(s);
    loopNextSound = 1;
    selectSong(songBefore);
}

}  // namespace

void openHighScores() {
    auto* m = newMenuScreen<MenuScreen>(drawHighScores, standardMenuUpdate, closeHighScores);
    if (!m) return;
    shownRange = currentPlayer.LastRange < RangeCount ? currentPlayer.LastRange : Plinking;
    shownTable = currentPlayer.LastGame;
    // Plinking's games 0 and 1 both show table 0, and game 2 shows table 1.
    if (shownRange == Plinking && shownTable > 0) --shownTable;
    // Games that differ by a multiple of ScenesPerLevel share a table.
    if (shownRange == Simulator) shownTable %= ScenesPerLevel;
    // A game without a table of its own shows the range's first.
    if (shownTable >= tableCount()) shownTable = 0;
    // Must come before selectSong, or closing would bring back the high-score song.
    songBefore = currentSong();
    addPictureButton(&m->widgets, 24, 24, 25, 'Q', onDone);
    addLayoutButton(&m->widgets, previousTableButton, 0, onPreviousTable);
    addLayoutButton(&m->widgets, nextTableButton, 0, onNextTable);
    flushInput();
    pushScreen(&m->head, 0);
    loopNextSound = 1;
    selectSong(HighScoreSong);
}
