// The game on a Linux desktop: its command line, the folders it plays in, and then the
// game itself on the sdl backend.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "app/game_folders.h"
#include "app/main_loop.h"
#include "app/pad_bindings.h"
#include "app/start_preference.h"
#include "input/joystick.h"
#include "platform/game_folders.h"

namespace {

int refuse(const std::string& why, int status) {
    std::fprintf(stderr, "Ranzer: %s\n", why.c_str());
    if (status == 2) std::fputs("Try 'Ranzer --help' for more information.\n", stderr);
    return status;
}

// Pads play through the player's bindings, and the engine's joystick reader reads the
// first pad, a quarter of an axis's travel from either end counting as a direction.
void connectGamepads() {
    platform::bindPadActions(boundPress);
    joystickCount = 1;
    for (AxisThresholds& axis : joystickThresholds[0]) axis = {16384, 49152};
}

std::string programFolder() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : program.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case CommandLine::Action::Help: std::fputs(commandLineHelp().c_str(), stdout); return 0;
        case CommandLine::Action::Version: std::fputs(versionText().c_str(), stdout); return 0;
        case CommandLine::Action::Refuse: return refuse(line.error, 2);
        case CommandLine::Action::Play: break;
    }
    const GameFolders folders = chooseGameFolders(surroundingsOf(programFolder()), line.dataFolder);
    if (!folders.error.empty()) return refuse(folders.error, line.dataFolder.empty() ? 1 : 2);
    if (std::string why = preparePlayerFolder(folders); !why.empty()) return refuse(why, 1);
    // The game's folder is its current folder too, where its log goes and where the paths
    // without a prefix (the movies) are found, as when a shortcut starts it there.
    std::error_code error;
    std::filesystem::current_path(folders.player, error);
    if (error) return refuse("cannot enter " + folders.player + ": " + error.message(), 1);
    platform::setGameFolders(folders.player.c_str(), folders.data.c_str());

    connectGamepads();
    keepStartPreferenceIn(folders.player);
    if (line.startMode != StartMode::Saved) keepStartMode(line.startMode == StartMode::FullScreen);
    return ranzerMain(startsFullScreen());
}
