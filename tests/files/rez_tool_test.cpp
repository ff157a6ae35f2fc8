// The inspector run on a file made by the writer: its listing, extraction and PNG output.
#include <string>

#include "resource_fixture.h"
#include "tests/support/command_run.h"

namespace files_test {
namespace {

using authoring::ByteOrder;
using authoring::ResourceWriter;

// Runs the inspector program with one argument string and returns its exit status and output. The
// tests go through this call on a small file that the fixture writes first, then compare printed
// text, extracted bytes or PNG bytes with the data that went in. Standard error is folded into the
// output, so a failed check can print the tool's own message.
CommandRun rez(const std::string& arguments) { return capture(std::string(RANZER_REZ) + " " + arguments + " 2>&1"); }

// A 3 x 2 picture at offset (-1, 4) whose palette maps index i to (i, 2i, 255 - i).
Bytes image() {
    // 776 bytes come before the pixels: 256 palette entries of 3 bytes, then an 8-byte head. The 6
    // pixels of a 3 x 2 picture bring the total to 782, the size the listing test looks for.
    Bytes bytes(776 + 6);
    for (int i = 0; i < 256; ++i) {
        bytes[i * 3] = static_cast<uint8_t>(i);
        bytes[i * 3 + 1] = static_cast<uint8_t>(i * 2);
        bytes[i * 3 + 2] = static_cast<uint8_t>(255 - i);
    }
    // Four 16-bit values, low byte first: x -1 (FF FF), y 4, width 3, height 2.
    const uint8_t head[8] = {0xFF, 0xFF, 4, 0, 3, 0, 2, 0};
    std::memcpy(bytes.data() + 768, head, 8);
    const uint8_t pixels[6] = {0, 1, 2, 3, 4, 5};
    std::memcpy(bytes.data() + 776, pixels, 6);
    return bytes;
}

class RezTool : public FileTree {
protected:
    void SetUp() override {
        FileTree::SetUp();
        ResourceWriter writer;
        // The two arguments make the first number: 0 and 1 give resources 1 and 2 here, while 5
        // and 0 below give 5000.
        writer.beginGroup(0, 1);
        writer.addStored(pattern(10, 1), "Click.Aif");
        writer.addCompressed(image(), {}, true);
        writer.beginGroup(5, 0);
        writer.addStored(pattern(3, 2));
        write("data/Target.Rez", writer.build(ByteOrder::Big));
        rezPath_ = at("data/Target.Rez").string();
    }
    std::string rezPath_;
};

TEST_F(RezTool, ListsGroupsAndEntries) {
    CommandRun run = rez("list " + rezPath_);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("2 groups"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("group 1: first 5000, 1 entries"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Click.Aif"), std::string::npos);
    // Resource 2: method 1, fixed, 782 bytes unpacked.
    EXPECT_NE(run.output.find("782      1   yes"), std::string::npos) << run.output;
}

TEST_F(RezTool, ExtractsUnpackedOrStoredBytes) {
    // A loose file named like the entry is not what the inspector shows.
    write("data/Click.Aif", "loose");
    ASSERT_EQ(rez("extract " + rezPath_ + " 1 " + at("one.bin").string()).status, 0);
    EXPECT_EQ(read("one.bin"), pattern(10, 1));
    ASSERT_EQ(rez("extract " + rezPath_ + " 2 " + at("two.bin").string()).status, 0);
    EXPECT_EQ(read("two.bin"), image());
    ASSERT_EQ(rez("extract --raw " + rezPath_ + " 2 " + at("raw.bin").string()).status, 0);
    EXPECT_EQ(read("raw.bin"), authoring::packResource(image()));
    // Number 7 lies in neither group, so the tool has to report failure.
    EXPECT_EQ(rez("extract " + rezPath_ + " 7 " + at("none.bin").string()).status, 1);
}

TEST_F(RezTool, ShowsImagesAsPng) {
    CommandRun run = rez("png " + rezPath_ + " 2 " + at("two.png").string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("3 x 2 pixels, offset (-1, 4)"), std::string::npos) << run.output;
    Bytes png = read("two.png");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(Bytes(png.begin() + 1, png.begin() + 4), (Bytes{'P', 'N', 'G'}));
    // A PNG has an 8-byte signature, a 4-byte length and the type IHDR, so the big-endian width
    // fills bytes 16 to 19 and the height 20 to 23. Small sizes show in the last byte.
    EXPECT_EQ(png[19], 3);  // IHDR width
    EXPECT_EQ(png[23], 2);  // IHDR height
    EXPECT_EQ(rez("png " + rezPath_ + " 1 " + at("one.png").string()).status, 1);
}

// Status 2 stands for a command line that can't be understood, status 1 for a file that can't be
// used.
TEST_F(RezTool, RefusesBadArgumentsAndFiles) {
    write("data/Other.Bin", "not a resource file");
    EXPECT_EQ(rez("").status, 2);
    EXPECT_EQ(rez("list").status, 2);
    EXPECT_EQ(rez("png --raw " + rezPath_ + " 2 x.png").status, 2);
    EXPECT_EQ(rez("extract " + rezPath_ + " two x").status, 2);
    EXPECT_EQ(rez("list " + at("data/Other.Bin").string()).status, 1);
    EXPECT_EQ(rez("list " + at("data/Missing.Rez").string()).status, 1);
}

}  // namespace
}  // namespace files_test
