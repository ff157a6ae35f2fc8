// The program's command line, in the conventions of game ports. The engine reads none: the
// application chooses its folders and start mode from it.
#pragma once
#include <string>
#include <vector>

// How the game shows itself when it starts.
enum class StartMode { Saved, Window, FullScreen };

struct CommandLine {
    enum class Action { Play, Help, Version, Refuse } action = Action::Play;
    StartMode startMode = StartMode::Saved;  // the last of --window and --fullscreen
    std::string dataFolder;                  // --data DIR; empty when not given
    std::string error;                       // why the line is refused
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// What --help prints.
std::string commandLineHelp();
// What --version prints.
std::string versionText();
