// Which folder the game keeps its player's files in, and where it reads its data.
#include "app/game_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/file_contents.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A temporary folder plays the root of a whole machine, and a set of names plays its write
// permissions, so the rules can be tried without changing the permissions of real folders.
class GameFoldersRule : public ::testing::Test {
protected:
    TempFolder machine;
    // Compared as exact strings with what the code under test asks about, so entries are made with
    // at(). A folder not listed counts as writable.
    std::set<std::string> readOnly;

    // Normalizing works on the text alone, so the path need not exist. A trailing slash survives
    // it, which the row spelt with dots and slashes relies on.
    std::string at(const std::string& relative) const { return (machine.path() / relative).lexically_normal().string(); }
    // The mask lies one folder deeper than the sample, which lets a test see whether subfolders
    // are copied too.
    void gameData(const std::string& folder) const {
        writeFileText(at(folder + "/Target.Rez"), "resources");
        writeFileText(at(folder + "/Targets/Ram.gif"), "sample");
        writeFileText(at(folder + "/Targets/Masks/Ram.gif"), "sample mask");
    }
    // An empty home stays empty instead of turning into the machine's root, and xdgDataHome is
    // passed on unchanged so that a relative one can be tried. The writable check captures this
    // fixture and reads readOnly when called, so the result must not outlive the fixture.
    FolderSurroundings surroundings(const std::string& program, const std::string& home = "home/one",
                                    const std::string& xdgDataHome = "") const {
        return FolderSurroundings{at(program), at("usr/share/ranzer"), home.empty() ? "" : at(home), xdgDataHome,
                                  [this](const std::string& f) { return !readOnly.count(f); }};
    }
};

TEST_F(GameFoldersRule, WhereTheDataAndThePlayersFilesAre) {
    gameData("unpacked");
    gameData("opt/ranzer/share/ranzer");
    gameData("usr/share/ranzer");
    gameData("disc");
    readOnly = {at("cdrom"), at("disc")};
    // Files can still be written here after the folder is listed as read-only, because only the
    // callback knows of it.
    gameData("cdrom");
    const std::string xdgDefault = at("home/one/.local/share/ranzer");
    // All four data folders and the cdrom exist for every row, so each row also shows which one
    // wins. The folder under opt is writable, yet its rows expect the player's files at home:
    // being writable makes a folder portable only when it holds the program or was named by
    // --data.
    struct Case {
        const char* what;
        FolderSurroundings machine;
        std::string dataOption, data, player;
    } cases[] = {
        {"an unpacked game is portable", surroundings("unpacked"), "", at("unpacked"), at("unpacked")},
        {"a read-only unpacked game keeps the player's files at home", surroundings("cdrom"), "", at("cdrom"), xdgDefault},
        {"installed: PREFIX/share/ranzer beside PREFIX/bin", surroundings("opt/ranzer/bin"), "", at("opt/ranzer/share/ranzer"),
         xdgDefault},
        {"installed: the build's own install folder", surroundings("elsewhere/bin"), "", at("usr/share/ranzer"), xdgDefault},
        {"--data DIR may be written: DIR is the game's folder", surroundings("opt/ranzer/bin"), at("unpacked"), at("unpacked"),
         at("unpacked")},
        {"--data DIR is read-only", surroundings("unpacked"), at("disc"), at("disc"), xdgDefault},
        {"--data wins over the data beside the program", surroundings("unpacked"), at("cdrom"), at("cdrom"), xdgDefault},
        {"XDG_DATA_HOME", surroundings("opt/ranzer/bin", "home/one", at("xdg")), "", at("opt/ranzer/share/ranzer"),
         at("xdg/ranzer")},
        {"a relative XDG_DATA_HOME is ignored", surroundings("opt/ranzer/bin", "home/one", "xdg"), "", at("opt/ranzer/share/ranzer"),
         xdgDefault},
        {"another player has another folder", surroundings("opt/ranzer/bin", "home/two"), "", at("opt/ranzer/share/ranzer"),
         at("home/two/.local/share/ranzer")},
        {"spelt with dots and slashes", surroundings("opt/ranzer/bin/"), at("unpacked") + "/./", at("unpacked"), at("unpacked")},
    };
    for (const Case& c : cases) {
        const GameFolders folders = chooseGameFolders(c.machine, c.dataOption);
        EXPECT_EQ(folders.error, "") << c.what;
        EXPECT_EQ(folders.data, c.data) << c.what;
        EXPECT_EQ(folders.player, c.player) << c.what;
    }
}

TEST_F(GameFoldersRule, NoDataOrNoHomeIsSaidPlainly) {
    // The folder exists but has no Target.Rez, and this test has not made usr/share/ranzer, so the
    // search finds nothing there either.
    fs::create_directories(at("empty"));
    GameFolders noData = chooseGameFolders(surroundings("empty"), "");
    EXPECT_NE(noData.error.find("--data DIR"), std::string::npos) << noData.error;
    EXPECT_NE(noData.error.find(at("empty")), std::string::npos) << "names where it looked: " << noData.error;
    GameFolders wrongOption = chooseGameFolders(surroundings("empty"), at("empty"));
    EXPECT_EQ(wrongOption.error, "no game data in " + at("empty") + " (it holds no Target.Rez)");
    // Data can be found now, which leaves the missing home as the only reason for an error.
    gameData("opt/ranzer/share/ranzer");
    GameFolders noHome = chooseGameFolders(surroundings("opt/ranzer/bin", ""), "");
    EXPECT_NE(noHome.error.find("$HOME"), std::string::npos) << noHome.error;
}

TEST_F(GameFoldersRule, TheFirstStartMakesTheFolderWithTheSamples) {
    gameData("usr/share/ranzer");
    // Built by hand, so this test depends on preparePlayerFolder alone and not on how the folders
    // are chosen.
    const GameFolders folders{at("usr/share/ranzer"), at("home/one/.local/share/ranzer"), ""};
    ASSERT_EQ(preparePlayerFolder(folders), "");
    EXPECT_EQ(readFileText(at("home/one/.local/share/ranzer/Targets/Ram.gif")), "sample");
    EXPECT_EQ(readFileText(at("home/one/.local/share/ranzer/Targets/Masks/Ram.gif")), "sample mask");
    // The mask leaves out the set-id and sticky bits; the remaining bits must be 0700, giving
    // access to the owner alone.
    EXPECT_EQ(fs::status(folders.player).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(at("home/one/.local/share/ranzer/Target.Rez"))) << "the data stays where it is";

    // The Targets folder is the player's from now on: what they removed stays removed.
    fs::remove(at("home/one/.local/share/ranzer/Targets/Ram.gif"));
    writeFileText(at("home/one/.local/share/ranzer/Targets/Mine.gif"), "mine");
    // The second call finds Targets already there and must succeed without copying the samples
    // again or touching the player's own picture.
    ASSERT_EQ(preparePlayerFolder(folders), "");
    EXPECT_FALSE(fs::exists(at("home/one/.local/share/ranzer/Targets/Ram.gif")));
    EXPECT_EQ(readFileText(at("home/one/.local/share/ranzer/Targets/Mine.gif")), "mine");
}

TEST_F(GameFoldersRule, APortableFolderIsLeftAsItIs) {
    gameData("unpacked");
    // Data and player folder are the same, so copying the samples would mean copying each file
    // onto itself; the text must come through whole.
    ASSERT_EQ(preparePlayerFolder(GameFolders{at("unpacked"), at("unpacked"), ""}), "");
    EXPECT_EQ(readFileText(at("unpacked/Targets/Ram.gif")), "sample");
}

TEST_F(GameFoldersRule, AFolderThatCannotBeMadeIsSaid) {
    gameData("usr/share/ranzer");
    // A plain file in the middle of the path stops the folder from being made whatever rights the
    // test runs with.
    writeFileText(at("home/one/.local"), "a file where the folder should be");
    const std::string why = preparePlayerFolder(GameFolders{at("usr/share/ranzer"), at("home/one/.local/share/ranzer"), ""});
    // Only the start of the message is compared, so a reason may follow the folder's name.
    EXPECT_EQ(why.rfind("cannot make the folder " + at("home/one/.local/share/ranzer"), 0), 0u) << why;
}

}  // namespace
