// Whole sessions of the game (ranzer-replay on the generated set) with the machine failing
// under them: the display taken away in a round and in a menu, no sound device, sound
// buffers refused, the disk full or read-only as a round's high score is saved, the
// resource file damaged on disk, a song and a movie taken away while they stream, no
// display at all. Each session plays on to its end (every expectation of its script holds,
// and a fault the game cannot show leaves it answering the keys) or the game ends it with
// its own message, and the profiles are never lost: Target.Cfg is whole and is the text
// the session started with or the last one it saved.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/command_run.h"
#include "tests/support/temp_folder.h"
#include "tools/config_check/saved_config.h"

#if defined(RANZER_GAME_DIR) && defined(RANZER_REPLAY)

namespace {

namespace fs = std::filesystem;

// From the first start-up picture to the Indoor firing line with the round just begun, for
// the first player of examples/marksman.cfg, aiming at the bull.
const std::string roundBegun = R"(
wait 1000
key Space
wait 500
key Space
wait 2000
key S
wait 800
click left 200 110
wait 1500
click left 590 455
wait 2000
click left 254 319
wait 1000
key Enter
wait 300
key Enter
wait 2100
aim 605.5 273.6 0.25
)";
// Automatic fire at the bull until the magazine is empty, which ends the round.
const std::string roundFinished = R"(
key F
press left
wait 3000
release left
wait 1000
)";
const std::string highScoreSaved = "expect-line Target.Cfg [HIGH0F]\n";
const std::string unsaved = "expect-no-line Target.Cfg [HIGH0F]\n";
// From the end of a round to the title: the fanfare ended, the range menu, the map.
const std::string backToTitle = "key Space\nwait 300\nkey Q\nwait 300\nkey Q\nwait 800\nclick left 58 281\nwait 800\n";
const std::string title = "wait 1000\nkey Space\nwait 500\nkey Space\nwait 2000\nexpect-song 3\n";
// The options open and shut: the game still answers, and saves them.
const std::string optionsSaved = R"(
key O
wait 500
expect-text 8 Mouse button #1
move 400 150
press left
wait 100
move 320 150
wait 100
release left
key Enter
wait 500
expect-song 3
expect-no-line Target.Cfg SoundVolume = 255
)";

// How the resource file on disk is damaged before the session starts.
enum class Damage { None, Scrambled, Cut, NoHeader };

struct FaultCase {
    const char* name;
    std::string script;
    const char* options;  // more options of ranzer-replay
    Damage damage;
    const char* says = "";  // what the game tells the player, when it does
};

const FaultCase faultCases[] = {
    {"display lost in a round", roundBegun + "fault display-lost\nwait 500\n" + roundFinished + highScoreSaved, "",
     Damage::None},
    {"display and its mode lost in a menu", title + "fault display-mode-lost\nwait 500\n" + optionsSaved, "",
     Damage::None},
    {"no sound device", roundBegun + roundFinished + highScoreSaved, "--no-sound-device", Damage::None},
    {"sound buffers refused in a round", roundBegun + "fault sound-buffers on\n" + roundFinished + highScoreSaved +
                                             "key Space\nwait 300\nkey Q\nwait 300\nexpect-song 1\n",
     "", Damage::None},
    // The save fails and the old text stays; once the disk works the next save, of the
    // options, has the high score too.
    {"disk full as the high score is saved",
     roundBegun + "fault disk-full\n" + roundFinished + unsaved + "fault files-fine\n" + backToTitle + optionsSaved +
         highScoreSaved,
     "", Damage::None},
    {"read-only as the high score is saved",
     roundBegun + "fault read-only\n" + roundFinished + unsaved + "fault files-fine\n" + backToTitle + optionsSaved +
         highScoreSaved,
     "", Damage::None},
    {"the title's song taken away as it plays", title + "fault vanished Song03.Aif\nwait 3000\n" + optionsSaved, "",
     Damage::None},
    {"a weapon's movie taken away as it plays",
     title + "key S\nwait 800\nclick left 200 110\nwait 700\nfault vanished .flc\nwait 3000\n" +
         "click left 590 455\nwait 2000\nexpect-song 5\n",
     "", Damage::None},
    {"resource file scrambled in the middle", roundBegun + roundFinished + highScoreSaved, "", Damage::Scrambled},
    // Without its pictures nothing shows, but the game still answers: Q and Y quit it.
    {"resource file cut short", "wait 5000\nkey Q\nwait 500\nkey Y\nwait 2000\n", "", Damage::Cut},
    {"resource file without its header", "wait 5000\nkey Q\nwait 500\nkey Y\nwait 2000\n", "", Damage::NoHeader},
    // The one fault the game ends for, with its own message.
    {"no display at all", "wait 1000\n", "--no-display", Damage::None,
     "Out of ammo!: I cannot initialize the video mode to 640x480"},
};

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void damage(const fs::path& rez, Damage how) {
    fs::path original = fs::read_symlink(rez);
    fs::remove(rez);
    fs::copy_file(original, rez);
    std::string bytes = readAll(rez);
    if (how == Damage::Scrambled)
        for (size_t k = bytes.size() / 2; k < bytes.size() / 2 + 200000 && k < bytes.size(); ++k)
            bytes[k] = static_cast<char>(k * 2654435761u >> 13);
    if (how == Damage::Cut) bytes.resize(bytes.size() / 2);
    if (how == Damage::NoHeader) bytes.replace(0, 12, 12, '\0');
    std::ofstream(rez, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(InjectedFaults, TheGamePlaysOnAndKeepsItsProfiles) {
    for (const FaultCase& c : faultCases) {
        SCOPED_TRACE(c.name);
        TempFolder work;
        fs::path game = work.path() / "game";
        fs::create_directory(game);
        for (const fs::directory_entry& e : fs::directory_iterator(RANZER_GAME_DIR))
            fs::create_symlink(fs::canonical(e.path()), game / e.path().filename());
        fs::copy_file(RANZER_SOURCE_DIR "/examples/marksman.cfg", game / "Target.Cfg");
        if (c.damage != Damage::None) damage(game / "Target.Rez", c.damage);
        std::ofstream(work.file("session.replay")) << c.script;
        fs::path saves = work.path() / "saves";
        CommandRun run = capture(std::string(RANZER_REPLAY) + " " + work.file("session.replay") + " --game " +
                                 game.string() + " --saved-configs " + saves.string() + " " + c.options + " 2>&1");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;

        std::string kept = readAll(game / "Target.Cfg");
        std::string last = readAll(RANZER_SOURCE_DIR "/examples/marksman.cfg");
        int savesKept = 0;
        for (char name[32]; std::snprintf(name, sizeof name, "save-%04d.cfg", savesKept + 1), fs::exists(saves / name);
             ++savesKept)
            last = readAll(saves / name);
        if (savesKept > 0) {
            EXPECT_EQ(savedConfigFault(kept), "");
        }
        EXPECT_EQ(kept, last) << "Target.Cfg is not the last of the " << savesKept << " texts the game saved";
    }
}

}  // namespace

#endif
