/*
 * Turns the arguments into a CommandLine in one left-to-right pass and builds the help and version
 * texts. Nothing is printed and no folder is looked at here: the caller acts on the returned
 * action. The first bad argument ends the pass, and a later start mode or folder replaces an
 * earlier one.
 */
#include "app/command_line.h"

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Overwrites a Help or Version already seen, so '--help --bogus' is refused.
    auto refuse = [&line](const std::string& why) {
        line.action = CommandLine::Action::Refuse;
        line.error = why;
        return line;
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--help" || a == "-h") {
            line.action = CommandLine::Action::Help;
        } else if (a == "--version") {
            // Help wins in either order: '--version --help' and '--help --version' both end as
            // Help.
            if (line.action != CommandLine::Action::Help) line.action = CommandLine::Action::Version;
        } else if (a == "--window") {
            line.startMode = StartMode::Window;
        } else if (a == "--fullscreen") {
            line.startMode = StartMode::FullScreen;
        } else if (a == "--data" || a.rfind("--data=", 0) == 0) {
            std::string folder;
            if (a == "--data") {
                if (i + 1 == arguments.size()) return refuse("option '--data' needs a folder");
                // Stepping i keeps the loop from reading the folder as an argument of its own.
                // Whatever follows is taken, even if it starts with a dash.
                folder = arguments[++i];
            } else {
                // The prefix '--data=' has 7 characters, so '--data=/games/r' leaves '/games/r'.
                folder = a.substr(7);
            }
            // Catches '--data=' and an empty next argument; an empty dataFolder would mean that
            // the option was not given.
            if (folder.empty()) return refuse("option '--data' needs a folder");
            line.dataFolder = folder;
        } else if (a.size() > 1 && a[0] == '-') {
            return refuse("unknown option '" + a + "'");
        } else {
            // A lone '-' and an empty argument end here too.
            return refuse("unexpected argument '" + a + "'");
        }
    }
    return line;
}

std::string commandLineHelp() {
    return "Usage: Ranzer [OPTION]...\n"
           "Varrow's Dravik, a target-shooting game.\n"
           "\n"
           "  --fullscreen    start full screen, now and from now on (the first start does)\n"
           "  --window        start in a window, now and from now on\n"
           "  --data DIR      play with the game's data (Target.Rez, Music, Movies, Targets) in DIR\n"
           "  -h, --help      show this help and end\n"
           "  --version       show the version and end\n"
           "\n"
           "Alt+Enter switches between full screen and a window, and the game starts the way\n"
           "it was left. Print Screen saves a picture of the screen in the pictures folder.\n"
           "\n"
           "The game keeps its players, high scores and options (Target.Cfg), its log and the\n"
           "Targets folder of pictures to shoot at in its own folder: the folder of its data\n"
           "when the player may write there (an unpacked game), else $XDG_DATA_HOME/ranzer\n"
           "(~/.local/share/ranzer), made at the first start.\n";
}

std::string versionText() { return "Ranzer " RANZER_VERSION "\n"; }
