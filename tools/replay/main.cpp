// ranzer-replay: plays the game headless from a script (see replayUsage).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/main_loop.h"
#include "platform/headless/harness.h"
#include "tools/replay/fresh_game_folder.h"
#include "tools/replay/kept_saves.h"
#include "tools/replay/replay_script.h"

namespace {

ReplayRunner* runner = nullptr;

// Runs at process exit, whether the script finished or the game ended on its own, and lets the
// runner write what is still due and remove a fresh folder.
void onExit() {
    if (runner) runner->gameEnded();
}

std::string readAll(const std::string& path) {
    std::stringstream s;
    if (path == "-") {
        s << std::cin.rdbuf();
    } else {
        std::ifstream f(path);
        if (!f) return {};
        s << f.rdbuf();
    }
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string script, game, config, targets, savedConfigs;
    bool fresh = false;
    ReplayOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--game" || a == "--frames" || a == "--audio" || a == "--config" || a == "--targets" ||
             a == "--frame-hashes" || a == "--saved-configs" || a == "--resource-use") &&
            i + 1 < argc) {
            // The last branch needs no test of its own: the condition above admits eight names,
            // and with seven ruled out the value belongs to --targets.
            std::string v = argv[++i];
            (a == "--game"           ? game
             : a == "--frames"       ? options.framesFolder
             : a == "--audio"        ? options.audioFile
             : a == "--frame-hashes" ? options.frameHashes
             : a == "--saved-configs" ? savedConfigs
             : a == "--resource-use" ? options.resourceUse
             : a == "--config"       ? config
                                     : targets) = v;
        } else if (a == "--fresh") {
            fresh = true;
        } else if (a == "--no-sound-device") {
            headless::refuseSoundDevice(true);
        } else if (a == "--no-display") {
            headless::failDisplayStep(platform::DisplayStep::Device, true);
        } else if (a == "--help" || a == "-h") {
            std::fputs(replayUsage, stdout);
            return 0;
        } else if (script.empty()) {
            script = a;
        } else {
            std::fputs(replayUsage, stderr);
            return 2;
        }
    }
    // config and targets are used by makeFreshGameFolder alone, so giving either without --fresh
    // is refused rather than ignored.
    if (script.empty() || game.empty() || ((!config.empty() || !targets.empty()) && !fresh)) {
        std::fputs(replayUsage, stderr);
        return 2;
    }
    // Relative output paths stay relative to where the tool was started.
    auto absolute = [](std::string& p) {
        // An empty path means that the option was not given, and has to stay empty for the tests
        // further on.
        if (!p.empty()) p = std::filesystem::absolute(p).string();
    };
    absolute(options.framesFolder);
    std::error_code ignored;
    std::filesystem::create_directories(options.framesFolder, ignored);
    absolute(options.audioFile);
    absolute(options.frameHashes);
    absolute(savedConfigs);
    if (!savedConfigs.empty()) {
        std::filesystem::create_directories(savedConfigs, ignored);
        keepSavedConfigsIn(savedConfigs);
    }
    absolute(options.resourceUse);
    absolute(game);
    absolute(config);
    absolute(targets);
    if (fresh) {
        // From here on game names the new folder, so the run enters it and not the one given;
        // removedFolder tells the runner to delete it at exit.
        game = makeFreshGameFolder(game, config, targets);
        if (game.empty()) {
            std::fputs("cannot make a fresh game folder\n", stderr);
            return 2;
        }
        options.removedFolder = game;
    }
    std::error_code unused;
    if (!options.framesFolder.empty()) std::filesystem::create_directories(options.framesFolder, unused);

    std::vector<ReplayCommand> commands;
    std::string scriptPath = script;
    // "-" is left as it is, since readAll must still recognise it as standard input.
    if (script != "-") absolute(scriptPath);
    std::string text = readAll(scriptPath);
    std::string error;
    if (!parseReplayScript(text, &commands, &error)) {
        std::fprintf(stderr, "%s: %s\n", script.c_str(), error.c_str());
        return 2;
    }
    std::error_code entered;
    // The relative paths have been made absolute by now; one left relative would from here on
    // point into the game's folder.
    std::filesystem::current_path(game, entered);
    if (entered) {
        std::fprintf(stderr, "cannot enter %s\n", game.c_str());
        return 2;
    }
    headless::setProgramFolder(game.c_str());
    // Static, so that it outlives main for the exit handler. Its construction must come before
    // atexit: handlers and static destructors run in reverse order, so onExit still finds the
    // runner whole.
    static ReplayRunner r(std::move(commands), options);
    runner = &r;
    std::atexit(onExit);
    headless::setDriver(ReplayRunner::drive, runner);
    return ranzerMain();
}
