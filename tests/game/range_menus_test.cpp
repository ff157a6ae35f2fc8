// The range menus in the running game: choosing a game and reading about it, the way to the
// firing line, the high-score table and the map, the menu music, and the Simulator's scene
// steps within the unlocked scenes with what each scene still needs.
#include "game/catalogue.h"
#include "graphics/shared_shapes.h"
#include "input/cursor.h"
#include "sound/music.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"
#include "tests/menus/menu_session.h"
#include "tools/replay/text_probe.h"
#include "widgets/widgets.h"

#ifdef RANZER_GAME_DIR

namespace {

// Tests fill the player record and the scene globals, open gameplay, then press keys or call
// button callbacks and read back globals, shown text and playing sounds. What a menu needs at its
// opening must be set before enter is called.
class RangeMenus : public MenuSession {
protected:
    void SetUp() override {
        MenuSession::SetUp();
        currentPlayer.SimRange = 1;
    }
    // openGameplay picks its screen from the player record, so both fields are written first.
    // SimulatorSceneIndex is not touched here; a test that depends on it sets it before the call.
    static void enter(uint32_t range, uint32_t game = 0) {
        currentPlayer.LastRange = range;
        currentPlayer.LastGame = game;
        openGameplay();
        frames(2);
    }
    // Runs a frame before it searches, so a call also moves the game on. A search result other
    // than Found counts as not shown.
    static bool shows(uint32_t font, const std::string& text) {
        frame();
        return findShownText(font, text) == TextSearch::Found;
    }
    // The Simulator menu's buttons in the order it makes them: previous and next scene.
    static void pressSceneButton(uint32_t k) {
        // The pointer is only cast here and is not read until the next line has shown that the
        // Simulator menu is on top. A failed assertion leaves this helper, not the calling test.
        auto* menu = reinterpret_cast<MenuScreen*>(topScreen());
        ASSERT_TRUE(onTop(Shown::SimulatorMenu)) << topName();
        ASSERT_GT(menu->widgets.count, k);
        // Calls the callback directly, with no pointer movement and no frame, so callers can check
        // the scene index and the sound as soon as this returns.
        reinterpret_cast<Button*>(menu->widgets.items[k])->callback(Clicked);
    }
    // Silences voices 0 to 15, so that an effect found playing afterwards was started by the step
    // being tested.
    static void stopEverySound() {
        for (uint32_t v = 0; v < 16; ++v) stopSound(VoiceNumber | v);
    }
};

TEST_F(RangeMenus, EachRangeOpensItsMenuOverItsFiringLineWithItsMusic) {
    struct Case {
        uint32_t range;
        Shown menu;
        uint32_t song;
    } cases[] = {{Indoor, Shown::RangeMenu, 1}, {Skeet, Shown::RangeMenu, 2}, {Distance, Shown::RangeMenu, 2},
                 {Simulator, Shown::SimulatorMenu, 0}};
    for (const Case& c : cases) {
        enter(c.range);
        EXPECT_TRUE(onTop(c.menu)) << "range " << c.range << ": " << topName();
        EXPECT_EQ(MenuOpen, 1u);
        EXPECT_EQ(currentSong(), c.song) << "range " << c.range;
        Shape* cursor = nullptr;
        getCursorShape(&cursor);
        EXPECT_EQ(cursor, sharedShape(4)) << "the arrow";
    }
    // Range 0 is offered by no map and has no menu.
    enter(Plinking);
    // MenuOpen was 1 after the Simulator case, so the 0 expected below shows that opening this
    // range also cleared the flag.
    EXPECT_TRUE(onTop(Shown::FiringLine)) << topName();
    EXPECT_EQ(MenuOpen, 0u);
}

TEST_F(RangeMenus, AGameKeyChoosesTheGameAndItsDescriptionShows) {
    for (uint32_t range : {Indoor, Skeet, Distance}) {
        enter(range, 7);  // a game no menu offers falls back to the first
        EXPECT_EQ(currentPlayer.LastGame, 0u) << range;
        // LastGame is 0 at this point, so the order 2, 1, 0 makes each key change the choice;
        // starting with 0 would pass even if the key did nothing.
        for (uint32_t game : {2u, 1u, 0u}) {
            stopEverySound();
            key(std::to_string(game + 1).c_str());
            frame();
            EXPECT_EQ(currentPlayer.LastGame, game) << "range " << range;
            EXPECT_TRUE(isSoundPlaying(GameChosenSound));
            const GameDescription* d = gameDescription(range, game);
            ASSERT_NE(d, nullptr);
            for (uint32_t line = 0; line < d->LineCount; ++line)
                EXPECT_TRUE(shows(8, d->Lines[line])) << "range " << range << " game " << game << ": " << d->Lines[line];
            const GameDescription* other = gameDescription(range, (game + 1) % 3);
            EXPECT_FALSE(shows(8, other->Lines[0])) << "only the chosen game is described";
        }
    }
}

TEST_F(RangeMenus, EnterLeadsToTheFiringLineAndQuittingTheRoundBringsTheMenuBackAsLeft) {
    enter(Indoor);
    key("3");
    frame();
    key("Enter");
    frames(2);
    // This must hold before Q is pressed, because Q on the menu would lead to the map instead of
    // ending a round.
    ASSERT_TRUE(onTop(Shown::FiringLine)) << topName();
    EXPECT_EQ(MenuOpen, 0u);
    EXPECT_EQ(currentSong(), 1u) << "the menu's music goes on at the firing line";
    key("Q");  // quits the firing line, whose menu comes back
    frames(2);
    ASSERT_TRUE(onTop(Shown::RangeMenu)) << topName();
    EXPECT_EQ(currentPlayer.LastGame, 2u);
    EXPECT_TRUE(shows(8, gameDescription(Indoor, 2)->Lines[0])) << "game 3 is still the chosen one";
}

TEST_F(RangeMenus, HOpensTheGamesTableAndQLeadsBackToTheMap) {
    Shape* pointerBefore = sharedShape(10);  // any picture but the arrow
    // Has to come before enter, since the menu takes note of the pointer when it opens. If this
    // were the arrow, the last check could not tell a restored pointer from the menu's own left
    // behind.
    setCursorShape(pointerBefore);
    enter(Distance, 1);
    key("H");
    frames(2);
    ASSERT_TRUE(onTop(Shown::HighScores)) << topName();
    EXPECT_TRUE(shows(6, "One-Shot, One-Hit"));
    key("Q");
    frames(2);
    EXPECT_TRUE(onTop(Shown::RangeMenu)) << "the table closes back to the menu: " << topName();
    key("Q");
    frames(2);
    EXPECT_TRUE(onTop(Shown::Map)) << topName();
    EXPECT_EQ(MenuOpen, 0u);
    Shape* cursor = nullptr;
    getCursorShape(&cursor);
    EXPECT_EQ(cursor, pointerBefore) << "the pointer the menu found comes back";
    setCursorShape(sharedShape(4));
}

TEST_F(RangeMenus, EscapeActsAsQ) {
    enter(Skeet);
    key("Escape");
    // A true result from frame would mean the program is ending, so the value is checked in the
    // frame that takes the key.
    EXPECT_FALSE(frame()) << "Escape must not end the program";
    frame();
    EXPECT_TRUE(onTop(Shown::Map)) << topName();
}

// ---- The Simulator ----

TEST_F(RangeMenus, WithOneSceneUnlockedBothStepsRefuse) {
    currentPlayer.SimRange = 0;  // a player record that never played counts as one
    // Index 6 lies beyond the single unlocked scene, so the menu must fall back to index 0, whose
    // scene number is 2 + 0 % 5 = 2.
    SimulatorSceneIndex = 6;
    enter(Simulator);
    EXPECT_EQ(currentPlayer.SimRange, 1u);
    EXPECT_EQ(SimulatorSceneIndex, 0u) << "only unlocked scenes are offered";
    EXPECT_EQ(SceneNumber, 2u);
    for (uint32_t button : {0u, 1u}) {
        stopEverySound();
        pressSceneButton(button);
        EXPECT_TRUE(isSoundPlaying(SceneRefusedSound)) << "button " << button;
        EXPECT_EQ(SimulatorSceneIndex, 0u);
    }
    EXPECT_TRUE(shows(6, "Store Front"));
    EXPECT_TRUE(shows(8, "Level #1"));
    EXPECT_TRUE(shows(8, "600 points needed to advance."));
    EXPECT_FALSE(shows(8, "Range completed."));
}

TEST_F(RangeMenus, TheStepsWalkTheUnlockedScenesAndSayWhatEachNeeds) {
    // Four unlocked scenes are indices 0 to 3. Index 2 reads as completed because the scene after
    // it is open; index 3 is the last one open, so it still states its points.
    currentPlayer.SimRange = 4;
    SimulatorSceneIndex = 2;
    enter(Simulator);
    EXPECT_EQ(SceneNumber, 4u) << "the Warehouse shows behind the menu";
    EXPECT_TRUE(shows(6, "Warehouse"));
    EXPECT_TRUE(shows(8, "Range completed."));
    stopEverySound();
    pressSceneButton(1);
    EXPECT_TRUE(isSoundPlaying(ClickSound));
    EXPECT_EQ(SimulatorSceneIndex, 3u);
    EXPECT_EQ(SceneNumber, 5u);
    EXPECT_TRUE(shows(8, "500 points needed to advance."));
    stopEverySound();
    pressSceneButton(1);
    EXPECT_TRUE(isSoundPlaying(SceneRefusedSound)) << "scene index 4 is not unlocked";
    EXPECT_EQ(SimulatorSceneIndex, 3u);
    pressSceneButton(0);
    EXPECT_EQ(SimulatorSceneIndex, 2u);
    EXPECT_EQ(SceneNumber, 4u);
}

TEST_F(RangeMenus, TheCabinWarnsAndTheLastSceneNeedsNothing) {
    // All fifteen scenes are open and index 14 is the last: 14 % 5 = 4 picks the fifth picture,
    // the cabin, and 14 / 5 = 2 puts it in the third level. With no scene after it, neither points
    // nor completion are shown.
    currentPlayer.SimRange = 15;
    SimulatorSceneIndex = 14;
    enter(Simulator);
    EXPECT_TRUE(shows(8, "Level #3"));
    EXPECT_TRUE(shows(6, "Airplane Cabin"));
    EXPECT_TRUE(shows(8, "Hitting the airplane ends the game."));
    EXPECT_FALSE(shows(8, "1900 points needed to advance."));
    EXPECT_FALSE(shows(8, "Range completed."));
    pressSceneButton(0);
    EXPECT_FALSE(shows(8, "Hitting the airplane ends the game.")) << "the City Street has no airplane";
    EXPECT_TRUE(shows(8, "Range completed."));
}

TEST_F(RangeMenus, TheSceneChosenIsTheGameOfTheFiringLineAndOfItsTable) {
    currentPlayer.SimRange = 9;
    SimulatorSceneIndex = 8;
    enter(Simulator);
    EXPECT_EQ(currentPlayer.LastGame, 0u);
    key("H");
    frames(2);
    ASSERT_TRUE(onTop(Shown::HighScores)) << topName();
    EXPECT_EQ(currentPlayer.LastGame, 8u);
    EXPECT_TRUE(shows(6, "City Street")) << "the table of the scene shown";
    key("Q");
    frames(2);
    key("Enter");
    frames(2);
    ASSERT_TRUE(onTop(Shown::FiringLine)) << topName();
    EXPECT_EQ(currentPlayer.LastGame, 8u);
    // Songs and pictures repeat every five scenes: 8 % 5 = 3 gives song 15 here and scene number 5
    // below.
    EXPECT_EQ(currentSong(), 12u + 8 % 5) << "each scene has its song";
    EXPECT_EQ(SceneNumber, 2u + 8 % 5);
    SimulatorSceneIndex = 0;
}

}  // namespace

#endif
