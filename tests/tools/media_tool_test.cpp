// ranzer-media on files the game takes and files it refuses, and the PNG files it writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/graphics/media_fixtures.h"
#include "tests/menus/target_files.h"
#include "tools/authoring/bmp_writer.h"
#include "tools/authoring/flc_writer.h"
#include "tools/authoring/gif_writer.h"

using namespace media_fixtures;
using namespace authoring;

namespace {

// Runs the tool through the shell and joins its error stream to its output, so a text is found
// whichever stream it went to. Callers put paths in single quotes themselves.
CommandRun mediaTool(const std::string& arguments) {
    return capture(std::string(RANZER_MEDIA) + " " + arguments + " 2>&1");
}

// The status tells the outcome apart: 0 for a file the game takes, 1 for one it refuses, 2 when
// the tool has nothing it can judge, such as another file type or no argument. The texts are
// searched as fragments, in any order.
TEST(MediaTool, SaysWhatTheGameTakesAndWhy) {
    TempFolder folder;
    const IndexedPicture picture = pattern(40, 30);
    Bytes interlaced = encodeGif(picture);
    // The byte at 790 holds the flags of the image descriptor: 6 bytes of signature, 7 of screen
    // descriptor, 768 of palette, then 9 into the descriptor. 0x40 is the interlace bit. The
    // offset holds only for a GIF without extensions before the picture.
    interlaced[13 + 768 + 9] = 0x40;
    const Bytes movie = encodeFlic({picture, pattern(40, 30, 2)});
    // Two frames and the ring frame make three chunks. Cutting from the end damages the last one,
    // which is why the tool is to name chunk 3 of 3.
    Bytes cutMovie(movie.begin(), movie.end() - 20);
    Bytes wrongFlags = movie;
    // Byte 14 is the low byte of the flags in a FLIC header, so the flags become 1 instead of the
    // 3 the game asks for.
    wrongFlags[14] = 1;
    struct Case {
        const char* name;
        Bytes file;
        int status;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"face.gif", encodeGif(picture), 0,
         {"as a target picture: accepted, 40 x 30 pixels, 8 bits", "as a score mask: accepted for a picture of exactly 40 x 30"}},
        {"face.bmp", encodeBmp8(picture, BmpCompression::Rle8), 0, {"as a target picture: accepted"}},
        {"photo.bmp", encodeBmp24({2, 2, Bytes(12, 1)}), 1,
         {"as a target picture: refused: a 24-bit BMP is not shown", "as a score mask: refused: masks have 8 bits"}},
        {"laced.gif", interlaced, 1, {"as a target picture: refused: Non-supported sub-descriptor in GIF"}},
        {"empty.gif", {}, 1, {"empty"}},
        {"clip.flc", movie, 0, {"as a movie: 40 x 30 pixels, 2 frames and a ring frame, 70 ms a frame", "accepted"}},
        {"cut.flc", cutMovie, 1, {"ends early: chunk 3 of 3 cannot be read"}},
        {"flags.flc", wrongFlags, 1, {"as a movie: refused: Flic file's flag is not 3"}},
        {"notes.txt", {1, 2}, 2, {"the game reads only"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFileBytes(folder.file(c.name), c.file);
        const CommandRun result = mediaTool("'" + folder.file(c.name) + "'");
        EXPECT_EQ(result.status, c.status) << result.output;
        for (const std::string& text : c.said) EXPECT_NE(result.output.find(text), std::string::npos) << result.output;
    }
    EXPECT_EQ(mediaTool("").status, 2);
}

// Beside a picture of the targets folder it looks for what the game takes along, and says
// why it takes it or not; and why a picture too large is refused.
TEST(MediaTool, TellsWhatComesAlongWithATargetPictureAndWhy) {
    using namespace target_files;
    // Companions are matched ignoring case: Bear.gif goes with Masks/bear.bmp, Owl.gif with
    // Masks/Owl.BMP. The digits 1, 2 and 3 after the name mark the start, hit and miss sound. A
    // bad or absent companion is reported but leaves the picture's status at 0.
    TempFolder folder;
    writeFileBytes(folder.file("Bear.gif"), encodeGif(ringFace(30)));
    writeFileBytes(folder.file("Masks/bear.bmp"), encodeBmp8(solidPicture(29, 30, 4)));
    writeFileBytes(folder.file("Bear1.wav"), levelWave(500, 1000));
    writeFileBytes(folder.file("Bear2.wav"), lyingWaves()[0]);
    // 2049 is one pixel beyond the limit on a side. The mask below has the same size, yet it is to
    // be reported as unused, since the picture's refusal settles the matter first.
    writeFileBytes(folder.file("Wide.bmp"), encodeBmp8(solidPicture(2049, 2, 4), BmpCompression::Rle8));
    writeFileBytes(folder.file("Masks/Wide.bmp"), encodeBmp8(solidPicture(2049, 2, 4)));
    writeFileBytes(folder.file("Owl.gif"), encodeGif(ringFace(30)));
    writeFileBytes(folder.file("Masks/Owl.BMP"), encodeBmp8(halvesMask(30, 2, 8)));
    // 17 MB of one letter is no GIF at all, but the answer expected is about the size, so the size
    // must be judged before the contents.
    writeFileBytes(folder.file("Vast.gif"), Bytes(size_t{17} << 20, 'G'));
    struct Case {
        const char* file;
        int status;
        std::vector<std::string> said;
    } cases[] = {
        {"Bear.gif", 0,
         {"its score mask: Masks/bear.bmp: refused: 29 x 30 pixels, not the picture's 30 x 30",
          "start sound Bear1.wav: accepted, 0.50 s at 22050 Hz, mono, 16 bits",
          "hit sound Bear2.wav: refused: not a WAVE or AIFF file the game reads", "miss sound Bear3.wav: none"}},
        {"Owl.gif", 0, {"its score mask: Masks/Owl.BMP: accepted"}},
        {"Wide.bmp", 1,
         {"as a target picture: refused: BMP image is larger than 2048 x 2048 pixels!",
          "its score mask: Masks/Wide.bmp: unused, the picture is refused"}},
        {"Vast.gif", 1, {"refused: larger than 16 MB, which the game does not read"}},
        {"Bear1.wav", 0, {"as a target's sound: accepted, 0.50 s"}},
        {"Bear2.wav", 1, {"as a target's sound: refused"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const CommandRun result = mediaTool("'" + folder.file(c.file) + "'");
        EXPECT_EQ(result.status, c.status) << result.output;
        for (const std::string& text : c.said) EXPECT_NE(result.output.find(text), std::string::npos) << result.output;
    }
}

// The second argument names a PNG file for a picture and a folder for a movie. The PNG files are
// compared with the source pictures, so encoder, game decoder and PNG writer are checked in one
// chain.
TEST(MediaTool, WritesWhatTheGameDecodesAsPng) {
    TempFolder folder;
    const IndexedPicture picture = pattern(33, 21, 4);
    writeFileBytes(folder.file("face.bmp"), encodeBmp8(picture));
    ASSERT_EQ(mediaTool("'" + folder.file("face.bmp") + "' '" + folder.file("face.png") + "'").status, 0);
    EXPECT_EQ(imageMagickRgb(folder.file("face.png")), toRgb(picture));

    const std::vector<IndexedPicture> frames = {picture, pattern(33, 21, 5), pattern(33, 21, 6)};
    writeFileBytes(folder.file("clip.flc"), encodeFlic(frames));
    ASSERT_EQ(mediaTool("'" + folder.file("clip.flc") + "' '" + folder.file("frames") + "'").status, 0);
    // Files are numbered from 1 with four digits. Three frames and the ring frame make four files,
    // and for n = 4 the index (4 - 1) % 3 = 0 expects the first frame again.
    for (size_t n = 1; n <= 4; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "frames/frame-%04zu.png", n);
        EXPECT_EQ(imageMagickRgb(folder.file(name)), toRgb(frames[(n - 1) % 3])) << name;
    }
}

}  // namespace
