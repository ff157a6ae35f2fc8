// Where Print Screen saves its pictures, and under which names.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/posix/pictures_folder.h"
#include "platform/sdl/screenshot_names.h"
#include "tests/support/file_contents.h"
#include "tests/support/temp_folder.h"

namespace {

// Feeds tables of folder listings to the naming rule and of user-dirs texts to the parser, then
// looks up the pictures folder as a whole. For the look-up, the environment points into a
// temporary folder, where a test puts its own xdg-user-dir script and user-dirs file. Only names
// of the exact form Ranzer-, digits, .png count; 3 and 12 give 13, padded to four digits, and a
// number too large to hold is passed over.
TEST(ScreenshotNames, TheNumberAfterTheHighestThere) {
    struct Case {
        std::vector<std::string> names;
        std::string next;
    } cases[] = {
        {{}, "Ranzer-0001.png"},
        {{"Ranzer-0001.png", "Ranzer-0002.png"}, "Ranzer-0003.png"},
        {{"Ranzer-0007.png"}, "Ranzer-0008.png"},  // deleted ones are not written over
        {{"Ranzer-9999.png"}, "Ranzer-10000.png"},
        {{"Ranzer-0003.png", "Ranzer-12.png"}, "Ranzer-0013.png"},
        {{"holiday.png", "Ranzer-0002.jpg", "Ranzer-x.png", "Ranzer-.png", "ranzer-0005.png", "Ranzer-0004.png.part"},
         "Ranzer-0001.png"},
        {{"Ranzer-99999999999999999999.png", "Ranzer-0001.png"}, "Ranzer-0002.png"},
    };
    for (const Case& c : cases) {
        std::string names;
        for (const std::string& n : c.names) names += n + " ";
        EXPECT_EQ(nextScreenshotName(c.names), c.next) << names;
    }
}

TEST(PicturesFolder, UserDirsFile) {
    // $HOME is replaced only as a whole name, so $HOMEWORK gives nothing. Relative paths, an
    // unclosed quote and a commented line also give an empty answer, while spaces before the name
    // and escaped quotes are accepted.
    struct Case {
        const char* text;
        std::string folder;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/p/Pictures"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/data/My \\\"Pics\\\"\"\n", "/data/My \"Pics\""},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/p/"},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", ""},
        {"XDG_PICTURES_DIR=\"relative/path\"\n", ""},
        {"XDG_PICTURES_DIR=\"$HOME/unclosed\n", ""},
        {"#XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::picturesFolderInUserDirs(c.text, "/home/p"), c.folder) << c.text;
}

// The machine's xdg-user-dir stands in for by a script of the test's own on the PATH.
class PicturesFolderLookUp : public ::testing::Test {
protected:
    TempFolder machine;
    // Read when the fixture is constructed, before SetUp changes the environment. A null from
    // getenv cannot become a string, so an unset variable is kept as an empty one.
    std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::string savedConfig = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";

    void SetUp() override {
        std::filesystem::create_directories(machine.path() / "bin");
        // The PATH holds this one folder, so an xdg-user-dir installed on the machine is not
        // found.
        setenv("PATH", (machine.path() / "bin").c_str(), 1);
        setenv("HOME", machine.file("home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", machine.file("config").c_str(), 1);
        writeFileText(machine.path() / "config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/From file\"\n");
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        setenv("HOME", savedHome.c_str(), 1);
        // Empty stands for unset here, so the variable is removed rather than set to nothing.
        if (savedConfig.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    }
    // Replaces any earlier script. With the PATH cut down, a script has to manage with what the
    // shell has built in, such as echo and exit.
    void xdgUserDir(const std::string& script) const {
        const std::string path = machine.file("bin/xdg-user-dir");
        writeFileText(path, "#!/bin/sh\n" + script);
        // Without the execute permission the script could not be run as a program.
        chmod(path.c_str(), 0755);
    }
};

TEST_F(PicturesFolderLookUp, WhatXdgUserDirSaysComesFirst) {
    // Its answer is taken as a name, never run: a shell would have made the file.
    xdgUserDir("[ \"$1\" = PICTURES ] && echo \"$HOME/Pics \\$(touch " + machine.file("ran") + ")\"\n");
    // The script's backslash keeps its own shell from expanding the $( part, so those characters
    // are in the answer and must come back unchanged.
    EXPECT_EQ(platform::picturesFolder(), machine.file("home") + "/Pics $(touch " + machine.file("ran") + ")");
    EXPECT_FALSE(std::filesystem::exists(machine.file("ran")));
}

TEST_F(PicturesFolderLookUp, WithoutItsAnswerTheUserDirsFile) {
    // The file set up by the fixture writes this path with $HOME, which now names the temporary
    // home.
    const std::string fromFile = machine.file("home") + "/From file";
    EXPECT_EQ(platform::picturesFolder(), fromFile) << "no xdg-user-dir on the PATH";
    xdgUserDir("exit 1\n");
    EXPECT_EQ(platform::picturesFolder(), fromFile) << "xdg-user-dir failed";
    xdgUserDir("echo \"$HOME\"\n");
    EXPECT_EQ(platform::picturesFolder(), fromFile) << "the home folder itself means the folder is turned off";
    xdgUserDir("echo relative\n");
    EXPECT_EQ(platform::picturesFolder(), fromFile);
    // The script still answers with a relative path, so the file decides. The parser alone would
    // give the home folder with its slash; the look-up treats that as no folder.
    writeFileText(machine.path() / "config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/\"\n");
    EXPECT_EQ(platform::picturesFolder(), "") << "nowhere: the game's own folder takes them";
}

}  // namespace
