#include "tools/replay/replay_script.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/headless/harness.h"
#include "platform/platform.h"
#include "tools/replay/replay_keys.h"

const char* const replayUsage = R"(usage: ranzer-replay SCRIPT --game DIR [--frames DIR] [--audio FILE.wav]

Runs the game without a window on a virtual clock and feeds it the script's input.
  SCRIPT          the script to run ("-" for standard input)
  --game DIR      the folder that holds the game's files (Target.Rez, Music, ...);
                  it is the game's program folder and current folder
  --frames DIR    where `png` writes its pictures (default: the current folder)
  --audio FILE    writes everything the game played, mixed, as a WAVE file at the end

The script has one command a line; '#' starts a comment. Time passes only in `wait`:
  wait MS               let the game run for MS milliseconds of virtual time
  key NAME              press and release a key (the key's character is typed too)
  down NAME | up NAME   press or release a key; while Alt is down keys are system keys
  type TEXT             type the rest of the line, character by character
  move X Y              move the mouse to frame pixel (X, Y)
  press B | release B   press or release mouse button B: left, right or middle
  click B [X Y]         press B (after moving to X, Y when given), hold it for a frame
                        (20 ms), then release it
  focus on | off        the window gains or loses the foreground
  png FILE              write the last presented frame as PNG into the frames folder
  hash                  print "frame MS HASH": the virtual time and the frame's hash
  expect-pixel X Y RRGGBB   fail unless the frame's pixel (X, Y) has that colour
  expect-hash HASH      fail unless the frame's hash is HASH
  quit                  end the script here
Key names: Escape Enter Space Tab Backspace Shift Ctrl Alt RightCtrl RightAlt Up Down
Left Right Home End PageUp PageDown Insert Delete Pause F1-F12 A-Z 0-9 Minus Equals Comma
Period Slash KeypadEnter CapsLock ScrollLock.
The program exits when the script ends (status 0, or 1 when an expectation failed) or when
the game itself ends (the game's status).
)";

namespace {

struct Arity {
    const char* name;
    int min, max;  // words after the command; max -1 for the rest of the line
};

constexpr Arity arities[] = {
    {"wait", 1, 1},  {"key", 1, 1},     {"down", 1, 1},  {"up", 1, 1},
    {"type", 1, -1}, {"move", 2, 2},    {"press", 1, 1}, {"release", 1, 1},
    {"click", 1, 3}, {"focus", 1, 1},   {"png", 1, 1},   {"hash", 0, 0},
    {"expect-pixel", 3, 3}, {"expect-hash", 1, 1}, {"quit", 0, 0},
};

const Arity* findCommand(const std::string& name) {
    for (const Arity& a : arities)
        if (name == a.name) return &a;
    return nullptr;
}

uint32_t buttonBit(const std::string& name) {
    if (name == "left") return 1;
    if (name == "right") return 2;
    if (name == "middle") return 4;
    return 0;
}

// Mouse messages per button bit: down, up.
uint32_t buttonMessage(uint32_t bit, bool down) {
    using namespace platform;
    switch (bit) {
        case 1: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        case 2: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        default: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    }
}

bool altHeld = false;
constexpr uint32_t ClickHoldMs = 20;

// 0xRRGGBB of a pixel of the last shown frame; 0 outside it or before the first frame.
uint32_t shownPixel(int x, int y) {
    const uint8_t* rgb = headless::shownFrameRgb();
    int w = static_cast<int>(headless::shownFrameWidth()), h = static_cast<int>(headless::shownFrameHeight());
    if (!rgb || x < 0 || y < 0 || x >= w || y >= h) return 0;
    const uint8_t* p = rgb + (static_cast<size_t>(y) * w + x) * 3;
    return static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
}

void sendKey(const ReplayKey& k, bool down) {
    using namespace platform;
    if (k.virtualKey == VK_MENU) altHeld = down;
    bool system = altHeld || k.virtualKey == VK_MENU;
    uint32_t message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    postMessage(message, k.virtualKey, keyParam(k.scanCode, k.extended, altHeld, !down, !down));
    if (down && k.typed) postMessage(system ? WM_SYSCHAR : WM_CHAR, static_cast<uint8_t>(k.typed), keyParam(k.scanCode, k.extended, altHeld, false, false));
}

}  // namespace

bool parseReplayScript(const std::string& text, std::vector<ReplayCommand>* commands, std::string* error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        ReplayCommand c{number, {}};
        std::string w;
        if (!(words >> w)) continue;
        c.words.push_back(w);
        const Arity* a = findCommand(w);
        if (!a) {
            *error = "line " + std::to_string(number) + ": unknown command \"" + w + "\"";
            return false;
        }
        if (a->max < 0) {
            std::string rest;
            std::getline(words, rest);
            rest.erase(0, rest.find_first_not_of(' '));
            c.words.push_back(rest);
        } else {
            while (words >> w) c.words.push_back(w);
        }
        int n = static_cast<int>(c.words.size()) - 1;
        if (n < a->min || (a->max >= 0 && n > a->max) || (w == "click" && n == 2)) {
            *error = "line " + std::to_string(number) + ": wrong number of words for \"" + c.words[0] + "\"";
            return false;
        }
        commands->push_back(std::move(c));
    }
    return true;
}

ReplayRunner::ReplayRunner(std::vector<ReplayCommand> commands, ReplayOptions options)
    : commands_(std::move(commands)), options_(std::move(options)) {}

void ReplayRunner::drive(void* self) { static_cast<ReplayRunner*>(self)->step(); }

void ReplayRunner::step() {
    if (running_) return;  // a command's own effects never re-enter the script
    running_ = true;
    while (next_ < commands_.size()) {
        if (!execute(commands_[next_])) {
            running_ = false;
            return;
        }
        ++next_;
    }
    finish();
}

void ReplayRunner::gameEnded() {
    if (!options_.audioFile.empty()) headless::writeMixedAudioWave(options_.audioFile.c_str());
}

void ReplayRunner::finish() {
    gameEnded();
    options_.audioFile.clear();
    std::fflush(stdout);
    std::_Exit(failures_ ? 1 : 0);
}

bool ReplayRunner::execute(const ReplayCommand& c) {
    using namespace platform;
    const std::string& op = c.words[0];
    auto arg = [&](size_t i) { return c.words[i]; };
    auto number = [&](size_t i) { return std::atoi(c.words[i].c_str()); };
    auto fail = [&](const std::string& what) {
        std::printf("line %d: %s\n", c.line, what.c_str());
        ++failures_;
    };
    if (op == "wait") {
        if (!waiting_) {
            waiting_ = true;
            waitUntil_ = headless::now() + static_cast<uint32_t>(number(1));
        }
        if (static_cast<int32_t>(headless::now() - waitUntil_) < 0) return false;
        waiting_ = false;
    } else if (op == "key" || op == "down" || op == "up") {
        ReplayKey k;
        if (!findReplayKey(arg(1), &k)) {
            fail("unknown key \"" + arg(1) + "\"");
        } else {
            if (op != "up") sendKey(k, true);
            if (op != "down") sendKey(k, false);
        }
    } else if (op == "type") {
        for (unsigned char ch : arg(1)) postMessage(WM_CHAR, ch, 1);
    } else if (op == "move") {
        mouseX_ = number(1);
        mouseY_ = number(2);
        postMessage(WM_MOUSEMOVE, buttons_, pointParam(mouseX_, mouseY_));
    } else if (op == "press" || op == "release" || op == "click") {
        uint32_t bit = buttonBit(arg(1));
        if (!bit) {
            fail("unknown mouse button \"" + arg(1) + "\"");
        } else if (!clickHeld_) {
            if (c.words.size() == 4) {
                mouseX_ = number(2);
                mouseY_ = number(3);
                postMessage(WM_MOUSEMOVE, buttons_, pointParam(mouseX_, mouseY_));
            }
            if (op != "release") {
                buttons_ |= bit;
                postMessage(buttonMessage(bit, true), buttons_, pointParam(mouseX_, mouseY_));
            }
            if (op == "click") {
                // Held for a frame, so that the game sees the button down before it goes up.
                clickHeld_ = true;
                waitUntil_ = headless::now() + ClickHoldMs;
                return false;
            }
        } else if (static_cast<int32_t>(headless::now() - waitUntil_) < 0) {
            return false;
        }
        if (bit && op != "press") {
            clickHeld_ = false;
            buttons_ &= ~bit;
            postMessage(buttonMessage(bit, false), buttons_, pointParam(mouseX_, mouseY_));
        }
    } else if (op == "focus") {
        headless::setForeground(arg(1) == "on");
    } else if (op == "png") {
        std::string path = options_.framesFolder + "/" + arg(1);
        if (!headless::writeShownFramePng(path.c_str())) fail("cannot write " + path);
    } else if (op == "hash") {
        std::printf("frame %u %016llx\n", headless::now(), static_cast<unsigned long long>(headless::shownFrameHash()));
    } else if (op == "expect-pixel") {
        uint32_t want = static_cast<uint32_t>(std::strtoul(arg(3).c_str(), nullptr, 16));
        uint32_t got = shownPixel(number(1), number(2));
        if (got != want) {
            char text[96];
            std::snprintf(text, sizeof text, "pixel (%d, %d) is %06X, expected %06X", number(1), number(2), got, want);
            fail(text);
        }
    } else if (op == "expect-hash") {
        unsigned long long want = std::strtoull(arg(1).c_str(), nullptr, 16);
        if (headless::shownFrameHash() != want) fail("frame hash differs");
    } else if (op == "quit") {
        next_ = commands_.size();
    }
    return true;
}
