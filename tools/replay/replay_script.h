// The replay script: a list of commands run against the headless game as it plays.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/replay/aim_control.h"
#include "tools/replay/replay_checks.h"

struct ReplayOptions {
    std::string framesFolder = ".";  // where `png` writes
    std::string audioFile;           // mixed audio as WAVE at the end; empty for none
    std::string removedFolder;       // removed with everything in it at the end
    std::string frameHashes;         // every presented frame's time and hash; empty for none
    std::string resourceUse;         // what the game loaded from Target.Rez; empty for none
};

struct ReplayCommand {
    int line;
    std::vector<std::string> words;
};

// Reads the script; on a syntax error returns false with the message in `error`.
bool parseReplayScript(const std::string& text, std::vector<ReplayCommand>* commands, std::string* error);

// Runs the script as the headless backend's driver: each call goes on from where the last
// stopped until the script waits for virtual time to pass. When the script ends the
// process exits with status 0, or 1 when a command failed.
class ReplayRunner {
public:
    ReplayRunner(std::vector<ReplayCommand> commands, ReplayOptions options);
    static void drive(void* self);
    // Called when the game ends the process itself before the script did: a command that
    // failed turns the game's status into 1.
    void gameEnded();

private:
    void step();
    void recordFrame();   // the hash of a frame presented since the last call
    void writeOutputs();  // the frame hashes and the audio, once
    bool execute(const ReplayCommand& c);  // false while a wait is still running
    std::string check(const ReplayCommand& c) const;  // "" when the expectation holds
    [[noreturn]] void finish();

    std::vector<ReplayCommand> commands_;
    ReplayOptions options_;
    size_t next_ = 0;
    bool waiting_ = false;
    uint32_t waitUntil_ = 0;
    int failures_ = 0;
    int mouseX_ = 0, mouseY_ = 0;
    uint32_t buttons_ = 0;
    enum ClickPhase { ClickIdle, ClickHeld, ClickReleased };
    ClickPhase clickPhase_ = ClickIdle;  // where a click command stands
    bool running_ = false;
    bool aiming_ = false;  // an `aim` is steering the shot point
    AimControl aim_;
    ReplayChecks checks_;
    std::FILE* frameHashes_ = nullptr;
    uint64_t framesRecorded_ = 0;
};

// The usage text, which is also the script language's reference.
extern const char* const replayUsage;
