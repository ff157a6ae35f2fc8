// The credits: three full-screen movies over the title menu. The first plays through into
// the second; a key or a click during the first skips to the third, and the third ends
// the credits. The cursor hides while they run.
#include "core/frame_state.h"
#include "core/memory.h"
#include "files/resource_file.h"
#include "graphics/blitters.h"
#include "graphics/display.h"
#include "graphics/fills.h"
#include "graphics/flic_player.h"
#include "graphics/pixel_formats.h"
#include "input/cursor.h"
#include "input/keyboard_mouse.h"
#include "menus/movie_area.h"
#include "menus/screens.h"

namespace {

constexpr uint32_t GamePalette = 1;
constexpr uint32_t MovieOver = 666;  // the pseudo key of a movie that ended by itself
const char* const movies[] = {"Movies:Credits1.flc", "Movies:Credits2.flc", "Movies:Credits3.flc"};
enum Stage : uint32_t { FirstMovie, SecondMovie, LastMovie };

struct Credits {
    Screen head;
    FlicPlayer player;
    bool firstDraw;
    uint32_t stage;
};

// A movie that cannot be played counts as ended, so the credits go on to the next.
void startMovie(Credits* c, uint32_t stage) {
    c->stage = stage;
    if (openFlic(&c->player, movies[stage]) != 0 || startFlic(&c->player) != 0) c->player.finished = true;
    advanceFlic(&c->player);
}

void drawCredits(Screen* s) {
    auto* c = reinterpret_cast<Credits*>(s);
    FlicFrame* frame = currentFlicFrame(&c->player);
    if (!frame) return;
    lockFrame();
    if (pixelDepth == 8) {
        if (c->firstDraw) {
            // No old picture may show in the movie's colours.
            c->firstDraw = false;
            clearScreen(0);
            presentFrame();
            lockFrame();
        }
        setScreenPalette(0, 256, frame->palette);
        MovieArea area = movieAreaAt(0, 0, *frame);
        copyRows(0, 0, area.width, area.height, area.skip, frame->pixels);
    } else {
        paletteToPixels(pixelTable, frame->palette, pixelDepth);
        MovieArea area = movieAreaAt(0, 0, *frame);
        blitIndexed16(0, 0, area.width, area.height, area.skip, frame->pixels);
    }
}

void updateCredits(Screen* s, uint32_t) {
    auto* c = reinterpret_cast<Credits*>(s);
    uint32_t key = getKeyIfAny();
    advanceFlic(&c->player);
    if (c->player.finished) key = MovieOver;
    frameKey = KeyConsumed;
    if (key == 0 && !(clickLatch & LeftButton)) return;
    clickLatch &= ~LeftButton;
    uint32_t next = LastMovie;
    if (c->stage == FirstMovie && key == MovieOver) next = SecondMovie;
    if (c->stage == LastMovie) {
        flushInput();
        popScreen();
        return;
    }
    closeFlic(&c->player);
    startMovie(c, next);
}

void closeCredits(Screen* s) {
    closeFlic(&reinterpret_cast<Credits*>(s)->player);
    lockFrame();
    clearScreen(0);
    presentFrame();
    loadScreenPalette(&gameResources, GamePalette);
    setMousePosition(320, 400);
    showCursor();
}

}  // namespace

void openCredits() {
    auto* c = static_cast<Credits*>(allocPointerZeroed(sizeof(Credits)));
    if (!c) return;
    makeScreen(&c->head);
    c->head.draw = drawCredits;
    c->head.update = updateCredits;
    c->head.close = closeCredits;
    c->firstDraw = true;
    startMovie(c, FirstMovie);
    flushInput();
    hideCursor();
    pushScreen(&c->head, 0);
}
