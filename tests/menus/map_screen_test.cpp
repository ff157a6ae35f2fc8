// The map in the running game: its hot spots, Q and Escape, the weapon button's way to the
// weapon information and back, and the typed code word.
#include <functional>

#include "game/catalogue.h"
#include "game/code_word.h"
#include "menus/layouts/map_layout.h"
#include "tests/menus/menu_session.h"

#ifdef RANZER_GAME_DIR

namespace {

// Each test starts with the map alone on the stack and already drawn. Tests that loop over cases
// empty the stack and open it again themselves, since the case before may have left another screen
// on top.
class Map : public MenuSession {
protected:
    void SetUp() override {
        MenuSession::SetUp();
        openMap();
        frames(2);
    }
    static Point centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
};

TEST_F(Map, EachSpotDoesItsOwnThing) {
    // Every case starts from Plinking, so a spot that chooses no other range shows by leaving
    // LastRange at Plinking, as spot 7 does on its way to the title menu. Where the map itself is
    // expected, the click must leave it on top.
    struct Case {
        int spot;
        Shown opens;
        uint32_t range;  // LastRange afterwards
    } cases[] = {
        {0, Shown::Map, Plinking},         {1, Shown::RangeMenu, Indoor},        {2, Shown::RangeMenu, Skeet},
        {3, Shown::RangeMenu, Distance},   {4, Shown::SimulatorMenu, Simulator}, {5, Shown::Map, Plinking},
        {6, Shown::Gallery, Plinking},     {7, Shown::TitleMenu, Plinking},
    };
    for (const Case& c : cases) {
        popAllScreens();
        currentPlayer.LastRange = Plinking;
        openMap();
        frames(2);
        Point p = centre(mapSpots[c.spot].area);
        click(p.x, p.y);
        EXPECT_TRUE(onTop(c.opens)) << "spot " << c.spot << " opened " << topName();
        EXPECT_EQ(currentPlayer.LastRange, c.range) << "spot " << c.spot;
    }
}

TEST_F(Map, ChoosingTheLastRangeAgainKeepsItsGameAndAnotherStartsAtTheFirst) {
    // Spot 2 is Skeet: with Skeet and game 2 remembered, game 2 stays. Spot 3 is Distance, so from
    // the same start the game goes back to 0. A game number kept across ranges would point into
    // another range's list.
    struct Case {
        int spot;
        uint32_t lastRange, lastGame;
        uint32_t gameAfter;
    } cases[] = {{2, Skeet, 2, 2}, {3, Skeet, 2, 0}, {1, Simulator, 4, 0}, {2, Distance, 1, 0}};
    for (const Case& c : cases) {
        popAllScreens();
        currentPlayer.LastRange = c.lastRange;
        currentPlayer.LastGame = c.lastGame;
        openMap();
        frames(2);
        Point p = centre(mapSpots[c.spot].area);
        click(p.x, p.y);
        EXPECT_EQ(currentPlayer.LastGame, c.gameAfter) << "spot " << c.spot << " after range " << c.lastRange;
    }
}

TEST_F(Map, QLeadsToTheTitleAndEscapeToTheWeapons) {
    key("Q");
    frames(2);
    EXPECT_TRUE(onTop(Shown::TitleMenu)) << topName();
    // Q has left the title menu on top, so the map is opened anew before Escape is tried.
    popAllScreens();
    openMap();
    frames(2);
    key("Escape");
    // Only one frame runs here, because its result tells whether the Escape was left over for the
    // main loop, which would end the program on it.
    EXPECT_FALSE(frame()) << "Escape must not end the program";
    EXPECT_TRUE(onTop(Shown::WeaponInfo)) << "Escape acts as G: " << topName();
}

TEST_F(Map, TheWeaponButtonItsFrameAndGOpenTheWeaponsAndBackLeadsToTheMap) {
    // The clicks run their own frames, but a key is only posted, so G needs two frames before the
    // top screen is checked. The second click lands 4 pixels above the bottom edge of the hot
    // spot, at the same x as the button.
    struct Case {
        const char* what;
        std::function<void()> input;
    } cases[] = {
        {"the weapon's button", [] { click(539, 34); }},
        {"the frame round it", [] { click(539, mapWeaponHotSpotBounds.bottom - 4); }},
        {"G", [] {
             key("G");
             frames(2);
         }},
    };
    for (const Case& c : cases) {
        popAllScreens();
        // A gun other than the fresh record's is set before the map opens, so that the last check
        // can tell whether merely looking at the weapons and going back changed it.
        currentPlayer.Gun = 5;
        openMap();
        frames(2);
        c.input();
        ASSERT_TRUE(onTop(Shown::WeaponInfo)) << c.what << " opened " << topName();
        key("Q");
        frames(2);
        EXPECT_TRUE(onTop(Shown::Map)) << c.what << ": back leads to " << topName();
        EXPECT_EQ(currentPlayer.Gun, 5u);
    }
}

TEST_F(Map, TypingTheCodeWordTogglesTheCodeMode) {
    // The mode is compared with its value before, not with a fixed one, as the set-up does not
    // itself reset it: 0 must become 1, and 1 must become 0.
    uint32_t before = codeMode;
    type("PurpleOwl");
    // All nine characters are posted at once; twelve frames leave at least one for each and a few
    // to spare.
    frames(12);
    EXPECT_EQ(codeMode, before ^ 1u);
    EXPECT_TRUE(onTop(Shown::Map)) << topName();
}

}  // namespace

#endif
