#include "tools/monkey/monkey_hands.h"

#include <cstring>
#include <iterator>

#include "game/layouts/panel_layout.h"
#include "game/layouts/range_menu_layout.h"
#include "menus/layouts/map_layout.h"
#include "menus/layouts/player_list_layout.h"
#include "menus/layouts/title_layout.h"
#include "platform/headless/harness.h"
#include "platform/platform.h"
#include "tools/replay/posted_input.h"

namespace {

// The game's hot keys, typed far more often than the rest of the keyboard.
constexpr const char* hotKeys[] = {"S", "N", "O", "C", "Q", "H", "D", "1", "2", "3", "Enter", "Space",
                                   "Tab", "Backspace", "Up", "Down", "Left", "Right", "PageUp", "PageDown"};
constexpr const char* anyKeys[] = {"Y",
    "A", "B", "E", "F", "G", "I", "J", "K", "L", "M", "P", "R", "T", "U", "V", "W", "X", "Z", "4", "5", "6", "7", "8",
    "9", "0", "Minus", "Equals", "Comma", "Period", "Slash", "Shift", "Ctrl", "Alt", "Home", "End", "Insert",
    "Delete", "F1", "F5", "F10", "F12", "Pause", "CapsLock", "KeypadEnter"};

// Where the screens keep their buttons: the title menu, the quit question, the map's spots,
// the range menus' game buttons and scene steppers, the firing line's lower band.
std::vector<Rect> hotSpots() {
    std::vector<Rect> spots;
    for (const TitleButtonLayout& b : titleMenuButtons) spots.push_back(b.bounds);
    for (const TitleButtonLayout& b : quitButtons) spots.push_back(b.bounds);
    for (const MapSpot& s : mapSpots) spots.push_back(s.area);
    spots.push_back(mapWeaponButtonBounds);
    for (const Rect& r : indoorMenuArt.gameButtons) spots.push_back(r);
    for (const Rect& r : skeetMenuArt.gameButtons) spots.push_back(r);
    spots.push_back(rangeMenuRailBounds);
    spots.push_back(previousSceneBounds);
    spots.push_back(nextSceneBounds);
    for (const Rect& r : {nearerStepperBounds, fartherStepperBounds, chooseTargetBounds, indoorQuitBounds,
                          outdoorQuitBounds, startBounds})
        spots.push_back(r);
    // The forms' buttons along the bottom of the screen.
    spots.push_back(Rect{0, 410, 640, 480});
    return spots;
}

const std::vector<Rect>& spots() {
    static const std::vector<Rect> all = hotSpots();
    return all;
}

// The way onwards from a screen towards the ranges, taken now and then, so that a random
// walk reaches the firing lines within a short run as well as a long one.
struct Onwards {
    const char* screen;  // the name of the function that draws it
    const char* key;     // pressed, or null
    Rect place;          // clicked when there is no key
};
const Onwards onwards[] = {
    {"drawTitleMenu", "S", {}},
    {"drawPlayerList", nullptr, {playerListBox.left, playerListBox.top, playerListBox.right, playerListBox.top + playerListRowPitch}},
    {"drawPlayerForm", nullptr, {516, 432, 556, 464}},  // OK, once a name is typed
    {"drawWeaponInfo", "C", {}},
    {"drawMap", nullptr, mapSpots[1].area},
    {"drawMap", nullptr, mapSpots[2].area},
    {"drawMap", nullptr, mapSpots[3].area},
    {"drawMap", nullptr, mapSpots[4].area},
    {"drawGameMenu", "Enter", {}},
    {"drawSimulatorMenu", "Enter", {}},
    {"drawGameplay", nullptr, startBounds},
};

}  // namespace

MonkeyHands::MonkeyHands(uint64_t seed) : random_(seed) {}

void MonkeyHands::key(const char* name, bool down, bool up) {
    ReplayKey k;
    if (!findReplayKey(name, &k)) return;
    if (down) postKey(k, true);
    if (up) postKey(k, false);
}

void MonkeyHands::move(int x, int y) {
    x_ = x < 0 ? 0 : x > 639 ? 639 : x;
    y_ = y < 0 ? 0 : y > 479 ? 479 : y;
    platform::postMessage(platform::WM_MOUSEMOVE, buttons_, platform::pointParam(x_, y_));
}

// The button goes down here; play() lets it go a frame or more later.
void MonkeyHands::click(int x, int y) {
    move(x, y);
    uint32_t bit = random_() % 8 == 0 ? 2 : 1;
    if (buttons_ & bit) return;
    buttons_ |= bit;
    platform::postMessage(mouseButtonMessage(bit, true), buttons_, platform::pointParam(x_, y_));
    heldFrames_ = 1 + static_cast<uint32_t>(random_() % 4 == 0 ? random_() % 90 : 0);
}

void MonkeyHands::pressEscape() { key("Escape", true, true); }

void MonkeyHands::letGo() {
    for (uint32_t bit : {1u, 2u, 4u}) {
        if (!(buttons_ & bit)) continue;
        buttons_ &= ~bit;
        platform::postMessage(mouseButtonMessage(bit, false), buttons_, platform::pointParam(x_, y_));
    }
}

void MonkeyHands::play(const std::string& screen) {
    if (heldFrames_ && --heldFrames_ == 0) letGo();
    // About six things a second, one in four of them onwards.
    if (random_() % 10 != 0) return;
    if (random_() % 4 != 0 || !goOnwards(screen)) act();
}

bool MonkeyHands::goOnwards(const std::string& screen) {
    std::vector<const Onwards*> ways;
    for (const Onwards& o : onwards)
        if (screen == o.screen) ways.push_back(&o);
    if (ways.empty()) return false;
    const Onwards& way = *ways[random_() % ways.size()];
    if (way.key) {
        key(way.key, true, true);
        return true;
    }
    const Rect& r = way.place;
    click(r.left + static_cast<int>(random_() % static_cast<uint64_t>(r.width())),
          r.top + static_cast<int>(random_() % static_cast<uint64_t>(r.height())));
    return true;
}

void MonkeyHands::act() {
    auto below = [&](uint64_t n) { return static_cast<int>(random_() % n); };
    int choice = below(100);
    if (choice < 30) {
        // Aiming and pointing: a short stroke, or a jump.
        if (below(4)) move(x_ + below(81) - 40, y_ + below(61) - 30);
        else move(below(640), below(480));
    } else if (choice < 55) {
        const Rect& r = spots()[static_cast<size_t>(below(spots().size()))];
        click(r.left + below(static_cast<uint64_t>(r.right - r.left)), r.top + below(static_cast<uint64_t>(r.bottom - r.top)));
    } else if (choice < 65) {
        click(below(640), below(480));
    } else if (choice < 85) {
        key(hotKeys[below(std::size(hotKeys))], true, true);
    } else if (choice < 93) {
        key(anyKeys[below(std::size(anyKeys))], true, true);
    } else if (choice < 98) {
        // A name typed into whatever field has the caret.
        for (int n = 1 + below(6); n > 0; --n) platform::postMessage(platform::WM_CHAR, 'a' + below(26), 1);
    } else {
        headless::setForeground(false);
    }
}
