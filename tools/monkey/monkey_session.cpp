#include "tools/monkey/monkey_session.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>

#include "app/main_loop.h"
#include "core/exit_handlers.h"
#include "core/screen_stack.h"
#include "game/gameplay.h"
#include "platform/headless/harness.h"
#include "platform/platform.h"
#include "tools/config_check/saved_config.h"
#include "tools/monkey/function_names.h"
#include "tools/monkey/machine_trouble.h"
#include "tools/monkey/monkey_hands.h"

namespace {

// A screen left on top this long without being left gets Escape until it goes; one that
// Escape has not moved in this many more frames hangs. Both are generous: rounds run a
// minute or two, and Escape is pressed every half second.
constexpr uint64_t PatienceFrames = 60 * 150;
constexpr uint64_t EscapeFrames = 60 * 60;
constexpr uint64_t EscapeEvery = 30;
// Now and then Escape is tried on a screen out of turn.
constexpr uint64_t EscapeChance = 6000;
// Calls of the driver without a frame (the game waiting, out of the foreground) before the
// window comes back.
constexpr uint64_t AwayCalls = 120;

struct Run {
    explicit Run(const MonkeySession& s) : session(s), hands(s.seed), trouble(~s.seed) {}
    MonkeySession session;
    MonkeyHands hands;
    MachineTrouble trouble;
    uint64_t saves = 0;
    uint64_t frames = 0, lastShown = 0, awayCalls = 0;
    Screen* top = nullptr;
    uintptr_t topDraw = 0;
    std::string topName;
    uint64_t onTop = 0;     // frames the top screen has been on top
    uint64_t escaping = 0;  // frames of Escape so far; 0 when not escaping
    uint32_t wasMenuOpen = 0, wasRoundActive = 0;
    std::set<uintptr_t> reported;
};

Run* run = nullptr;

void report(const char* what, uint64_t n) {
    char line[64];
    int length = std::snprintf(line, sizeof line, "%s %ju\n", what, static_cast<uintmax_t>(n));
    if (write(run->session.reportFd, line, static_cast<size_t>(length)) != length) std::_Exit(EXIT_FAILURE);
}

// The count of frames and saves, when the game ends however it ends.
void reportTotals() {
    if (!run) return;
    report("frames", run->frames);
    report("saves", run->saves);
    run = nullptr;
}

[[noreturn]] void fail(int status, const std::string& what) {
    std::fprintf(stderr, "monkey seed %ju, frame %ju: %s\n", static_cast<uintmax_t>(run->session.seed),
                 static_cast<uintmax_t>(run->frames), what.c_str());
    reportTotals();
    std::fflush(nullptr);
    std::_Exit(status);
}

// Each save, as it renames the new Target.Cfg into place, must have written it whole.
void checkSave(const char* renamedTo) {
    if (!run || std::filesystem::path(renamedTo).filename() != "Target.Cfg") return;
    ++run->saves;
    std::ifstream in(renamedTo, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (std::string fault = savedConfigFault(text.str()); !fault.empty())
        fail(BrokenConfigStatus, "Target.Cfg as saved: " + fault);
}

void watchScreens() {
    Run& r = *run;
    Screen* top = topScreen();
    uintptr_t draw = top ? reinterpret_cast<uintptr_t>(top->draw) : 0;
    if (top != r.top || draw != r.topDraw) {
        r.top = top;
        r.topDraw = draw;
        r.onTop = 0;
        r.escaping = 0;
        r.topName = functionName(draw);
        if (r.reported.insert(draw).second) report("screen", draw);
    }
    if (MenuOpen && !r.wasMenuOpen) report("range-menu", CurrentRange);
    if (RoundActive && !r.wasRoundActive) report("round", CurrentRange);
    r.wasMenuOpen = MenuOpen;
    r.wasRoundActive = RoundActive;
    ++r.onTop;
}

void steer() {
    Run& r = *run;
    if (!r.escaping && (r.onTop > PatienceFrames || r.hands.chance(EscapeChance))) {
        r.escaping = 1;
        r.hands.letGo();
    }
    if (!r.escaping) {
        r.hands.play(r.topName);
        return;
    }
    if (r.escaping % EscapeEvery == 1) r.hands.pressEscape();
    if (++r.escaping > EscapeFrames)
        fail(HangStatus, "the screen drawn by " + functionName(r.topDraw) + " is still on top after " +
                             std::to_string(EscapeFrames) + " frames of Escape pressed every " +
                             std::to_string(EscapeEvery));
}

void drive(void*) {
    Run& r = *run;
    uint64_t shown = headless::shownFrameCount();
    if (shown == r.lastShown) {
        // No frame: the game waits, or is out of the foreground.
        if (!platform::isForegroundWindow() && ++r.awayCalls > AwayCalls) {
            r.awayCalls = 0;
            headless::setForeground(true);
        }
        return;
    }
    r.lastShown = shown;
    ++r.frames;
    if (r.frames >= r.session.frames) {
        r.hands.letGo();
        r.trouble.end();
        exitProgram(0);
    }
    r.trouble.frame();
    watchScreens();
    steer();
}

}  // namespace

void playMonkeySession(const MonkeySession& session) {
    static Run state(session);
    run = &state;
    std::atexit(reportTotals);
    headless::reset();
    headless::setProgramFolder(session.folder);
    if (chdir(session.folder) != 0) fail(EXIT_FAILURE, std::string("cannot enter ") + session.folder);
    headless::setDriver(drive, nullptr);
    headless::setRenameListener(checkSave);
    ranzerMain();
    fail(EXIT_FAILURE, "the game did not start: another copy holds its lock");
}
