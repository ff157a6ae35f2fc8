// ranzer-monkey: the whole game headless, played by a seeded random stream of input for as
// many frames as asked, with the machine failing under it now and then (the display lost,
// the disk full or read-only, sound buffers refused), in one fresh game folder a seed. Each time the game ends (Escape on
// the title, Quit) it starts again in that folder, as a player would start it, until the
// frames are spent. Every run is a child process, so that a crash, a leak found at its
// exit, a hang or a broken Target.Cfg ends that run alone, reported with its seed.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "game/catalogue.h"
#include "tools/monkey/function_names.h"
#include "tools/monkey/monkey_session.h"
#include "tools/replay/fresh_game_folder.h"

namespace {

const char* const usage =
    R"(usage: ranzer-monkey --game DIR [--seed FIRST] [--seeds N] [--frames N] [--config FILE]
                     [--everywhere]

Plays the game headless with random keys, clicks and moves, the machine failing now and
then under it, N frames for each of the seeds FIRST to FIRST + N - 1 (default: seed 1,
20000 frames), each in a fresh game folder made from DIR (with a copy of FILE as its first
Target.Cfg when given). Fails (status 1) on a crash, a leak, a screen that Escape does not
leave, or a Target.Cfg that is not whole after a save; with --everywhere also when a range
was never played. Prints the screens and ranges it saw.
)";

constexpr const char* rangeNames[RangeCount] = {"Plinking", "Indoor", "Skeet", "Distance", "Simulator"};

struct Census {
    uint64_t frames = 0, saves = 0, runs = 0;
    std::map<uintptr_t, uint64_t> screens;  // runs in which the screen was seen
    uint64_t rangeMenus[RangeCount] = {}, rounds[RangeCount] = {};
};

// Reads the lines a run wrote (see monkey_session.h) into the census.
void take(const std::string& lines, Census* census) {
    std::istringstream in(lines);
    std::string what;
    uint64_t n = 0;
    while (in >> what >> n) {
        if (what == "frames") census->frames += n;
        else if (what == "saves") census->saves += n;
        else if (what == "screen") ++census->screens[static_cast<uintptr_t>(n)];
        else if (what == "range-menu" && n < RangeCount) ++census->rangeMenus[n];
        else if (what == "round" && n < RangeCount) ++census->rounds[n];
    }
}

std::string describe(int status) {
    if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
    int code = WEXITSTATUS(status);
    if (code == HangStatus) return "hung";
    if (code == BrokenConfigStatus) return "saved a broken Target.Cfg";
    return "ended with status " + std::to_string(code);
}

// One run in a child; its frames join the census. "" when it ended well.
std::string playRun(uint64_t seed, uint64_t frames, const std::string& folder, Census* census) {
    int ends[2];
    if (pipe(ends) != 0) return "cannot make a pipe";
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) return "cannot start a run";
    if (child == 0) {
        close(ends[0]);
        playMonkeySession(MonkeySession{seed, frames, ends[1], folder.c_str()});
    }
    close(ends[1]);
    std::string lines;
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) != 0;)
        if (n > 0) lines.append(buffer, static_cast<size_t>(n));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    take(lines, census);
    // Named here, the screens need no naming again in the next runs, which start from this
    // process.
    for (const auto& [draw, runs] : census->screens) functionName(draw);
    ++census->runs;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : describe(status);
}

// Every run of one seed, until its frames are spent. "" when all ended well.
std::string playSeed(const std::string& game, const std::string& config, uint64_t seed, uint64_t frames, Census* census) {
    std::string folder = makeFreshGameFolder(game, config, "");
    if (folder.empty()) return "cannot make a fresh game folder";
    std::string failure;
    for (uint64_t run = 0; failure.empty() && census->frames < frames; ++run) {
        uint64_t before = census->frames;
        failure = playRun(seed * 1000003 + run, frames - census->frames, folder, census);
        if (failure.empty() && census->frames == before) failure = "a run presented no frame";
        if (!failure.empty()) failure = "seed " + std::to_string(seed) + ", run " + std::to_string(run + 1) + " " + failure;
    }
    std::error_code ignored;
    if (failure.empty()) std::filesystem::remove_all(folder, ignored);
    else failure += " (its game folder is kept: " + folder + ")";
    return failure;
}

void print(const Census& all, double seconds) {
    std::printf("%ju frames in %ju runs, %ju saves checked, %.0f s\n", static_cast<uintmax_t>(all.frames),
                static_cast<uintmax_t>(all.runs), static_cast<uintmax_t>(all.saves), seconds);
    std::printf("screens seen (runs that saw each):\n");
    std::map<std::string, uint64_t> named;
    for (const auto& [draw, runs] : all.screens) named[functionName(draw)] += runs;
    for (const auto& [name, runs] : named) std::printf("  %-28s %ju\n", name.c_str(), static_cast<uintmax_t>(runs));
    std::printf("ranges (menus opened, rounds started):\n");
    for (uint32_t r = Indoor; r < RangeCount; ++r)
        std::printf("  %-10s %6ju %6ju\n", rangeNames[r], static_cast<uintmax_t>(all.rangeMenus[r]),
                    static_cast<uintmax_t>(all.rounds[r]));
}

}  // namespace

int main(int argc, char** argv) {
    std::string game, config;
    uint64_t first = 1, seeds = 1, frames = 20000;
    bool everywhere = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool valued = i + 1 < argc;
        if (a == "--game" && valued) game = argv[++i];
        else if (a == "--seed" && valued) first = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--seeds" && valued) seeds = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--frames" && valued) frames = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--config" && valued) config = std::filesystem::absolute(argv[++i]).string();
        else if (a == "--everywhere") everywhere = true;
        else {
            std::fputs(usage, a == "--help" ? stdout : stderr);
            return a == "--help" ? 0 : 2;
        }
    }
    if (game.empty() || frames == 0) {
        std::fputs(usage, stderr);
        return 2;
    }
    game = std::filesystem::absolute(game).string();
    auto start = std::chrono::steady_clock::now();
    Census all;
    int failures = 0;
    for (uint64_t seed = first; seed < first + seeds; ++seed) {
        Census one;
        std::string failure = playSeed(game, config, seed, frames, &one);
        if (!failure.empty()) {
            std::printf("FAILED: %s\n", failure.c_str());
            ++failures;
        }
        all.frames += one.frames;
        all.saves += one.saves;
        all.runs += one.runs;
        for (const auto& [draw, runs] : one.screens) all.screens[draw] += runs;
        for (uint32_t r = 0; r < RangeCount; ++r) {
            all.rangeMenus[r] += one.rangeMenus[r];
            all.rounds[r] += one.rounds[r];
        }
        std::fflush(stdout);
    }
    print(all, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    for (uint32_t r = Indoor; everywhere && r < RangeCount; ++r) {
        if (all.rounds[r]) continue;
        std::printf("FAILED: no round was played on the %s range\n", rangeNames[r]);
        ++failures;
    }
    return failures ? 1 : 0;
}
