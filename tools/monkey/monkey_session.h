// One run of the whole game in this process, played by the monkey's hands until its frames
// are spent or the game ends itself. What it saw goes to a file descriptor as lines:
//   frames N | saves N | screen ADDRESS | range-menu RANGE | round RANGE
// A screen that Escape does not leave, or a save that leaves Target.Cfg not whole, ends the
// process at once with its own status and what was wrong on standard error.
#pragma once
#include <cstdint>

constexpr int HangStatus = 70;
constexpr int BrokenConfigStatus = 71;

struct MonkeySession {
    uint64_t seed;
    uint64_t frames;     // the most frames to play
    int reportFd;        // where the lines go
    const char* folder;  // the game's folder, also the current folder
};

// Never returns.
[[noreturn]] void playMonkeySession(const MonkeySession& session);
