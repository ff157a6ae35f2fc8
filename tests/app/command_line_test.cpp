/*
 * Checks the command line parser by running a table of argument lists through parseCommandLine and
 * comparing the fields that matter for the resulting action. A second test looks for the option
 * names in the help text and for the program name at the start of the version text. No game is
 * started and no folder is opened by the tests themselves.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// The start mode and data folder of a Refuse row are not compared, and neither is the error of an
// accepted row.
struct Case {
    std::vector<std::string> arguments;
    Action action;
    StartMode startMode;
    std::string dataFolder;
    std::string error;
};

TEST(CommandLine, EachOptionAndEachRefusal) {
    // The rows also fix how options combine: the later of --window and --fullscreen wins, --data
    // takes the next argument even when it looks like an option, help beats version in either
    // order, and an unknown option after --help is still refused.
    const Case cases[] = {
        {{}, Action::Play, StartMode::Saved, "", ""},
        {{"--window"}, Action::Play, StartMode::Window, "", ""},
        {{"--fullscreen"}, Action::Play, StartMode::FullScreen, "", ""},
        {{"--window", "--fullscreen"}, Action::Play, StartMode::FullScreen, "", ""},
        {{"--fullscreen", "--window"}, Action::Play, StartMode::Window, "", ""},
        {{"--data", "/opt/game"}, Action::Play, StartMode::Saved, "/opt/game", ""},
        {{"--data=/opt/game", "--window"}, Action::Play, StartMode::Window, "/opt/game", ""},
        {{"--data", "--window"}, Action::Play, StartMode::Saved, "--window", ""},
        {{"--help"}, Action::Help, StartMode::Saved, "", ""},
        {{"-h"}, Action::Help, StartMode::Saved, "", ""},
        {{"--version"}, Action::Version, StartMode::Saved, "", ""},
        {{"--version", "--help"}, Action::Help, StartMode::Saved, "", ""},
        {{"--help", "--version"}, Action::Help, StartMode::Saved, "", ""},
        {{"--data"}, Action::Refuse, StartMode::Saved, "", "option '--data' needs a folder"},
        {{"--data="}, Action::Refuse, StartMode::Saved, "", "option '--data' needs a folder"},
        {{"--windowed"}, Action::Refuse, StartMode::Saved, "", "unknown option '--windowed'"},
        {{"-w"}, Action::Refuse, StartMode::Saved, "", "unknown option '-w'"},
        {{"--help", "--bogus"}, Action::Refuse, StartMode::Saved, "", "unknown option '--bogus'"},
        {{"game.cfg"}, Action::Refuse, StartMode::Saved, "", "unexpected argument 'game.cfg'"},
        {{"-"}, Action::Refuse, StartMode::Saved, "", "unexpected argument '-'"},
    };
    for (const Case& c : cases) {
        // The joined arguments label a failure, since all rows share the same expectations.
        std::string line;
        for (const std::string& a : c.arguments) line += " " + a;
        const CommandLine parsed = parseCommandLine(c.arguments);
        EXPECT_EQ(parsed.action, c.action) << line;
        if (c.action == Action::Refuse) {
            EXPECT_EQ(parsed.error, c.error) << line;
            continue;
        }
        EXPECT_EQ(parsed.startMode, c.startMode) << line;
        EXPECT_EQ(parsed.dataFolder, c.dataFolder) << line;
    }
}

TEST(CommandLine, HelpNamesEveryOption) {
    const std::string help = commandLineHelp();
    for (const char* option : {"--help", "--version", "--window", "--fullscreen", "--data DIR"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(versionText().rfind("Ranzer ", 0), 0u) << versionText();
}

}  // namespace
