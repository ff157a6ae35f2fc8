/*
 * Checks the rules for the player roster and the high-score tables, and how both survive a trip
 * through the configuration file. The tests work on shared globals: roster, highScores and
 * currentPlayer. They fill these directly or from a written file, call the game's functions, then
 * look at the globals and the saved text. A written file takes effect on reload(), and changes
 * made directly to the globals reach the file with saveConfiguration(); storeCurrentPlayer() saves
 * by itself.
 */
#include <cstring>

#include "tests/menus/config_fixture.h"

namespace {

using Players = ConfigFolder;

// The record starts zeroed and each copy stops one short of its field, so a name that is too long
// is cut but still ends in a zero. Height and weight lie within the accepted ranges, so loading
// leaves them as they are.
PlayerRecord makePlayer(const char* first, const char* last, const char* nick) {
    PlayerRecord p{};
    std::strncpy(p.FirstName, first, sizeof p.FirstName - 1);
    std::strncpy(p.LastName, last, sizeof p.LastName - 1);
    std::strncpy(p.NickName, nick, sizeof p.NickName - 1);
    p.Height = 70;
    p.Weight = 175;
    p.SimRange = 1;
    return p;
}

// Fills places from the top of one table and leaves the places after them untouched. The list must
// not be longer than HighScoreDepth, or it would run into the next table.
void fillTable(uint32_t table, std::initializer_list<std::pair<const char*, int32_t>> entries) {
    uint32_t k = 0;
    for (auto [name, score] : entries) {
        // The tables lie one after another in a single array. With five places each, table 3
        // covers entries 15 to 19.
        HighScoreEntry& e = highScores[table * HighScoreDepth + k++];
        std::strncpy(e.Name, name, sizeof e.Name - 1);
        e.Score = score;
    }
}

const HighScoreEntry& entry(uint32_t table, uint32_t k) { return highScores[table * HighScoreDepth + k]; }

TEST_F(Players, SectionsAreRenumberedFromOneWhenWrittenBack) {
    // Section numbers with gaps and values outside their ranges: players 3 and 7 must become slots
    // 0 and 1. Height 10 rises to 48, weight 999 drops to 300, gun 40 becomes 17, and SimRange 0
    // and 99 become 1 and 15.
    writeFile(crlf({"[Config]", "[PLAYER3]", "FirstName = \"ann\"", "Height = 10", "Weight = 999", "Gun = 40",
                    "Rank = 7", "SimRange = 0", "[PLAYER7]", "FirstName = \"bob\"", "LastName = \"mcDONALD\"",
                    "SimRange = 99", "PreviousScore = 1,2,3"}));
    reload();
    ASSERT_EQ(countPlayers(), 2u);
    EXPECT_STREQ(roster[0].FirstName, "Ann");
    EXPECT_EQ(roster[0].Height, 48u);
    EXPECT_EQ(roster[0].Weight, 300u);
    EXPECT_EQ(roster[0].Gun, 17u);
    EXPECT_EQ(roster[0].Rank, 0u);
    EXPECT_EQ(roster[0].SimRange, 1u);
    EXPECT_STREQ(roster[1].LastName, "Mcdonald");
    EXPECT_EQ(roster[1].SimRange, 15u);
    EXPECT_EQ(roster[1].PreviousScore[2], 0) << "a short list takes all defaults";
    ASSERT_EQ(saveConfiguration(), 1);
    std::string text = fileText();
    EXPECT_NE(text.find("[PLAYER1]\r\nFirstName = \"Ann\"\r\nLastName = \"\"\r\nNickName = \"\"\r\nRank = 0\r\n"
                        "Height = 48\r\nWeight = 300\r\nGun = 17\r\nTimePlayed = 0\r\nSimRange = 1\r\n"
                        "PreviousScore = 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
                        "[PLAYER2]\r\nFirstName = \"Bob\""),
              std::string::npos)
        << text;
    // The sections are written by slot, so the old number 3 must be gone from the file.
    EXPECT_EQ(text.find("[PLAYER3]"), std::string::npos);
}

TEST_F(Players, AFullSessionReadsBackIdentically) {
    for (int p = 0; p < 8; ++p) {
        std::string first = "shooter" + std::to_string(p);
        // The quote inside the last name tests the escaping: it is doubled in the file and must
        // come back single. Nicknames alternate between empty and set.
        PlayerRecord r = makePlayer(first.c_str(), "o\"neil", p % 2 ? "ace" : "");
        // Each player has a different score in a different place, so mixed-up players or positions
        // would show.
        r.PreviousScore[p] = -p;
        r.Gun = static_cast<uint32_t>(p);
        addPlayer(&r);
    }
    addPlayer(&roster[0]);  // a ninth player is refused
    for (uint32_t e = 0; e < HighScoreEntries; ++e) {
        std::snprintf(highScores[e].Name, sizeof highScores[e].Name, "Name %u", e);
        highScores[e].Score = static_cast<int32_t>(HighScoreEntries - e);
        highScores[e].Gun = e % 22;
    }
    ASSERT_EQ(saveConfiguration(), 1);
    std::string first = fileText();
    PlayerRecord before[RosterSize];
    std::memcpy(before, roster, sizeof roster);
    // Null text empties the roster, so what is there after reload() can only have come from the
    // file.
    applyConfigurationText(nullptr, 0);
    EXPECT_EQ(countPlayers(), 0u);
    reload();
    ASSERT_EQ(saveConfiguration(), 1);
    // Saving what was just loaded must give the same text, and the records must match in memory
    // too.
    EXPECT_EQ(fileText(), first);
    EXPECT_EQ(std::memcmp(before, roster, sizeof roster), 0);
    // The section number is hexadecimal: entry 104 is 68. Its gun is 104 % 22 = 16 and its score
    // 105 - 104 = 1.
    EXPECT_NE(first.find("[HIGH68]\r\nNickName = \"Name 104\"\r\nGun = 16\r\nHighScore = 1\r\n"), std::string::npos);
    EXPECT_NE(first.find("LastName = \"O\"\"neil\""), std::string::npos);
}

TEST_F(Players, HighScoreTableRules) {
    PlayerRecord p = makePlayer("New", "", "");
    // Table 3 is the one for Indoor game 0. Five equal scores fill it, so a new score has to push
    // one out.
    fillTable(3, {{"a", 100}, {"b", 100}, {"c", 100}, {"d", 100}, {"e", 100}});
    p.LastScore = 99;
    EXPECT_EQ(recordHighScore(Indoor, 0, &p), 0);
    p.LastScore = 100;
    EXPECT_EQ(recordHighScore(Indoor, 0, &p), 1);
    EXPECT_STREQ(entry(3, 4).Name, "New") << "an equal score displaces the fifth and stays below the others";
    EXPECT_STREQ(entry(3, 3).Name, "d");
    p.LastScore = 101;
    // Now 101 beats every entry and goes to the top, moving the others down a place.
    EXPECT_EQ(recordHighScore(Indoor, 0, &p), 1);
    EXPECT_STREQ(entry(3, 0).Name, "New");
    EXPECT_EQ(entry(3, 0).Score, 101);
    EXPECT_EQ(bestScore(Indoor, 0), 101);
    // Scores of zero or less are refused.
    for (int32_t score : {0, -5}) {
        p.LastScore = score;
        EXPECT_EQ(recordHighScore(Skeet, 0, &p), 0) << score;
    }
}

TEST_F(Players, RangeAndGameToTable) {
    struct Case {
        uint32_t range, game;
        int32_t table;
    } cases[] = {
        {Plinking, 0, -1}, {Plinking, 1, 0},  {Plinking, 3, 2},   {Plinking, 4, -1},   {Indoor, 0, 3},
        {Indoor, 2, 5},    {Indoor, 3, -1},   {Skeet, 2, 9},      {Skeet, 3, -1},      {Distance, 2, 14},
        {Simulator, 0, 16}, {Simulator, 7, 18}, {Simulator, 14, 20}, {RangeCount, 0, -1},
    };
    PlayerRecord p = makePlayer("x", "", "");
    p.LastScore = 10;
    for (const Case& c : cases) {
        EXPECT_EQ(highScoreIndex(c.range, c.game), c.table) << c.range << "/" << c.game;
        // The cases with a table each use a different one, so the score of 10 is not competing
        // with one stored by an earlier case.
        EXPECT_EQ(recordHighScore(c.range, c.game, &p), c.table >= 0 ? 1 : 0);
        EXPECT_EQ(bestScore(c.range, c.game), c.table >= 0 ? 10 : 0);
    }
}

TEST_F(Players, RanksComeFromTopThreePlacingsIgnoringCase) {
    // The two share only the nickname, in different case, so equal ranks show that the scores are
    // matched by it.
    PlayerRecord a = makePlayer("alice", "", "sharp");
    PlayerRecord b = makePlayer("bob", "", "SHARP");
    addPlayer(&a);
    addPlayer(&b);
    // 5 firsts (15 points) for "sharp" in any case: rank 3 for both who use that nickname.
    for (uint32_t t = 0; t < 5; ++t) fillTable(t, {{t % 2 ? "SHARP" : "sharp", 50}, {"other", 40}});
    recomputeRanks();
    EXPECT_EQ(roster[0].Rank, 3u);
    EXPECT_EQ(roster[1].Rank, 3u);
    // Seconds and thirds count 2 and 1: 15 + 10 + 5 = 30 and more is rank 5.
    for (uint32_t t = 5; t < 10; ++t) fillTable(t, {{"x", 9}, {"sharp", 8}});
    // The second "sharp" is in fourth place, outside the three that earn points.
    for (uint32_t t = 10; t < 15; ++t) fillTable(t, {{"x", 9}, {"y", 8}, {"sharp", 7}, {"sharp", 6}});
    recomputeRanks();
    EXPECT_EQ(roster[0].Rank, 5u);
}

TEST_F(Players, StoringTheCurrentPlayerFindsItsSlotByName) {
    PlayerRecord a = makePlayer("mcDONALD", "jones", "");
    addPlayer(&a);
    EXPECT_STREQ(roster[0].FirstName, "Mcdonald");
    // The same name in other letter case must still find slot 0, where it is stored as "Mcdonald".
    // The gun number shows whether that slot was updated.
    currentPlayer = makePlayer("MCDONALD", "JONES", "");
    currentPlayer.Gun = 9;
    storeCurrentPlayer();
    EXPECT_EQ(roster[0].Gun, 9u);
    EXPECT_NE(fileText().find("Gun = 9\r\n"), std::string::npos) << "stored players are saved";
    // Storing updates a slot that already holds the name and does not add one, so after the
    // deletion the roster must stay empty.
    deletePlayer(0);
    EXPECT_EQ(countPlayers(), 0u);
    currentPlayer.Gun = 3;
    storeCurrentPlayer();
    EXPECT_EQ(countPlayers(), 0u) << "a deleted player is not stored again";
}

}  // namespace
