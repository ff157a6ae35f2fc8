// What counts as a whole Target.Cfg for the hard-play tools: the game's own texts are, and
// every text cut short or bent out of the game's form is not.
#include <gtest/gtest.h>

#include <string>

#include "tools/config_check/saved_config.h"

namespace {

// Puts a carriage return before each line feed, so the texts below can be written with plain \n
// and still have the line ends the check demands.
std::string crlf(const std::string& lines) {
    std::string out;
    for (char c : lines) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// These constants are built when the program starts, in the order they stand, so the pieces must
// come before whole, which joins them.
const std::string options = crlf(
    "[Config]\nSoundVolume = 255\nMusicVolume = 128\nTriggerEvent = 257\nSwitchAimEvent = 57\nReloadEvent = 258\n"
    "FireRateEvent = 33\nBreathEvent = 48\nDropoffMode = 0\nLowResolutionMode = 1\n");
// An empty nickname and a negative score are part of a valid section.
const std::string player = crlf(
    "[PLAYER1]\nFirstName = \"Ann\"\nLastName = \"Oakley\"\nNickName = \"\"\nRank = 2\nHeight = 74\nWeight = 175\n"
    "Gun = 1\nTimePlayed = 1234\nSimRange = 1\nPreviousScore = 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0,0,0,0,0,0,0,0,-7\n");
const std::string highScore = crlf("[HIGH0A]\nNickName = \"Sure shot\"\nGun = 1\nHighScore = 96\n");
const std::string whole = options + player + highScore;

TEST(SavedConfig, TheGamesOwnTextsAreWhole) {
    // Players and high scores may be absent, but the options are in each valid text.
    for (const std::string& text : {options, options + player, whole}) EXPECT_EQ(savedConfigFault(text), "") << text;
}

// A save cut anywhere but between two sections leaves an incomplete file.
TEST(SavedConfig, EveryCutInsideASectionIsFound) {
    // Starts at 0, so an empty text counts as cut, and stops one byte short of the whole. Cuts
    // between a carriage return and its line feed are among those tried.
    for (size_t length = 0; length < whole.size(); ++length) {
        // At these two lengths the rest is itself a valid file, options alone or options with a
        // player, so no fault can be found.
        bool sectionEnd = length == options.size() || length == options.size() + player.size();
        EXPECT_EQ(savedConfigFault(whole.substr(0, length)).empty(), sectionEnd) << "cut after " << length << " bytes";
    }
}

TEST(SavedConfig, TextsOutOfTheGamesFormAreNotWhole) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Most cases join valid pieces with one bent one. Only the presence of a fault is checked, not
    // its wording.
    const Case cases[] = {
        {"line feeds alone", "[Config]\nSoundVolume = 255\n"},
        {"players before the options", player + options},
        {"a second [Config]", options + options},
        {"an option missing", crlf("[Config]\nSoundVolume = 255\n") + player},
        {"a line too many", options + crlf("Extra = 1\n")},
        {"a name without quotes", options + crlf("[PLAYER1]\nFirstName = Ann\n")},
        {"a score that is no number", options + crlf("[HIGH00]\nNickName = \"x\"\nGun = 1\nHighScore = 9x\n")},
        {"a section the game never writes", options + crlf("[PLAYER9]\n")},
        {"zero bytes in place of text", std::string(200, '\0')},
    };
    for (const Case& c : cases) EXPECT_NE(savedConfigFault(c.text), "") << c.what;
}

}  // namespace
