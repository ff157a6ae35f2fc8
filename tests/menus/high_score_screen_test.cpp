// The high-score table in the running game: which table opens, leafing through a range's
// tables, the rows, and the music that comes back.
#include "game/catalogue.h"
#include "menus/layouts/high_score_layout.h"
#include "sound/music.h"
#include "sound/sound_effects.h"
#include "sound/song_numbers.h"
#include "tests/menus/menu_session.h"
#include "tools/replay/text_probe.h"

#ifdef RANZER_GAME_DIR

namespace {

// Any result of the search other than Found counts as not shown, so a search that cannot be
// carried out fails the expectation as well.
bool shows(uint32_t font, const std::string& text) { return findShownText(font, text) == TextSearch::Found; }

class HighScores : public MenuSession {
protected:
    // The range and game go into the current player first, because openHighScores takes no
    // argument and picks its table from them. Two frames follow so that the table is drawn before
    // its text is searched.
    static void open(uint32_t range, uint32_t game) {
        currentPlayer.LastRange = range;
        currentPlayer.LastGame = game;
        openHighScores();
        frames(2);
    }
    // Clicks the middle of a table button, then takes the pointer to the bottom right corner and
    // draws once more, so the searched frame has the pointer away from the button. It hides the
    // session's press, which takes a mouse button.
    static void press(const ButtonLayout& b) {
        click((b.bounds.left + b.bounds.right) / 2, (b.bounds.top + b.bounds.bottom) / 2);
        moveTo(639, 479);
        frame();
    }
};

TEST_F(HighScores, TheTableOfTheLastGameOpensAndTheArrowsLeafThroughTheRangesTables) {
    // The first name is expected on opening and each later one after one more click on next. Skeet
    // repeats its first name at the end to show the wrap: three tables, so the third click is back
    // at Singles Trapshoot.
    struct Case {
        uint32_t range, game;
        std::vector<const char*> tables;  // shown first, then after each next
    } cases[] = {
        {Skeet, 0, {"Singles Trapshoot", "Doubles Trapshoot", "Single Stand Skeet", "Singles Trapshoot"}},
        {Simulator, 7, {"Warehouse", "City Street", "Airplane Cabin", "Store Front", "Alleyway", "Warehouse"}},
        {Plinking, 2, {"Time Limit", "Competition Shoot", "Shoot 'Em Up"}},
        {Plinking, 0, {"Shoot 'Em Up"}},
        {Indoor, 3, {"Paper Targets"}},  // a game without a table shows the range's first
    };
    for (const Case& c : cases) {
        popAllScreens();
        open(c.range, c.game);
        EXPECT_TRUE(shows(6, rangeName(c.range))) << rangeName(c.range);
        for (size_t k = 0; k < c.tables.size(); ++k) {
            if (k > 0) press(nextTableButton);
            EXPECT_TRUE(shows(6, c.tables[k])) << rangeName(c.range) << " game " << c.game << ", page " << k;
        }
    }
    // The loop left another range's table open, so the stack is emptied and Skeet opened afresh at
    // its first table.
    popAllScreens();
    open(Skeet, 0);
    press(previousTableButton);
    EXPECT_TRUE(shows(6, "Single Stand Skeet")) << "back from the first is the last";
}

TEST_F(HighScores, RowsShowNameWeaponAndScoreEvenWithAWeaponNumberNoWeaponHas) {
    // Both sections belong to the table that Skeet's game 0 opens. Bob's gun 99 is the number
    // without a weapon: only his name and his score, minus sign included, are expected.
    useConfig(
        "[HIGH23]\r\nNickName = \"Ann\"\r\nGun = 17\r\nHighScore = 420\r\n"
        "[HIGH24]\r\nNickName = \"Bob\"\r\nGun = 99\r\nHighScore = -5\r\n");
    open(Skeet, 0);
    EXPECT_TRUE(shows(8, "Ann"));
    EXPECT_TRUE(shows(8, weaponAt(17)->ShortName));
    EXPECT_TRUE(shows(8, "420"));
    EXPECT_TRUE(shows(8, "Bob"));
    EXPECT_TRUE(shows(8, "-5"));
}

TEST_F(HighScores, TheMusicThatPlayedBeforeComesBack) {
    loopNextSound = 1;
    selectSong(MapSong);
    open(Indoor, 0);
    EXPECT_EQ(currentSong(), HighScoreSong);
    key("Escape");
    // A false result means the screen took the Escape; left over, it would have ended the program.
    EXPECT_FALSE(frame());
    EXPECT_EQ(currentSong(), MapSong);
    EXPECT_EQ(topScreen(), nullptr) << "the table was alone on the stack";
}

}  // namespace

#endif
