/*
 * Parses a replay script and feeds it to the headless game. parseReplayScript checks each
 * command's name and word count and keeps the words as text; ReplayRunner gives them meaning only
 * when a command runs. The platform calls drive again and again: it logs a new frame, then
 * executes commands until one needs virtual time to pass. Such a command returns false and is
 * called again, its progress kept in the runner's members. After the last command finish writes
 * the outputs and ends the game, and gameEnded cleans up at exit.
 */
#include "tools/replay/replay_script.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/exit_handlers.h"
#include "files/resource_file.h"
#include "platform/headless/harness.h"
#include "platform/platform.h"
#include "tools/replay/posted_input.h"
#include "tools/replay/replay_keys.h"

// A raw string, printed as it stands here. A new command needs a line in this text, an entry in
// arities and a branch in execute: without the entry the parser refuses it, and without the branch
// execute passes over it in silence.
const char* const replayUsage = R"(usage: ranzer-replay SCRIPT --game DIR [--fresh [--config FILE] [--targets DIR]]
                     [--frames DIR] [--audio FILE.wav] [--frame-hashes FILE]
                     [--saved-configs DIR] [--no-sound-device] [--no-display]
                     [--resource-use FILE]

Runs the game without a window on a virtual clock and feeds it the script's input.
  SCRIPT          the script to run ("-" for standard input)
  --game DIR      the folder that holds the game's files (Target.Rez, Music, ...);
                  it is the game's program folder and current folder
  --fresh         plays in a new folder that links the game's files but not the
                  Target.Cfg and LogFile.Txt it writes there, removed at the end, so a
                  run starts as a first run does and leaves DIR as it was
  --config FILE   with --fresh: starts with a copy of FILE as the game's Target.Cfg
  --targets DIR   with --fresh: the custom-target pictures of DIR in place of the game's
  --frames DIR    where `png` writes its pictures, made when missing (default: the
                  current folder)
  --audio FILE    writes everything the game played, mixed, as a WAVE file at the end
  --frame-hashes FILE  writes "MS HASH" for every frame the game presents: its virtual
                  time and its hash, as the hash command prints them
  --no-sound-device  the game finds no sound device, as on a machine without one
  --no-display    the game can open no display at all
  --saved-configs DIR  keeps a copy of every Target.Cfg the game saves, as it puts the
                  new file in place, as DIR/save-NNNN.cfg in order
  --resource-use FILE  writes "LOADS BYTES" at the end: how many times the game read an
                  entry of Target.Rez, and the bytes those entries took in memory

The script has one command a line; a '#' standing alone starts a comment, and blanks at
the end of a line are dropped. Time passes only in `wait`, `click`, `aim` and `aim-target`:
  wait MS               let the game run for MS milliseconds of virtual time
  key NAME              press and release a key (the key's character is typed too)
  down NAME | up NAME   press or release a key; while Alt is down keys are system keys
  type TEXT             type the rest of the line, character by character
  move X Y              move the mouse to frame pixel (X, Y)
  press B | release B   press or release mouse button B: left, right or middle
  click B [X Y]         press B (after moving to X, Y when given), hold it for a frame
                        (20 ms), release it and let a frame pass
  focus on | off        the window gains or loses the foreground
  png FILE              write the last presented frame as PNG into the frames folder
  hash                  print "frame MS HASH": the virtual time and the frame's hash
  mark                  remember the frame shown now, for expect-changed/unchanged
  expect-pixel X Y RRGGBB   fail unless the frame's pixel (X, Y) has that colour
  expect-hash HASH      fail unless the frame's hash is HASH
  expect-changed X1 Y1 X2 Y2     fail unless the box (right and bottom exclusive)
  expect-unchanged X1 Y1 X2 Y2   differs, or is the same, in the frame and the marked one
  expect-text FONT TEXT      fail unless the rest of the line, in the game's font FONT
  expect-no-text FONT TEXT   (6 to 9), shows somewhere in the frame (or does not); the
                             pointer must not cover it
  expect-line FILE TEXT      fail unless FILE, in the game's folder, has a line that
  expect-no-line FILE TEXT   reads the rest of the line exactly (or has none); line ends
                             do not count, so `expect-line Target.Cfg SoundVolume = 128`
  expect-song N         fail unless song N plays (0: none)
  expect-sound N        fail unless sound N is playing now
  expect-no-sound N     (or is not)
  aim X Y [WITHIN]      on the firing line, move the mouse frame by frame until the shot
                        point (aim and sway) lies within WITHIN world units (default 1) of
                        world point (X, Y), or as near as a pixel of mouse movement gets;
                        the next trigger pull fires there. Fails after 10 s of frames
  aim-target [innocent|opponent] [WITHIN]
                        the same, at the range's target wherever it stands or flies: the
                        Indoor target's centre, the first clay pigeon in flight, or the best
                        spot of the nearest field target standing up (of that kind, in the
                        Simulator) that nothing nearer hides; waits for one to come up
  fault disk-full|read-only|vanished [END]
                        from now on the files whose path ends with END (every file
                        when none) fail: every write (disk-full); opening to write,
                        renaming and deleting (read-only); opening, reading and seeking,
                        open or not (vanished: taken away, mid-stream too)
  fault files-fine      files work again
  fault sound-buffers on|off    every new sound buffer fails, or works again
  fault display-lost    another program takes the screen (display-mode-lost: and
                        changes the video mode)
  quit                  end the script here
Key names: Escape Enter Space Tab Backspace Shift Ctrl Alt RightCtrl RightAlt Up Down
Left Right Home End PageUp PageDown Insert Delete Pause F1-F12 A-Z 0-9 Minus Equals Comma
Period Slash KeypadEnter CapsLock ScrollLock.
The program exits when the script ends (status 0) or when the game itself ends (the game's
status), with status 1 instead when a command failed (an expectation, or a file that could
not be written).
)";

namespace {

// How many words a command takes. With max -1 the text at the end may hold blanks: expect-text has
// min 2, one word for the font and the rest of the line for the text.
struct Arity {
    const char* name;
    int min, max;  // words after the command; max -1: the last of min words is the rest of the line
};

constexpr Arity arities[] = {
    {"wait", 1, 1},  {"key", 1, 1},     {"down", 1, 1},  {"up", 1, 1},
    {"type", 1, -1}, {"move", 2, 2},    {"press", 1, 1}, {"release", 1, 1},
    {"click", 1, 3}, {"focus", 1, 1},   {"png", 1, 1},   {"hash", 0, 0},
    {"mark", 0, 0},  {"expect-pixel", 3, 3}, {"expect-hash", 1, 1},
    {"expect-changed", 4, 4}, {"expect-unchanged", 4, 4}, {"expect-text", 2, -1}, {"expect-no-text", 2, -1},
    {"expect-line", 2, -1}, {"expect-no-line", 2, -1}, {"expect-song", 1, 1}, {"expect-sound", 1, 1},
    {"expect-no-sound", 1, 1}, {"aim", 2, 3}, {"aim-target", 0, 2}, {"quit", 0, 0},
    {"fault", 1, 2},
};

// A `fault` command's injection; false when it names none.
bool injectFault(const std::vector<std::string>& words) {
    using headless::FileFault;
    const std::string& what = words[1];
    const char* ending = words.size() > 2 ? words[2].c_str() : "";
    // sound-buffers needs its third word; without it the chain ends in false, which execute
    // reports as an unknown fault. Any word but "on" makes sound buffers work again.
    if (what == "disk-full") headless::injectFileFault(FileFault::DiskFull, ending);
    else if (what == "read-only") headless::injectFileFault(FileFault::ReadOnly, ending);
    else if (what == "vanished") headless::injectFileFault(FileFault::Vanished, ending);
    else if (what == "files-fine") headless::injectFileFault(FileFault::None, "");
    else if (what == "sound-buffers" && words.size() == 3) headless::refuseSoundBuffers(words[2] == "on");
    else if (what == "display-lost" || what == "display-mode-lost") headless::loseSurfaces(what == "display-mode-lost");
    else return false;
    return true;
}

const Arity* findCommand(const std::string& name) {
    for (const Arity& a : arities)
        if (name == a.name) return &a;
    return nullptr;
}

// The bits double as the button mask in buttons_ and as the cases of mouseButtonMessage. That
// function takes whatever is not 1 or 2 for the middle button, so the 0 of an unknown name must be
// caught first.
uint32_t buttonBit(const std::string& name) {
    if (name == "left") return 1;
    if (name == "right") return 2;
    if (name == "middle") return 4;
    return 0;
}

constexpr uint32_t ClickFrameMs = 20;

// A comment is a '#' standing alone, at the line's start or after a blank and followed by a
// blank or the end, so that texts such as "Mouse button #1" can be expected.
size_t commentStart(const std::string& line) {
    // In "Mouse button #1" the '#' has a blank before it but '1' after it, so it is text. The
    // casts matter because isspace is undefined for negative values, which a plain char beyond
    // ASCII can have.
    for (size_t i = 0; i < line.size(); ++i) {
        bool alone = (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))) &&
                     (i + 1 == line.size() || std::isspace(static_cast<unsigned char>(line[i + 1])));
        if (line[i] == '#' && alone) return i;
    }
    return line.size();
}

}  // namespace

// Stops at the first bad line and returns false with its number in error. The commands before it
// are already in the list by then, so the caller must not run the list.
bool parseReplayScript(const std::string& text, std::vector<ReplayCommand>* commands, std::string* error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // When only blanks are left the search below gives npos, and npos + 1 wraps round to 0, so
        // the whole line is erased.
        line.erase(commentStart(line));
        // Blanks at the end (before a comment, say) belong to no text.
        line.erase(line.find_last_not_of(" \t\r") + 1);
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
            // Reads the single words before the free text. For "expect-line Target.Cfg SoundVolume
            // = 128" min is 2, so the loop takes Target.Cfg alone and the rest becomes the one
            // word "SoundVolume = 128". For type min is 1 and the loop takes nothing.
            for (int k = 1; k < a->min && words >> w;) {
                c.words.push_back(w);
                ++k;
            }
            std::string rest;
            std::getline(words, rest);
            rest.erase(0, rest.find_first_not_of(' '));
            // An empty rest is not stored, so the count below comes out short and the line is
            // refused.
            if (!rest.empty()) c.words.push_back(rest);
        } else {
            while (words >> w) c.words.push_back(w);
        }
        int n = static_cast<int>(c.words.size()) - 1;
        // click takes one word or three; two would be an X without its Y, which min and max cannot
        // express.
        if (n < a->min || (a->max >= 0 && n > a->max) || (c.words[0] == "click" && n == 2)) {
            *error = "line " + std::to_string(number) + ": wrong number of words for \"" + c.words[0] + "\"";
            return false;
        }
        commands->push_back(std::move(c));
    }
    return true;
}

ReplayRunner::ReplayRunner(std::vector<ReplayCommand> commands, ReplayOptions options)
    : commands_(std::move(commands)), options_(std::move(options)) {}

void ReplayRunner::drive(void* self) {
    auto* runner = static_cast<ReplayRunner*>(self);
    runner->recordFrame();
    runner->step();
}

void ReplayRunner::recordFrame() {
    if (options_.frameHashes.empty() || headless::shownFrameCount() == framesRecorded_) return;
    if (!frameHashes_) frameHashes_ = std::fopen(options_.frameHashes.c_str(), "w");
    if (!frameHashes_) return;
    framesRecorded_ = headless::shownFrameCount();
    std::fprintf(frameHashes_, "%u %016llx\n", headless::now(), static_cast<unsigned long long>(headless::shownFrameHash()));
}

// Runs as many commands as it can in one call. One that must wait leaves next_ where it is, so the
// next call comes back to it.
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
    // running_ stays true from here on, so that calls made while the game shuts down do not run
    // the script again.
    finish();
}

// Called by finish and again by gameEnded, since the game may end before the script does. Clearing
// each name once its file is dealt with makes the second call do nothing.
void ReplayRunner::writeOutputs() {
    // fclose is tested because buffered text may reach the disk only then, and fail there.
    if (frameHashes_ && std::fclose(frameHashes_) != 0) {
        std::printf("cannot write %s\n", options_.frameHashes.c_str());
        ++failures_;
    }
    frameHashes_ = nullptr;
    // An empty name also keeps recordFrame from opening the file again, which would truncate it
    // while the game shuts down.
    options_.frameHashes.clear();
    if (!options_.audioFile.empty() && !headless::writeMixedAudioWave(options_.audioFile.c_str())) {
        std::printf("cannot write %s\n", options_.audioFile.c_str());
        ++failures_;
    }
    options_.audioFile.clear();
    if (!options_.resourceUse.empty()) {
        FILE* use = std::fopen(options_.resourceUse.c_str(), "w");
        if (!use || std::fprintf(use, "%u %llu\n", gameResources.loads, static_cast<unsigned long long>(gameResources.loadedBytes)) < 0 ||
            std::fclose(use) != 0) {
            std::printf("cannot write %s\n", options_.resourceUse.c_str());
            ++failures_;
        }
    }
    options_.resourceUse.clear();
}

void ReplayRunner::gameEnded() {
    writeOutputs();
    if (!options_.removedFolder.empty()) {
        // The game's current folder is the one removed, and some systems keep a process's
        // current folder from being removed.
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(ignored), ignored);
        // remove_all deletes symbolic links themselves and does not follow them, so the game's own
        // files stay.
        std::filesystem::remove_all(options_.removedFolder, ignored);
    }
    // A game that ends by itself ends with its own status, unless a command failed.
    if (failures_) {
        // _Exit runs no further exit handlers and need not flush streams, so the messages go out
        // first. std::exit cannot take its place, as it must not be called again from a handler it
        // is running.
        std::fflush(stdout);
        std::_Exit(1);
    }
}

// What the run made is written as it stands when the script ends; then the game quits as it
// does when a player quits, closing its files on the way, and its fresh folder goes after
// it (a system that keeps open files from being deleted needs them closed first).
void ReplayRunner::finish() {
    // Outputs come before exitProgram, because a file that cannot be written raises failures_ and
    // with it the exit status.
    writeOutputs();
    std::fflush(stdout);
    exitProgram(failures_ ? 1 : 0);
}

// Picks the check for an expect- command; paired commands share one and differ in its last flag.
// The words can be indexed freely, since the parser has counted them.
std::string ReplayRunner::check(const ReplayCommand& c) const {
    const std::string& op = c.words[0];
    auto number = [&](size_t i) { return std::atoi(c.words[i].c_str()); };
    if (op == "expect-pixel")
        return checks_.pixel(number(1), number(2), static_cast<uint32_t>(std::strtoul(c.words[3].c_str(), nullptr, 16)));
    if (op == "expect-hash") return checks_.hash(std::strtoull(c.words[1].c_str(), nullptr, 16));
    if (op == "expect-changed" || op == "expect-unchanged")
        return checks_.region(number(1), number(2), number(3), number(4), op == "expect-changed");
    if (op == "expect-text" || op == "expect-no-text")
        return checks_.text(static_cast<uint32_t>(number(1)), c.words[2], op == "expect-text");
    if (op == "expect-line" || op == "expect-no-line") return checks_.line(c.words[1], c.words[2], op == "expect-line");
    if (op == "expect-sound" || op == "expect-no-sound")
        return checks_.sound(static_cast<uint32_t>(number(1)), op == "expect-sound");
    // What is left is expect-song. A new expect- command needs its test above, or its first word
    // would be taken for a song number.
    return checks_.song(static_cast<uint32_t>(number(1)));
}

// Returns true once the command is over, failed or not, and false while it needs more time; step
// then calls it again with the same command.
bool ReplayRunner::execute(const ReplayCommand& c) {
    using namespace platform;
    const std::string& op = c.words[0];
    auto arg = [&](size_t i) { return c.words[i]; };
    auto number = [&](size_t i) { return std::atoi(c.words[i].c_str()); };
    // A failure is printed and counted but does not stop the script; the count turns the exit
    // status into 1.
    auto fail = [&](const std::string& what) {
        std::printf("line %d: %s\n", c.line, what.c_str());
        ++failures_;
    };
    if (op == "wait") {
        if (!waiting_) {
            waiting_ = true;
            waitUntil_ = headless::now() + static_cast<uint32_t>(number(1));
        }
        // The signed difference holds across the wrap of the 32-bit clock: with now at 0xFFFFFFF0
        // and a wait of 32 the end is 0x10, the difference is -32, and the wait goes on.
        if (static_cast<int32_t>(headless::now() - waitUntil_) < 0) return false;
        waiting_ = false;
    } else if (op == "key" || op == "down" || op == "up") {
        ReplayKey k;
        if (!findReplayKey(arg(1), &k)) {
            fail("unknown key \"" + arg(1) + "\"");
        } else {
            // down passes the first test alone, up the second, and key both.
            if (op != "up") postKey(k, true);
            if (op != "down") postKey(k, false);
        }
    } else if (op == "type") {
        // Sends characters without key presses. Going through unsigned char keeps a byte above
        // 0x7F from turning negative.
        for (unsigned char ch : arg(1)) postMessage(WM_CHAR, ch, 1);
    } else if (op == "move") {
        mouseX_ = number(1);
        mouseY_ = number(2);
        postMessage(WM_MOUSEMOVE, buttons_, pointParam(mouseX_, mouseY_));
    } else if (op == "press" || op == "release" || op == "click") {
        uint32_t bit = buttonBit(arg(1));
        if (!bit) {
            fail("unknown mouse button \"" + arg(1) + "\"");
            return true;
        }
        // A click holds the button for a frame, so that the game sees it down, and lets a
        // frame pass after the release, so that what follows does not move it off first.
        if (clickPhase_ != ClickIdle) {
            // A click takes three stages. The first call posts the press and sets a wait of 20 ms;
            // once that is over a call falls through to the release and sets another 20 ms; the
            // last goes back to ClickIdle and ends the command. Begun at time 100, the release
            // comes at 120 or later and the end at 140 or later.
            if (static_cast<int32_t>(headless::now() - waitUntil_) < 0) return false;
            if (clickPhase_ == ClickReleased) {
                clickPhase_ = ClickIdle;
                return true;
            }
        } else {
            // Four words are the command, the button, X and Y; press and release have two and act
            // where the script last put the pointer.
            if (c.words.size() == 4) {
                mouseX_ = number(2);
                mouseY_ = number(3);
                postMessage(WM_MOUSEMOVE, buttons_, pointParam(mouseX_, mouseY_));
            }
            if (op != "release") {
                // The mask is changed before the message is posted: as in Windows, a button going
                // down is already in it and one going up no longer is.
                buttons_ |= bit;
                postMessage(mouseButtonMessage(bit, true), buttons_, pointParam(mouseX_, mouseY_));
            }
            if (op == "click") {
                clickPhase_ = ClickHeld;
                waitUntil_ = headless::now() + ClickFrameMs;
                return false;
            }
        }
        if (op != "press") {
            buttons_ &= ~bit;
            postMessage(mouseButtonMessage(bit, false), buttons_, pointParam(mouseX_, mouseY_));
        }
        if (op == "click") {
            clickPhase_ = ClickReleased;
            waitUntil_ = headless::now() + ClickFrameMs;
            return false;
        }
    } else if (op == "aim" || op == "aim-target") {
        // begin resets the frame count behind the time limit, so it must run once per command and
        // not on each call.
        if (!aiming_) {
            aiming_ = true;
            TargetChoice choice = TargetChoice::Any;
            // Index of the optional WITHIN: 3 after aim X Y, 1 straight after aim-target, 2 when
            // innocent or opponent stands before it.
            size_t withinAt = op == "aim" ? 3 : 1;
            if (op == "aim-target" && c.words.size() > 1 && (arg(1) == "innocent" || arg(1) == "opponent")) {
                choice = arg(1) == "innocent" ? TargetChoice::Innocent : TargetChoice::Opponent;
                withinAt = 2;
            }
            double within = c.words.size() > withinAt ? std::atof(arg(withinAt).c_str()) : 1.0;
            if (op == "aim") aim_.begin(std::atof(arg(1).c_str()), std::atof(arg(2).c_str()), within);
            else aim_.beginAtTarget(choice, within);
        }
        AimControl::Progress progress = aim_.step();
        if (progress == AimControl::Progress::Steering) return false;
        aiming_ = false;
        if (progress == AimControl::Progress::Failed) fail("aim: " + aim_.failure());
    } else if (op == "focus") {
        headless::setForeground(arg(1) == "on");
    } else if (op == "png") {
        std::string path = options_.framesFolder + "/" + arg(1);
        if (!headless::writeShownFramePng(path.c_str())) fail("cannot write " + path);
    } else if (op == "hash") {
        std::printf("frame %u %016llx\n", headless::now(), static_cast<unsigned long long>(headless::shownFrameHash()));
    } else if (op == "mark") {
        checks_.mark();
    } else if (op.rfind("expect-", 0) == 0) {
        std::string failure = check(c);
        if (!failure.empty()) fail(failure);
    } else if (op == "fault") {
        if (!injectFault(c.words)) fail("unknown fault \"" + arg(1) + "\"");
    } else if (op == "quit") {
        // step adds one more to next_, which still lies past the end, so its loop stops and finish
        // runs.
        next_ = commands_.size();
    }
    return true;
}
