// Until the firing line exists, choosing a range on the map shows this plain screen, which
// says the range is coming and leads back to the map on any key or click.
#include "core/frame_state.h"
#include "core/memory.h"
#include "core/screen_stack.h"
#include "game/catalogue.h"
#include "game/gameplay.h"
#include "graphics/display.h"
#include "graphics/fills.h"
#include "graphics/fonts.h"
#include "input/keyboard_mouse.h"
#include "menus/players.h"
#include "menus/screens.h"

namespace {

void drawStandIn(Screen*) {
    lockFrame();
    clearScreen(0);
    const char* name = rangeName(currentPlayer.LastRange);
    drawTextCentred(gameFont(9), 320, 200, name ? name : "");
    drawTextCentred(gameFont(8), 320, 240, "This range is coming soon.");
    drawTextCentred(gameFont(8), 320, 260, "Press any key or click to go back to the map.");
}

void updateStandIn(Screen*, uint32_t depth) {
    frameKey = KeyConsumed;
    if (depth != 0) return;
    bool clicked = clickLatch & LeftButton;
    clickLatch &= ~LeftButton;
    if (getKeyIfAny() != 0 || clicked) openMap();
}

}  // namespace

void openGameplay() {
    popAllScreens();
    auto* s = static_cast<Screen*>(allocPointerZeroed(sizeof(Screen)));
    if (!s) return;
    makeScreen(s);
    s->draw = drawStandIn;
    s->update = updateStandIn;
    flushInput();
    replaceScreen(s);
}
