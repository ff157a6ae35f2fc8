// The path syntax: prefixes, expansion, conversion to platform paths, names and chunks.
#include "files/byte_order.h"
#include "files/file_access.h"
#include "files/file_names.h"
#include "files/iff_chunks.h"
#include "files/path_conversion.h"
#include "files/prefixes.h"

#include <string>

#include "file_tree_fixture.h"

namespace files_test {
namespace {

// Checks how colon-separated paths are expanded, turned into platform paths and back, and how file
// names, byte order and chunked images are handled. The path tests run on a fresh folder tree with
// prefix 8 set, because a path without a prefix or device of its own is resolved against it.
// Prefixes are shared state, so a test that redefines one changes what its later lines expand to.
// Returned blocks go through take, which frees them while comparing. The name, byte and chunk
// tests need no tree and work on local buffers.
class Paths : public FileTree {
protected:
    void SetUp() override {
        FileTree::SetUp();
        ASSERT_EQ(setPrefix(8, ".D2:Games:Shoot:"), 0);
    }
};

// One leading dot stands for the prefix itself and each further dot climbs one folder: from
// .D2:Games:Shoot: two dots give .D2:Games:, three give .D2:, four leave nothing and five stay
// there. Digits before a colon select a prefix only when they form a valid number, so 99 and 12a
// remain folder names, while 20 is valid but unset and adds nothing. A device without digits
// counts as device 0, which is A:.
TEST_F(Paths, ExpandAndConvertAgainstPrefix8) {
    struct Case {
        const char* given;
        const char* expanded;
        const char* native;
    };
    const Case cases[] = {
        {"Target.Cfg", ".D2:Games:Shoot:Target.Cfg:", "C:\\Games\\Shoot\\Target.Cfg"},
        {"..:Music", ".D2:Games:Music:", "C:\\Games\\Music"},
        {"...:x", ".D2:x:", "C:\\x"},
        {"....:x", "x:", "x"},
        {".....:x", "x:", "x"},
        {".", ".D2:Games:Shoot:", "C:\\Games\\Shoot"},
        {".:", ".D2:Games:Shoot:", "C:\\Games\\Shoot"},
        {"99:Song", ".D2:Games:Shoot:99:Song:", "C:\\Games\\Shoot\\99\\Song"},
        {"12a:Song", ".D2:Games:Shoot:12a:Song:", "C:\\Games\\Shoot\\12a\\Song"},
        {"8:Movies:Credits1.flc", ".D2:Games:Shoot:Movies:Credits1.flc:", "C:\\Games\\Shoot\\Movies\\Credits1.flc"},
        {"Movies:Credits1.flc", ".D2:Games:Shoot:Movies:Credits1.flc:", "C:\\Games\\Shoot\\Movies\\Credits1.flc"},
        {":Server:Share:File", ":Server:Share:File:", "\\\\Server\\Share\\File"},
        {".D0:", ".D0:", "A:\\"},
        {".d3:Data", ".d3:Data:", "D:\\Data"},
        {".D:x", ".D:x:", "A:\\x"},
        {"20:Song00.Aif", "Song00.Aif:", "Song00.Aif"},
        {"", ".D2:Games:Shoot:", "C:\\Games\\Shoot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(take(expandPath(c.given)), c.expanded);
        EXPECT_EQ(take(nativePath(c.given)), c.native);
    }
    // A null path is taken like the empty one and yields prefix 8 alone.
    EXPECT_EQ(take(expandPath(nullptr)), ".D2:Games:Shoot:");
}

TEST_F(Paths, ShorthandsNameTheSystemFoldersWithOrWithoutColon) {
    ASSERT_EQ(setPrefix(34, ".D2:Windows:System"), 0);
    ASSERT_EQ(setPrefix(32, ".D2"), 0);
    ASSERT_EQ(setPrefix(33, ".D2:Windows:"), 0);
    // The final colon missing from the definition is there when the prefix is read back, so a name
    // can follow it directly.
    EXPECT_EQ(take(getPrefix(34)), ".D2:Windows:System:");
    for (const char* path : {"$System.ini", "$:System.ini"})
        EXPECT_EQ(take(nativePath(path)), "C:\\Windows\\System\\System.ini") << path;
    EXPECT_EQ(take(nativePath("*Autoexec.bat")), "C:\\Autoexec.bat");
    EXPECT_EQ(take(nativePath("@:Win.ini")), "C:\\Windows\\Win.ini");
}

TEST_F(Paths, PrefixesDefinedThroughOtherPrefixes) {
    ASSERT_EQ(setPrefix(9, ".D25:opt:ranzer"), 0);
    ASSERT_EQ(setPrefix(20, "9:Music"), 0);
    EXPECT_EQ(take(getPrefix(20)), ".D25:opt:ranzer:Music:");
    EXPECT_EQ(take(nativePath("20:Song03.Aif")), "Z:\\opt\\ranzer\\Music\\Song03.Aif");
    // Clearing: a null path, an empty path, and a path that expands to nothing.
    ASSERT_EQ(setPrefix(20, ""), 0);
    // A cleared prefix reads back as an empty block, not as null, which take would show as (none).
    EXPECT_EQ(take(getPrefix(20)), "");
    ASSERT_EQ(setPrefix(21, "9:Music"), 0);
    // Prefix 20 was just cleared, so 20: expands to nothing and wipes the value 21 held.
    ASSERT_EQ(setPrefix(21, "20:"), 0);
    EXPECT_EQ(take(getPrefix(21)), "");
}

TEST_F(Paths, PrefixToParentClimbsToEmpty) {
    ASSERT_EQ(setPrefix(5, ".D2:Games:"), 0);
    prefixToParent(5);
    EXPECT_EQ(take(getPrefix(5)), ".D2:");
    prefixToParent(5);
    EXPECT_EQ(take(getPrefix(5)), "");
    // The leading colon belongs to the server name, so removing Share leaves :Server: and the next
    // step takes both colons away with the name.
    ASSERT_EQ(setPrefix(6, ":Server:Share:"), 0);
    prefixToParent(6);
    EXPECT_EQ(take(getPrefix(6)), ":Server:");
    prefixToParent(6);
    EXPECT_EQ(take(getPrefix(6)), "");
}

TEST_F(Paths, InvalidPrefixNumbersAreReportedAndChangeNothing) {
    errorBuffer[0] = 0;
    // 34 is still a valid number, so 35 is the first one refused.
    EXPECT_EQ(setPrefix(35, "x"), -1);
    EXPECT_STREQ(errorBuffer, "Invalid prefix number\n");
    errorBuffer[0] = 0;
    EXPECT_EQ(getPrefix(0xFFFFFFFF), nullptr);
    EXPECT_STREQ(errorBuffer, "Invalid prefix number\n");
    EXPECT_EQ(take(getPrefix(8)), ".D2:Games:Shoot:");
}

TEST_F(Paths, PlatformPathsPastTheBufferAreRefused) {
    // "C:\" and 2044 characters fill the 2047 characters a platform path may have.
    std::string fits = ".D2:" + std::string(2044, 'a');
    EXPECT_EQ(take(nativePath(fits.c_str())).size(), 2047u);
    std::string tooLong = ".D2:" + std::string(2045, 'a');
    // One more character would make 2048, and the conversion gives null instead of a shortened
    // path, which could name another file.
    EXPECT_EQ(take(nativePath(tooLong.c_str())), "(none)");
    // A long prefix makes a short path too long as well.
    ASSERT_EQ(setPrefix(8, (".D2:" + std::string(2040, 'b')).c_str()), 0);
    // "C:\" and 2040 characters, a separator and the 10 of Target.Cfg make 2054. Setting the
    // prefix succeeded, since the limit is applied to the converted path.
    EXPECT_EQ(take(nativePath("Target.Cfg")), "(none)");
    FileStream* stream = openFile("Target.Cfg", "w");
    EXPECT_EQ(stream, nullptr);
}

TEST_F(Paths, DeviceNumbersBeyondZAreNoDrive) {
    // Device n is the letter n places after A, so 25 is Z and 26 has no letter.
    EXPECT_EQ(take(nativePath(".D26:x")), "(none)");
    EXPECT_EQ(take(nativePath(".D25:x")), "Z:\\x");
}

TEST_F(Paths, InternalPathsOfPlatformPaths) {
    struct Case {
        const char* platform;
        const char* internal;
    };
    const Case cases[] = {
        {"Z:\\games\\Shoot", ".D25:games:Shoot:"},
        {"z:\\games\\Shoot\\", ".D25:games:Shoot:"},
        {"D:\\", ".D3:"},
        {"C:/Games/../Data/./x", ".D2:Data:x:"},
        {"\\\\Server\\Share\\File", ":Server:Share:File:"},
        {"", ".D25:"},
        {"games\\x", ".D25:games:x:"},
    };
    // Drive letters may be in either case, both kinds of slash separate, and a final separator
    // makes no difference. A path without a drive is placed on Z:, so the empty path gives .D25:.
    for (const Case& c : cases) EXPECT_EQ(take(internalPath(c.platform)), c.internal) << c.platform;
}

TEST(FileNames, Extensions) {
    struct Case {
        const char* name;
        const char* extension;
        const char* result;
    };
    const Case cases[] = {
        {"Bear.gif", "BMP", "Bear.BMP"},
        {"Bear.gif", ".wav", "Bear.wav"},
        {"Bear.gif", nullptr, "Bear"},
        {"Bear.gif", "", "Bear"},
        {"Bear", "gif", "Bear.gif"},
        {"9:Targets:Bear.tar.gif", "BMP", "9:Targets:Bear.tar.BMP"},
    };
    // Only the part after the last dot is replaced, so Bear.tar.gif keeps its .tar. The dot of the
    // new extension is optional, and null or empty removes the old one together with its dot.
    for (const Case& c : cases) {
        char name[32];
        std::strcpy(name, c.name);
        EXPECT_EQ(replaceExtension(name, sizeof name, c.extension), 0);
        EXPECT_STREQ(name, c.result) << c.name;
    }
    // Nine bytes hold the 8 characters and the terminator. Bear.jpeg would need ten, so the call
    // fails and leaves the name as it was, while Bear.BMP fits exactly.
    char tight[9] = "Bear.gif";
    EXPECT_EQ(replaceExtension(tight, sizeof tight, "jpeg"), -1);
    EXPECT_STREQ(tight, "Bear.gif");
    EXPECT_EQ(replaceExtension(tight, sizeof tight, "BMP"), 0);
    EXPECT_STREQ(tight, "Bear.BMP");

    EXPECT_STREQ(fileExtension("Bear.gif"), "gif");
    const char* plain = "Bear";
    // Without a dot the result points at the terminator, so the caller gets an empty string and
    // not null.
    EXPECT_EQ(fileExtension(plain), plain + 4);
}

TEST(ByteSwap, ReversesTheFourBytes) {
    EXPECT_EQ(byteSwap32(0x12345678), 0x78563412u);
    EXPECT_EQ(byteSwap32(byteSwap32(0xDEADBEEF)), 0xDEADBEEFu);
}

// Builds an image of chunks, each a 4-byte id, a big-endian length, the data and, after odd data,
// a zero byte that the length does not count. The form's own length stays 0, so a search has to go
// by the size passed to it.
Bytes form(const std::vector<std::pair<std::string, Bytes>>& chunks) {
    Bytes image = {'F', 'O', 'R', 'M', 0, 0, 0, 0, 'A', 'I', 'F', 'F'};
    for (const auto& [id, data] : chunks) {
        image.insert(image.end(), id.begin(), id.end());
        uint32_t n = static_cast<uint32_t>(data.size());
        for (int shift = 24; shift >= 0; shift -= 8) image.push_back(static_cast<uint8_t>(n >> shift));
        image.insert(image.end(), data.begin(), data.end());
        if (n & 1) image.push_back(0);
    }
    return image;
}

TEST(IffChunks, FindsChunksAcrossOddPadding) {
    setErrorsFatal(0);
    Bytes image = form({{"COMM", Bytes(5, 1)}, {"NAME", Bytes(3, 2)}, {"SSND", Bytes(8, 3)}});
    const uint8_t* comm = findChunk(image.data(), chunkId("COMM"), static_cast<uint32_t>(image.size()));
    const uint8_t* ssnd = findChunk(image.data(), chunkId("SSND"), static_cast<uint32_t>(image.size()));
    EXPECT_EQ(comm, image.data() + 12);
    // COMM takes 8 + 5 + 1 = 14 bytes and NAME 8 + 3 + 1 = 12, so SSND starts at 38. The result
    // points at the chunk's header, not at its data.
    EXPECT_EQ(ssnd, image.data() + 12 + 14 + 12);
    errorBuffer[0] = 0;
    EXPECT_EQ(findChunk(image.data(), chunkId("MARK"), static_cast<uint32_t>(image.size())), nullptr);
    EXPECT_STREQ(errorBuffer, "IFF Chunk MARK was not found\n");
}

TEST(IffChunks, NeverReadsPastTheImage) {
    setErrorsFatal(0);
    // Shorter than 20 bytes: nothing is looked at.
    Bytes small = form({{"COMM", {}}});
    small.resize(16);
    EXPECT_EQ(findChunk(small.data(), chunkId("COMM"), static_cast<uint32_t>(small.size())), nullptr);
    // A chunk header cut by the end of the image is not a chunk.
    Bytes cut = form({{"COMM", Bytes(6, 0)}, {"SSND", {}}});
    // SSND starts at 26 of 34 bytes, so cutting four leaves its id but not its length.
    cut.resize(cut.size() - 4);
    EXPECT_EQ(findChunk(cut.data(), chunkId("SSND"), static_cast<uint32_t>(cut.size())), nullptr);
    // A length near 4 GB ends the walk instead of wrapping around to the start.
    Bytes huge = form({{"COMM", Bytes(8, 0)}, {"SSND", {}}});
    // Rounded up to even, 0xFFFFFFFF becomes 0 in 32 bits. A wrapping walk would step from 12 to
    // 20, take eight zero bytes for an empty chunk and then find SSND at 28.
    for (int i = 16; i < 20; ++i) huge[i] = 0xFF;
    EXPECT_EQ(findChunk(huge.data(), chunkId("SSND"), static_cast<uint32_t>(huge.size())), nullptr);
    // 0xFFFFFFF7 rounds up to 0xFFFFFFF8, and with the 8 header bytes the step wraps to 0, so a
    // wrapping walk would never leave COMM.
    huge[19] = 0xF7;
    EXPECT_EQ(findChunk(huge.data(), chunkId("SSND"), static_cast<uint32_t>(huge.size())), nullptr);
}

}  // namespace
}  // namespace files_test
