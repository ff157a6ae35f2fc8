// Files on a real folder tree through the program's paths: the drive map, case-insensitive
// lookup, loading, folder scans and the volume search.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

#include "file_tree_fixture.h"
#include "files/dir_scan.h"
#include "files/file_access.h"
#include "files/path_conversion.h"
#include "files/prefixes.h"
#include "files/volumes.h"

namespace files_test {
namespace {

// The working folder must exist and be entered before initStandardPrefixes runs, because prefix 8
// is taken from it.
class FileAccess : public FileTree {
protected:
    void SetUp() override {
        FileTree::SetUp();
        folder("games/Shoot");
        std::filesystem::current_path(at("games/Shoot"));
        initStandardPrefixes();
    }
};

// Drives are numbered from 0 for A, so .D25 is Z, the drive on which the test's folder tree
// appears. An internal path ends in a colon, even when it names a file.
TEST_F(FileAccess, StandardPrefixesNameTheMappedFolders) {
    EXPECT_EQ(take(getPrefix(8)), ".D25:games:Shoot:");
    EXPECT_EQ(take(getPrefix(9)), ".D25:opt:ranzer:");
    EXPECT_EQ(take(getPrefix(34)), ".D25:usr:lib:");
    EXPECT_EQ(take(getPrefix(32)), ".D25:");
    EXPECT_EQ(take(getPrefix(33)), ".D25:etc:");
    // An empty path stands for the working folder, and a bare name is placed inside it.
    EXPECT_EQ(take(internalPath("")), ".D25:games:Shoot:");
    EXPECT_EQ(take(internalPath("Target.Cfg")), ".D25:games:Shoot:Target.Cfg:");
}

TEST_F(FileAccess, FilesAreFoundWhateverTheCaseOfTheirPath) {
    write("games/Shoot/Target.Cfg", "[Config]\n");
    write("opt/ranzer/Movies/Credits1.flc", "movie");
    // A number before the first colon selects a prefix. Two dots go up one folder and three dots
    // go up two, so "9:...:" climbs from opt:ranzer to the root of the drive.
    const char* names[] = {"Target.Cfg", "TARGET.CFG", "target.cfg", ".D25:GAMES:shoot:Target.cfg",
                           "..:Shoot:TARGET.cfg", "8:Target.Cfg", "9:...:games:Shoot:Target.Cfg"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fileExists(name), 1);
        uint32_t size = 0;
        void* data = loadFile(name, &size);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(std::string(static_cast<char*>(data), size), "[Config]\n");
        freePointer(data);
    }
    // Conversion keeps the spelling it was given; the match with the names on disk is made when
    // the file is opened.
    EXPECT_EQ(take(nativePath("9:MOVIES:credits1.FLC")), "Z:\\opt\\ranzer\\MOVIES\\credits1.FLC");
    Handle movie = loadFileHandle("9:MOVIES:credits1.FLC");
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(handleSize(movie), 5u);
    EXPECT_EQ(std::string(deref<char>(movie), 5), "movie");
    // The handle comes back unlocked, and is released with freeHandle where loadFile's block takes
    // freePointer.
    EXPECT_FALSE(movie->flags & Locked);
    freeHandle(movie);
}

TEST_F(FileAccess, WritingKeepsExistingFoldersAndTheGivenNewName) {
    // SHOOT is matched to the existing Shoot, while the new file gets its name exactly as written
    // here.
    FileStream* out = openFile("..:SHOOT:Scores.Txt", "w");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(platform::writeStream(out, "abc", 3), 3u);
    platform::closeStream(out);
    EXPECT_EQ(read("games/Shoot/Scores.Txt"), (Bytes{'a', 'b', 'c'}));
    // Must find Scores.Txt in spite of the case; otherwise a second file would appear and the
    // first would keep its three bytes.
    FileStream* more = openFile("scores.txt", "a");
    ASSERT_NE(more, nullptr);
    platform::writeStream(more, "d", 1);
    platform::closeStream(more);
    EXPECT_EQ(read("games/Shoot/Scores.Txt"), (Bytes{'a', 'b', 'c', 'd'}));
    // Opening for writing creates a file but not the folder it would go in.
    EXPECT_EQ(openFile("NoSuchFolder:x.txt", "w"), nullptr);
}

TEST_F(FileAccess, LoadFailuresAreReportedWithSizeZero) {
    write("games/Shoot/Empty.Txt", "");
    folder("games/Shoot/Movies");
    struct Case {
        const char* path;
        const char* message;
        int exists;
    };
    // A folder is reported like a missing file, both by the loaders and by fileExists. An empty
    // file does exist, yet loading it fails with a message of its own.
    const Case cases[] = {
        {"Missing.Txt", "File Missing.Txt was not found\n", 0},
        {"Empty.Txt", "Empty file\n", 1},
        {"Movies", "File Movies was not found\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A starting value other than 0 shows that a failed load really stores the size.
        uint32_t size = 77;
        errorBuffer[0] = 0;
        EXPECT_EQ(loadFile(c.path, &size), nullptr);
        EXPECT_EQ(size, 0u);
        EXPECT_STREQ(errorBuffer, c.message);
        // Cleared again so that the second message can't be left over from loadFile.
        errorBuffer[0] = 0;
        EXPECT_EQ(loadFileHandle(c.path), nullptr);
        EXPECT_STREQ(errorBuffer, c.message);
        EXPECT_EQ(fileExists(c.path), c.exists);
    }
}

TEST_F(FileAccess, LengthAndWordsOfStreams) {
    write("games/Shoot/Words.Bin", Bytes{1, 2, 3, 4, 5});
    FileStream* in = openFile("Words.Bin", "rb");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(readFileWord(in), 0x04030201u);  // machine order on this little-endian machine
    EXPECT_EQ(fileLength(in), 5u);
    EXPECT_EQ(platform::tellStream(in), 4);  // telling the length keeps the position
    EXPECT_EQ(readFileWord(in), 5u);         // a short word keeps zeros in its missing bytes
    platform::closeStream(in);
}

TEST_F(FileAccess, FolderScansListEntriesWithoutDotsAndWithLocalTimes) {
    // Scans report local time, so the zone is fixed to make the hour below hold on machines
    // anywhere.
    setenv("TZ", "UTC", 1);
    tzset();
    write("opt/ranzer/Targets/Bear.gif", "GIF");
    write("opt/ranzer/Targets/Bear.txt", "note");
    write("opt/ranzer/Targets/Fox.bmp", "");
    folder("opt/ranzer/Targets/Masks");
    // The entries are access time and modification time. 1700000000 seconds is 14 November 2023,
    // 22:13:20 UTC, and 250000000 nanoseconds are the 250 milliseconds expected below.
    const timespec times[2] = {{1700000000, 250000000}, {1700000000, 250000000}};
    ASSERT_EQ(utimensat(AT_FDCWD, at("opt/ranzer/Targets/Bear.gif").c_str(), times, 0), 0);

    DirScan scan;
    ASSERT_EQ(openDirScan(&scan, "9:TARGETS"), 0);
    std::vector<std::string> names;
    // 0 means an entry was filled in and 1 means there are no more; asking again after the end
    // still gives 1.
    while (nextDirEntry(&scan) == 0) {
        names.push_back(scan.name);
        std::string name = scan.name;
        EXPECT_EQ(scan.isFolder, name == "Masks") << name;
        if (name == "Fox.bmp") {
            EXPECT_EQ(scan.size, 0u);
        }
        if (name == "Bear.txt") {
            EXPECT_EQ(scan.size, 4u);
        }
        if (name == "Bear.gif") {
            EXPECT_EQ(scan.modified.year, 2023);
            EXPECT_EQ(scan.modified.month, 11);
            EXPECT_EQ(scan.modified.day, 14);
            EXPECT_EQ(scan.modified.hour, 22);
            EXPECT_EQ(scan.modified.minute, 13);
            EXPECT_EQ(scan.modified.second, 20);
            EXPECT_EQ(scan.modified.milliseconds, 250);
            // utimensat sets no creation time, so just a lower bound for the year can be checked.
            EXPECT_GE(scan.created.year, 2023);
        }
    }
    EXPECT_EQ(nextDirEntry(&scan), 1);
    closeDirScan(&scan);
    EXPECT_EQ(names, (std::vector<std::string>{"Bear.gif", "Bear.txt", "Fox.bmp", "Masks"}));

    // After a failed open the scan can still be asked for an entry and closed.
    EXPECT_EQ(openDirScan(&scan, "9:NoTargets"), 1);
    EXPECT_EQ(nextDirEntry(&scan), 1);
    closeDirScan(&scan);
}

TEST_F(FileAccess, WithoutTheDiscBothMusicPrefixesAreTheInstalledFolder) {
    initMusicPrefixes();
    EXPECT_EQ(take(getPrefix(20)), ".D25:opt:ranzer:Music:");
    EXPECT_EQ(take(getPrefix(21)), ".D25:opt:ranzer:Music:");
    EXPECT_EQ(findVolume(":Dravik:"), -1);
}

TEST_F(FileAccess, TheDiscInDriveEGivesPrefix21) {
    // This folder becomes the volume in drive 3, D, and the DRAVIK folder under run/media becomes
    // drive 4, E.
    folder("media/player/Backup");
    write("run/media/player/DRAVIK/Music/song03.aif", "FORM");
    EXPECT_EQ(take(volumeName(3)), ":Backup:");
    EXPECT_EQ(take(volumeName(4)), ":DRAVIK:");
    // Drive 25 holds the folder tree but has no volume name, and 26 lies beyond the last letter.
    for (uint32_t drive : {0u, 1u, 2u, 5u, 25u, 26u}) EXPECT_EQ(volumeName(drive), nullptr) << drive;
    EXPECT_EQ(findVolume(":dravik:"), 4);

    initMusicPrefixes();
    EXPECT_EQ(take(getPrefix(20)), ".D25:opt:ranzer:Music:");
    EXPECT_EQ(take(getPrefix(21)), ".D4:Music:");
    // The song exists on the disc alone, so prefix 20, which stays with the installed folder,
    // doesn't find it.
    EXPECT_EQ(fileExists("20:Song03.Aif"), 0);
    EXPECT_EQ(fileExists("21:Song03.Aif"), 1);
    EXPECT_EQ(take(nativePath(":Dravik:Music:Song03.Aif")), "E:\\Music\\Song03.Aif");
    EXPECT_EQ(fileExists(":Dravik:Music:Song03.Aif"), 1);
    // Reported errors stay as fatal as they were around the search.
    setErrorsFatal(1);
    EXPECT_EQ(findVolume(":Missing:"), -1);
    // setErrorsFatal returns the previous setting, so a 1 here shows that the failed search put it
    // back.
    EXPECT_EQ(setErrorsFatal(0), 1);
}

TEST_F(FileAccess, AVolumeNamedLikeAServerIsUsedBeforeTheNetwork) {
    // Twenty volumes fill drives 3 to 22, D to W, which leaves 23, X, for Server.
    for (int i = 1; i <= 20; ++i) folder("mnt/A" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    write("mnt/Server/Share/File", "shared");
    EXPECT_EQ(take(volumeName(23)), ":Server:");
    EXPECT_EQ(take(nativePath(":Server:Share:File")), "X:\\Share\\File");
    uint32_t size = 0;
    // The first part of the path is matched against volume names without regard to case, and the
    // rest is then looked up on that volume.
    void* data = loadFile(":server:share:file", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(static_cast<char*>(data), size), "shared");
    freePointer(data);
}

TEST_F(FileAccess, PlatformBuffersAreNeverWrittenPast) {
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    // The full name doesn't fit in 8 bytes, so the result is 0 and the buffer keeps its filling.
    EXPECT_EQ(platform::fullPathName("Target.Cfg", buffer, 8), 0u);
    EXPECT_EQ(buffer[0], '#');
    // The length returned leaves out the terminating zero: Z:\games\x has 10 characters.
    EXPECT_EQ(platform::fullPathName("..\\x", buffer, sizeof buffer), 10u);
    EXPECT_STREQ(buffer, "Z:\\games\\x");
    EXPECT_EQ(platform::fullPathName("\\etc", buffer, sizeof buffer), 6u);
    EXPECT_STREQ(buffer, "Z:\\etc");
    // A name too long to convert yields the text "(none)" in place of a path.
    std::string deep(9000, 'd');
    EXPECT_EQ(take(internalPath(deep.c_str())), "(none)");
    EXPECT_EQ(platform::fileKind("Z:\\games"), platform::FileKind::Folder);
    EXPECT_EQ(platform::fileKind("C:\\games"), platform::FileKind::Missing);
}

TEST_F(FileAccess, PlatformSearchesMatchWildcardsIgnoringCase) {
    for (const char* name : {"Bear.GIF", "bear2.gif", "Fox.bmp", "README", "a.b.c"})
        write(std::string("games/Shoot/") + name, "x");
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    };
    // A question mark stands for exactly one character, so BEAR?.* passes over Bear.GIF. The
    // pattern *.* also takes names without a dot and the two dot entries. Results come in byte
    // order, capitals before small letters.
    const Case cases[] = {
        {"*.gif", {"Bear.GIF", "bear2.gif"}},
        {"BEAR?.*", {"bear2.gif"}},
        {"*.*", {".", "..", "Bear.GIF", "Fox.bmp", "README", "a.b.c", "bear2.gif"}},
        {"readme", {"README"}},
        {"*.c", {"a.b.c"}},
        {"*.wav", {}},
    };
    for (const Case& c : cases) {
        platform::FindData data;
        std::vector<std::string> names;
        platform::FindHandle* search = platform::findFirstFile(c.pattern, &data);
        // findFirstFile already fills in the first match, so data is used before findNextFile is
        // called. With no match, as for *.wav, search is null and is still passed to findClose.
        for (bool more = search != nullptr; more; more = platform::findNextFile(search, &data))
            names.push_back(data.name);
        platform::findClose(search);
        EXPECT_EQ(names, c.names) << c.pattern;
    }
}

TEST_F(FileAccess, StreamsOpenOnlyFilesWithKnownModes) {
    write("games/Shoot/Data.Bin", "data");
    EXPECT_EQ(platform::openStream("Z:\\games", "rb"), nullptr);
    EXPECT_EQ(platform::openStream("Data.Bin", "x"), nullptr);
    EXPECT_EQ(platform::openStream("Data.Bin", nullptr), nullptr);
    platform::FileStream* text = platform::openStream("data.bin", "rt");
    ASSERT_NE(text, nullptr);
    // Zero filling ends the four bytes read with a terminator for the string comparison.
    char buffer[8] = {};
    EXPECT_EQ(platform::readStream(text, buffer, sizeof buffer), 4u);
    EXPECT_STREQ(buffer, "data");
    // Two bytes back from the end of a four-byte file is position 2.
    EXPECT_TRUE(platform::seekStream(text, -2, platform::SeekFrom::End));
    EXPECT_EQ(platform::tellStream(text), 2);
    platform::closeStream(text);
}

}  // namespace
}  // namespace files_test
