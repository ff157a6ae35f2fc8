// Player creation, the player list and the title menu's way to them, in the running game.
#include <cstring>
#include <vector>

#include "menus/layouts/player_creation_layout.h"
#include "menus/layouts/player_list_layout.h"
#include "menus/layouts/title_layout.h"
#include "tests/menus/menu_session.h"
#include "tools/replay/text_probe.h"
#include "widgets/shared_button_layout.h"

#ifdef RANZER_GAME_DIR

namespace {

// A Target.Cfg holding these first names (last name "Shot"), in slot order.
std::string rosterConfig(const std::vector<std::string>& names) {
    // Sections count from 1 while the vector counts from 0: the second name goes under [PLAYER2].
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += "[PLAYER" + std::to_string(i + 1) + "]\r\nFirstName = \"" + names[i] + "\"\r\nLastName = \"Shot\"\r\n";
    return text;
}

// An empty first name marks a free slot, which is skipped.
std::vector<std::string> rosterNames() {
    std::vector<std::string> names;
    for (const PlayerRecord& p : roster)
        if (p.FirstName[0]) names.push_back(p.FirstName);
    return names;
}

Point centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
// Rows count from 0. Half a pitch is added to land in the middle of the row, clear of its
// neighbours.
Point rowCentre(int row) { return {300, playerListBox.top + playerListRowPitch * row + playerListRowPitch / 2}; }

// Any result of the search other than Found counts as not shown.
bool shows(uint32_t font, const std::string& text) {
    return findShownText(font, text) == TextSearch::Found;
}

class PlayerCreation : public MenuSession {
protected:
    void SetUp() override {
        MenuSession::SetUp();
        // The title background goes beneath the creation screen, so there is a title menu to come
        // back to on Escape.
        openTitleBackground();
        openPlayerCreation();
        frame();
    }
    static void ok() {
        Point p = centre(sharedButtonBox(22));
        click(p.x, p.y);
    }
    static Rect sharedButtonBox(int picture) {
        // The button is identified by the number of its normal picture. If none matches, the empty
        // rectangle comes back and the click of ok() would land at the corner 0, 0.
        for (const SharedButtonLayout& b : sharedButtons)
            if (b.normal == picture) return b.bounds;
        return {};
    }
    // Holds a stepper down for that many frames, then lets go.
    static void hold(const ButtonLayout& stepper, int frameCount) {
        Point p = centre(stepper.bounds);
        moveTo(p.x, p.y);
        press(LeftButton);
        frames(frameCount);
        release(LeftButton);
        // The release is given time to be seen, so that a following hold counts as a new press.
        frames(2);
    }
};

TEST_F(PlayerCreation, TypedNamesFillTheFocusedFieldUpToItsLength) {
    // The focus goes from first name to last name with Tab, to nickname with Enter, and back to
    // first name with Tab. The first name keeps "Annabelleliz"; "!" at its start then pushes out
    // the z.
    type("Annabellelizz");  // thirteen letters: the first name holds twelve
    key("Tab");
    type("mcDONALD");
    key("Enter");  // Return moves on and never presses OK
    type("Sure Shot");
    key("Tab");
    key("Home");
    type("!");  // inserted into a full field, it pushes the last letter out
    frame();
    EXPECT_TRUE(onTop(Shown::PlayerCreation)) << topName();
    // The pointer is parked in the corner, off the fields, before the shown text is searched.
    moveTo(639, 479);
    frame();
    EXPECT_TRUE(shows(6, "!Annabelleli")) << "Tab from the nickname returns to the first name";
    EXPECT_TRUE(shows(6, "mcDONALD"));
    EXPECT_TRUE(shows(6, "Sure Shot"));
    ok();
    EXPECT_TRUE(onTop(Shown::WeaponInfo)) << topName();
    // The fields show the names as typed; the case changes on the way to the roster. Here the
    // first character is "!", so no letter ends up as a capital, while "mcDONALD" becomes
    // "Mcdonald".
    EXPECT_EQ(rosterNames(), std::vector<std::string>{"!annabelleli"}) << "stored lower case but the first letter";
    EXPECT_STREQ(roster[0].LastName, "Mcdonald");
    EXPECT_STREQ(roster[0].NickName, "Sure shot");
    std::string saved = configText();
    EXPECT_NE(saved.find("[PLAYER1]\r\nFirstName = \"!annabelleli\"\r\nLastName = \"Mcdonald\"\r\n"), std::string::npos)
        << saved;
}

TEST_F(PlayerCreation, AClickOnAFieldOrItsBoxGivesItTheKeyboard) {
    struct Case {
        Point at;
        const char* typed;
        int field;
    } cases[] = {
        {{playerNameFields[2].box.left + 3, playerNameFields[2].box.top + 2}, "n", 2},  // the box's edge
        {{playerNameFields[1].x + 1, playerNameFields[1].y + 5}, "l", 1},               // the text
        {{620, playerNameFields[0].y + 5}, "f", 0},  // the text's row, right of the box
    };
    // The fields are visited last to first, so each click has to move the focus. A click that
    // failed would put its letter into the wrong field and spoil two of the names checked below.
    for (const Case& c : cases) {
        click(c.at.x, c.at.y);
        type(c.typed);
        frame();
    }
    ok();
    EXPECT_STREQ(currentPlayer.FirstName, "f");
    EXPECT_STREQ(currentPlayer.LastName, "l");
    EXPECT_STREQ(currentPlayer.NickName, "n");
}

TEST_F(PlayerCreation, SteppersMoveOnceAClickAndRepeatWhileHeldWithinTheirBounds) {
    // The weight starts at 175, so one step makes 176. The long hold after it takes four steps
    // down, to 172.
    hold(weightUpStepper, 1);
    EXPECT_EQ(currentPlayer.Weight, 176u) << "a click moves it once";
    // At the press, after 30 ticks, then every 15: 0, 30, 45 and 60 within 66 ticks.
    hold(weightDownStepper, 66);
    EXPECT_EQ(currentPlayer.Weight, 172u);
    // Set one below the upper bound. Holding for 90 frames offers steps at 0, 30, 45, 60 and 75,
    // so all after the first must be refused.
    currentPlayer.Height = 83;
    hold(heightUpStepper, 90);
    EXPECT_EQ(currentPlayer.Height, 84u) << "84 at once, and no further";
    moveTo(639, 479);
    frame();
    EXPECT_TRUE(shows(6, "7'0\"")) << "84 inches show as 7 feet 0 inches";
    // The same at the lower end: 49 is one above the bound of 48.
    currentPlayer.Height = 49;
    hold(heightDownStepper, 90);
    EXPECT_EQ(currentPlayer.Height, 48u);
}

TEST_F(PlayerCreation, AnEmptyFirstNameAddsNobodyButGoesOnToTheWeapons) {
    // OK with nothing typed is not blocked; the screen moves on, but the roster stays empty.
    ok();
    EXPECT_TRUE(onTop(Shown::WeaponInfo)) << topName();
    EXPECT_EQ(countPlayers(), 0u);
}

TEST_F(PlayerCreation, EscapeCancelsAndTheTitleMenuComesBack) {
    type("Ann");
    key("Escape");
    // A true result from frame() would mean the program is to end, so Escape must be used up by
    // this screen. The second frame lets the title menu come back on top.
    EXPECT_FALSE(frame()) << "Escape must not end the program";
    frame();
    EXPECT_TRUE(onTop(Shown::TitleMenu)) << topName();
    EXPECT_EQ(countPlayers(), 0u);
    EXPECT_FALSE(configSaved());
}

class PlayerList : public MenuSession {
protected:
    void SetUp() override {
        MenuSession::SetUp();
        // The roster must be loaded before the list opens. Four players fill rows 0 to 3, so rows
        // 5 and 6 serve the tests as empty ones.
        useConfig(rosterConfig({"Ann", "Bob", "Cy", "Dee"}));
        openTitleBackground();
        openPlayerList();
        frame();
    }
};

TEST_F(PlayerList, ARowChoosesItsPlayerForTheWeapons) {
    // Rows count from 0, so row 1 is the second player, Bob.
    Point p = rowCentre(1);
    click(p.x, p.y);
    EXPECT_TRUE(onTop(Shown::WeaponInfo)) << topName();
    EXPECT_STREQ(currentPlayer.FirstName, "Bob");
    EXPECT_FALSE(configSaved()) << "choosing alone saves nothing";
}

TEST_F(PlayerList, DeleteModeRemovesClickedRowsAndClosingSaves) {
    key("D");
    frame();
    moveTo(639, 479);
    frame();
    EXPECT_TRUE(shows(8, "DELETE mode!"));
    // Row 2 is Cy. Removing him closes the gap, so Dee moves from the fourth slot to the third.
    Point third = rowCentre(2);
    click(third.x, third.y);
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Ann", "Bob", "Dee"})) << "the fourth moves up";
    Point empty = rowCentre(5);
    click(empty.x, empty.y);
    EXPECT_EQ(rosterNames().size(), 3u) << "an empty row does nothing";
    EXPECT_FALSE(configSaved()) << "saved when the list closes";
    key("Q");
    frame();
    std::string saved = configText();
    // Searched with its quotes, so that only a whole name can match.
    EXPECT_EQ(saved.find("\"Cy\""), std::string::npos) << saved;
    // The sections follow the new slots: Dee, loaded from [PLAYER4], is saved as [PLAYER3].
    EXPECT_NE(saved.find("[PLAYER3]\r\nFirstName = \"Dee\""), std::string::npos) << saved;
}

TEST_F(PlayerList, TheDeleteKeyEndsDeleteModeAndEmptyRowsDoNothing) {
    key("D");
    frame();
    key("Delete");
    frame();
    Point empty = rowCentre(6);
    click(empty.x, empty.y);
    EXPECT_TRUE(onTop(Shown::PlayerList)) << topName();
    Point first = rowCentre(0);
    click(first.x, first.y);
    EXPECT_TRUE(onTop(Shown::WeaponInfo)) << "chosen, not deleted: " << topName();
    // The click after the mode ended must have chosen Ann and left all four players in place.
    EXPECT_EQ(rosterNames().size(), 4u);
}

// Opens nothing by itself, because each test has to load its roster before the title menu appears.
class TitleMenu : public MenuSession {};

TEST_F(TitleMenu, StartAndNewPlayerPickTheScreenTheRosterAllows) {
    struct Case {
        size_t players;
        const char* key;
        Shown opens;
    } cases[] = {
        {0, "S", Shown::PlayerCreation}, {0, "N", Shown::PlayerCreation}, {3, "S", Shown::PlayerList},
        {3, "N", Shown::PlayerCreation}, {8, "S", Shown::PlayerList},     {8, "N", Shown::PlayerList},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        // The names are single letters, A to H for a full roster. Each must be non-empty, or its
        // slot would count as free.
        for (size_t k = 0; k < c.players; ++k) names.push_back(std::string(1, static_cast<char>('A' + k)));
        useConfig(rosterConfig(names));
        // Clears the screens the previous case opened, so that the key reaches a fresh title menu.
        popAllScreens();
        openTitleBackground();
        frame();
        key(c.key);
        frames(2);
        EXPECT_TRUE(onTop(c.opens)) << c.key << " with " << c.players << " players opened " << topName();
    }
}

// The Start button lies over the list's rows: the click on it must not also pick a row.
TEST_F(TitleMenu, TheClickThatOpensTheListChoosesNoOne) {
    useConfig(rosterConfig({"Ann", "Bob", "Cy", "Dee"}));
    openTitleBackground();
    frames(2);
    Point start{titleMenuButtons[0].bounds.left + 10, (titleMenuButtons[0].bounds.top + titleMenuButtons[0].bounds.bottom) / 2};
    // Without the overlap the click could not reach a row at all, and the test would pass without
    // proving anything.
    ASSERT_TRUE(playerListBox.contains(start.x, start.y)) << "the case needs the button over a row";
    click(start.x, start.y);
    // Several frames pass, so that a click carried over to the list would have time to pick a row
    // and open the weapons.
    frames(3);
    EXPECT_TRUE(onTop(Shown::PlayerList)) << topName();
}

}  // namespace

#endif
