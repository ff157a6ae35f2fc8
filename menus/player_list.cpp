// The player list: choose a profile to play, or in delete mode remove profiles. The roster
// is saved when the list closes after a deletion.
#include "core/frame_state.h"
#include "graphics/fonts.h"
#include "graphics/shapes.h"
#include "input/key_codes.h"
#include "input/keyboard_mouse.h"
#include "menus/configuration.h"
#include "menus/layouts/player_list_layout.h"
#include "menus/menu_pictures.h"
#include "menus/players.h"
#include "menus/screens.h"
#include "menus/text_line.h"
#include "platform/platform.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

namespace {

constexpr uint32_t NameFont = 9, NoticeFont = 8;

bool deleteMode = false;
// Set by a deletion and read by closePlayerList, so closing an unchanged list writes nothing.
bool rosterChanged = false;

void drawRow(uint32_t i, const PlayerRecord& p) {
    int32_t rowY = static_cast<int32_t>(i) * playerListRowPitch;
    TextLine line;
    if (p.NickName[0])
        formatLine(&line, "%s \"%s\" %s", p.FirstName, p.NickName, p.LastName);
    else
        formatLine(&line, "%s %s", p.FirstName, p.LastName);
    {
        // The inner block ends the clip's lifetime before the insignia is drawn.
        ClipRight clip(playerListNameClipRight);
        drawTextAt(gameFont(NameFont), playerListNameAt.x, playerListNameAt.y + rowY, line.text);
    }
    // The rank is added to the first insignia's picture number, so one outside the range would
    // select some other picture. The picture has its own screen position; only the row offset is
    // passed.
    if (p.Rank < rankCount) drawShape(menuPicture(playerListRankInsignia + static_cast<int>(p.Rank)), 0, rowY);
}

void drawPlayerList(Screen* s) {
    drawShape(menuPicture(playerListBackground), 0, 0);
    drawShape(menuPicture(playerListBoxPicture), 0, 0);
    drawAll(&reinterpret_cast<MenuScreen*>(s)->widgets);
    lockFrame();
    // Row i is roster slot i, which lets actOnRow use a clicked row directly as a roster index. An
    // empty first name marks a free slot.
    for (uint32_t i = 0; i < RosterSize; ++i)
        if (roster[i].FirstName[0]) drawRow(i, roster[i]);
    if (deleteMode) {
        Font* font = gameFont(NoticeFont);
        drawTextCentred(font, deleteNoticeCentreX, deleteNoticeFirstY, "DELETE mode!");
        drawTextCentred(font, deleteNoticeCentreX, deleteNoticeSecondY, "Press DELETE to disable");
    }
}

void toggleDeleteMode() {
    deleteMode = !deleteMode;
    playSound(ClickSound);
}

void onDeleteMode(uint32_t event) {
    if (event == Clicked) toggleDeleteMode();
}

void onBack(uint32_t event) {
    if (event != Clicked) return;
    popScreen();
    playSound(ClickSound);
}

// The row of the list box under the pointer, or -1.
int32_t rowAt(int32_t x, int32_t y) {
    // If the box picture is missing its bounds are empty, so no point hits a row. The right and
    // bottom edges are outside. With a top of 100 and a pitch of 20, y = 145 gives row 2. The
    // result may lie past the roster; actOnRow rejects that.
    Rect box;
    getShapeBounds(menuPicture(playerListBoxPicture), &box);
    if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return -1;
    return (y - box.top) / playerListRowPitch;
}

// True when the chosen player left the list for the weapons.
bool actOnRow(int32_t row) {
    if (row < 0 || row >= static_cast<int32_t>(RosterSize) || !roster[row].FirstName[0]) return false;
    if (deleteMode) {
        playSound(PlayerDeletedSound);
        // Later players move up one slot, so the same row then shows the next player.
        deletePlayer(static_cast<uint32_t>(row));
        rosterChanged = true;
        return false;
    }
    // This is a copy: later changes to currentPlayer reach the roster only through
    // storeCurrentPlayer.
    currentPlayer = roster[row];
    popScreen();
    openWeaponInformation(FromPlayerScreens);
    return true;
}

void updatePlayerList(Screen* s, uint32_t depth) {
    frameKey = KeyConsumed;
    if (depth != 0) return;
    uint32_t key = getKeyIfAny();
    if (key == platform::EscapeCharacter) key = 'Q';
    // The Delete key only leaves the mode; entering it takes the button or its D key.
    if (deleteMode && key == DeleteCode) toggleDeleteMode();
    int32_t x = 0, y = 0;
    readMousePosition(&x, &y);
    if (clickLatch & LeftButton) {
        // The latch is cleared before acting, so one click cannot delete another player on the
        // next update.
        clickLatch &= ~LeftButton;
        // After a choice this screen has been popped, so its widgets must get no more input.
        if (actOnRow(rowAt(x, y))) return;
    }
    dispatchInput(&reinterpret_cast<MenuScreen*>(s)->widgets, x, y, readMouseButtons(), key);
}

void closePlayerList(Screen* s) {
    standardMenuClose(s);
    if (rosterChanged) saveConfiguration();
}

}  // namespace

void openPlayerList() {
    loadConfiguration();
    auto* m = newMenuScreen<MenuScreen>(drawPlayerList, updatePlayerList, closePlayerList);
    if (!m) return;
    addPictureButton(&m->widgets, 26, 26, 27, 'D', onDeleteMode);
    addPictureButton(&m->widgets, 18, 18, 19, 'Q', onBack);
    // Both flags outlive the screen and would otherwise keep their values from the last opening.
    deleteMode = false;
    rosterChanged = false;
    // The click that opened the list must not also choose the row under the pointer.
    flushInput();
    pushScreen(&m->head, 1);
    playSound(ClickSound);
}
