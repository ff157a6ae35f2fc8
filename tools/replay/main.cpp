// ranzer-replay: plays the game headless from a script (see replayUsage).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/main_loop.h"
#include "platform/headless/harness.h"
#include "tools/replay/replay_script.h"

namespace {

ReplayRunner* runner = nullptr;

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

// A new folder holding links to the game's files but none of what the game writes there,
// so a run starts as on a fresh installation (with config as its Target.Cfg and targets as
// its Targets folder when given). Empty when it cannot be made.
std::string makeFreshGameFolder(const std::string& game, const std::string& config, const std::string& targets) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "ranzer-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(game, error)) {
        std::string name = e.path().filename().string();
        if (name == "Target.Cfg" || name == "Target.Cfg.new" || name == "LogFile.Txt") continue;
        if (name == "Targets" && !targets.empty()) continue;
        fs::create_symlink(fs::absolute(e.path()), fs::path(pattern) / name, error);
        if (error) return {};
    }
    if (error || (!config.empty() && !fs::copy_file(config, fs::path(pattern) / "Target.Cfg", error))) return {};
    if (!targets.empty()) fs::create_directory_symlink(fs::absolute(targets), fs::path(pattern) / "Targets", error);
    if (error) return {};
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    std::string script, game, config, targets;
    bool fresh = false;
    ReplayOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--game" || a == "--frames" || a == "--audio" || a == "--config" || a == "--targets") && i + 1 < argc) {
            std::string v = argv[++i];
            (a == "--game"     ? game
             : a == "--frames" ? options.framesFolder
             : a == "--audio"  ? options.audioFile
             : a == "--config" ? config
                               : targets) = v;
        } else if (a == "--fresh") {
            fresh = true;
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
    if (script.empty() || game.empty() || ((!config.empty() || !targets.empty()) && !fresh)) {
        std::fputs(replayUsage, stderr);
        return 2;
    }
    // Relative output paths stay relative to where the tool was started.
    char startFolder[4096];
    if (!getcwd(startFolder, sizeof startFolder)) return 2;
    auto absolute = [&](std::string& p) {
        if (!p.empty() && p[0] != '/') p = std::string(startFolder) + "/" + p;
    };
    absolute(options.framesFolder);
    std::error_code ignored;
    std::filesystem::create_directories(options.framesFolder, ignored);
    absolute(options.audioFile);
    absolute(game);
    absolute(config);
    absolute(targets);
    if (fresh) {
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
    std::string text = readAll(script == "-" ? script : (script[0] == '/' ? script : std::string(startFolder) + "/" + script));
    std::string error;
    if (!parseReplayScript(text, &commands, &error)) {
        std::fprintf(stderr, "%s: %s\n", script.c_str(), error.c_str());
        return 2;
    }
    if (chdir(game.c_str()) != 0) {
        std::fprintf(stderr, "cannot enter %s\n", game.c_str());
        return 2;
    }
    headless::setProgramFolder(game.c_str());
    static ReplayRunner r(std::move(commands), options);
    runner = &r;
    std::atexit(onExit);
    headless::setDriver(ReplayRunner::drive, runner);
    return ranzerMain();
}
