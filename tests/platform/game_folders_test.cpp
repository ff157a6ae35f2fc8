// An installed game: the program's folder is the player's, and its Target.Rez, Music and
// Movies are read from the data folder, through the engine's own unchanged paths.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/memory.h"
#include "files/dir_scan.h"
#include "files/file_access.h"
#include "files/prefixes.h"
#include "platform/game_folders.h"
#include "tests/files/file_tree_fixture.h"

namespace {

// Builds a small installed game in a temporary tree, with resources, a song, a movie and a sample
// target in the data folder and an empty Targets in the player's. The two folders are set first
// and the prefixes made from them afterwards, so that paths beginning with 9: go through the
// normal file calls. Each file's text names its origin, which lets a test tell from the content
// which folder was read.
class GameFolders : public files_test::FileTree {
protected:
    void SetUp() override {
        FileTree::SetUp();
        write("usr/share/ranzer/Target.Rez", std::string("installed resources"));
        write("usr/share/ranzer/Music/Song03.Aif", std::string("installed song"));
        write("usr/share/ranzer/Movies/Credits1.flc", std::string("installed movie"));
        write("usr/share/ranzer/Targets/Ram.gif", std::string("installed sample"));
        folder("home/player/.local/share/ranzer/Targets");
        // One path ends in a slash and the other does not; both forms have to work.
        platform::setGameFolders(at("home/player/.local/share/ranzer/").c_str(), at("usr/share/ranzer").c_str());
        initStandardPrefixes();
    }

    // Gives "(none)" when loading fails, which no file here contains. The text is copied by its
    // size before the buffer is freed.
    std::string loaded(const char* path) {
        uint32_t size = 0;
        char* bytes = static_cast<char*>(loadFile(path, &size));
        if (!bytes) return "(none)";
        std::string text(bytes, size);
        freePointer(bytes);
        return text;
    }

    // A folder that cannot be opened also gives an empty set, so an empty result alone does not
    // prove that the folder exists.
    std::set<std::string> scanned(const char* folderPath) {
        std::set<std::string> names;
        DirScan scan{};
        if (openDirScan(&scan, folderPath) != 0) return names;
        while (nextDirEntry(&scan) == 0) names.insert(scan.name);
        closeDirScan(&scan);
        return names;
    }
};

TEST_F(GameFolders, TheProgramFolderIsThePlayersAndItsDataIsTheInstalledOne) {
    EXPECT_EQ(files_test::take(getPrefix(9)), ".D25:home:player:.local:share:ranzer:");
    EXPECT_EQ(loaded("9:Target.Rez"), "installed resources");
    EXPECT_EQ(loaded("9:target.rez"), "installed resources") << "names ignore case as ever";
    EXPECT_EQ(loaded("9:Music:Song03.Aif"), "installed song");
    EXPECT_EQ(scanned("9:Movies"), std::set<std::string>{"Credits1.flc"});
    EXPECT_EQ(fileExists("9:Music"), 0) << "a folder is no file, wherever it lies";
}

TEST_F(GameFolders, WhatTheGameWritesAndItsTargetsStayInThePlayersFolder) {
    platform::FileStream* config = openFile("9:Target.Cfg", "w");
    ASSERT_NE(config, nullptr);
    platform::writeStream(config, "[Config]\n", 9);
    // Closed before the file is read back, so that all nine bytes have reached it.
    platform::closeStream(config);
    EXPECT_EQ(read("home/player/.local/share/ranzer/Target.Cfg").size(), 9u);
    EXPECT_FALSE(std::filesystem::exists(at("usr/share/ranzer/Target.Cfg")));
    EXPECT_EQ(scanned("9:Targets"), std::set<std::string>{}) << "the player's own Targets, not the installed samples";
}

TEST_F(GameFolders, AFolderOfTheSameNameInThePlayersFolderIsNotRead) {
    // The song now exists in both folders under the same name, and its text shows which one wins.
    write("home/player/.local/share/ranzer/Music/Song03.Aif", std::string("stale copy"));
    EXPECT_EQ(loaded("9:Music:Song03.Aif"), "installed song");
}

TEST_F(GameFolders, OneFolderForBothIsAPortableGame) {
    write("home/player/game/Target.Rez", std::string("portable resources"));
    platform::setGameFolders(at("home/player/game").c_str(), at("home/player/game").c_str());
    // The prefixes made in SetUp still name the earlier folders, so they are thrown away and made
    // again.
    freeAllPrefixes();
    initStandardPrefixes();
    EXPECT_EQ(loaded("9:Target.Rez"), "portable resources");
}

}  // namespace
