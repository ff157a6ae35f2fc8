// Damaged resource files: every truncation and a table of corrupted directory fields of a
// file made by the writer. A damaged directory is not opened; a damaged entry fails to
// load alone; nothing is read or written outside the file or its blocks.
#include <functional>

#include "files/byte_order.h"
#include "files/decompression.h"
#include "files/resource_directory.h"
#include "resource_fixture.h"

namespace files_test {
namespace {

using authoring::ByteOrder;
using authoring::ResourceWriter;

// Feeds damaged images to the resource reader and compares which entries still load. The undamaged
// file comes from sample; a test cuts it or overwrites words at positions given by field, and
// loadEvery opens the result, loads each listed entry and returns the numbers that succeeded. A
// list of just -1 means the file was refused, while an empty list means it opened but nothing
// loaded. An image is a 12-byte header, then a directory of 12-byte records, with a head record
// before each group's entries and the names at its end, then the data.
constexpr uint32_t Header = 12;
constexpr uint32_t Record = 12;

// Group 1 (numbers 1, 2) at directory record 0; group 2 (numbers 10-12) at record 3.
Bytes sample(ByteOrder order) {
    ResourceWriter writer;
    writer.beginGroup(0, 1);
    writer.addStored(pattern(100, 1), "First.Bin");
    writer.addCompressed(pattern(3000, 2));
    // Numbers of a type-5 group are raised by 5000, so these entries load as 5010 to 5012.
    writer.beginGroup(5, 10);
    writer.addStored(pattern(50, 3));
    writer.addCompressed(pattern(2000, 4), "Packed.Bin", true);
    writer.addStored(pattern(70, 5));
    return writer.build(order);
}

// The copy works at unaligned positions and uses the machine's byte order, which on a
// little-endian machine is that of a Little image.
void putWord(Bytes& image, size_t at, uint32_t value) { std::memcpy(image.data() + at, &value, 4); }
uint32_t wordAt(const Bytes& image, size_t at) {
    uint32_t value;
    std::memcpy(&value, image.data() + at, 4);
    return value;
}
// Position of word w (0 info, 1 size, 2 name) of directory record r.
size_t field(uint32_t record, uint32_t word) { return Header + record * Record + word * 4; }

class ResourceCorpus : public ResourceTree {
protected:
    // Opens the image and loads every entry; the numbers that loaded, or {-1} when the
    // file was not opened.
    std::vector<int> loadEvery(const Bytes& image) {
        // An open object refuses a second image, so the previous one has to be closed first.
        closeResourceFile(&file_);
        if (open(image) != 0) return {-1};
        registerDecompressor(&file_, 1, inflateResourceChunk);
        std::vector<uint32_t> numbers;
        // The numbers are collected before the first load, so entries are not loaded or discarded
        // while the directory is being walked.
        forEachResourceEntry(&file_, [&](ResourceEntry*, uint32_t n) { numbers.push_back(n); });
        std::vector<int> loaded;
        for (uint32_t n : numbers) {
            Handle h = getResource(&file_, n);
            if (!h) continue;
            loaded.push_back(static_cast<int>(n));
            // Every byte is read, so that a block shorter than its handle claims can show up under
            // a memory checker. The volatile sum keeps the reads from being optimized away.
            volatile uint8_t sum = 0;
            for (uint32_t i = 0; i < handleSize(h); ++i) sum = sum + deref(h)[i];
            releaseResource(&file_, n);
            // Releasing alone leaves the block in memory as purgeable; discarding removes it
            // before the next entry is loaded.
            discardResource(&file_, n);
        }
        return loaded;
    }
};

TEST_F(ResourceCorpus, TheSampleLoadsWhole) {
    EXPECT_EQ(loadEvery(sample(ByteOrder::Little)), (std::vector<int>{1, 2, 5010, 5011, 5012}));
    EXPECT_EQ(loadEvery(sample(ByteOrder::Big)), (std::vector<int>{1, 2, 5010, 5011, 5012}));
}

TEST_F(ResourceCorpus, EveryTruncation) {
    for (ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
        Bytes whole = sample(order);
        uint32_t directorySize = order == ByteOrder::Little ? wordAt(whole, 8) : byteSwap32(wordAt(whole, 8));
        // The full length is left out, so at least the last entry is cut and fewer than five can
        // load.
        for (size_t length = 0; length < whole.size(); ++length) {
            Bytes cut(whole.begin(), whole.begin() + static_cast<long>(length));
            std::vector<int> loaded = loadEvery(cut);
            // One missing directory byte is enough to refuse the file. At exactly this length the
            // directory is complete and the file opens, though none of its data is there.
            if (length < Header + directorySize) {
                EXPECT_EQ(loaded, std::vector<int>{-1}) << length;
            } else {
                // Entries lie in file order; those cut by the end are the ones missing.
                EXPECT_LT(loaded.size(), 5u) << length;
                EXPECT_TRUE(std::is_sorted(loaded.begin(), loaded.end())) << length;
            }
        }
    }
}

TEST_F(ResourceCorpus, CorruptedFields) {
    const Bytes good = sample(ByteOrder::Little);
    const uint32_t directorySize = wordAt(good, 8);
    const uint32_t fileSize = static_cast<uint32_t>(good.size());
    // The info word of record 2 lies at 12 + 2 * 12 = 36. Its low 29 bits are the data offset, and
    // the mask drops the flags above them. The packed data starts with its unpacked size, so the
    // stream itself begins at packedAt + 4.
    const uint32_t packedAt = wordAt(good, field(2, 0)) & ResourceOffsetMask;  // entry 2's data
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        std::vector<int> loaded;
    };
    // Damage to the header, the counts or the names refuses the whole file, while a bad offset or
    // size costs only its own entry. Garbage in the packed stream costs none: entry 2 still yields
    // a block.
    const std::vector<int> none{-1};
    const Case cases[] = {
        {"magic", [](Bytes& b) { b[0] = 'X'; }, none},
        {"group count huge", [](Bytes& b) { putWord(b, 4, 0x7FFFFFFF); }, none},
        {"group count one more", [](Bytes& b) { putWord(b, 4, 3); }, none},
        {"directory past the file", [&](Bytes& b) { putWord(b, 8, fileSize); }, none},
        {"directory size huge", [](Bytes& b) { putWord(b, 8, 0xFFFFFFF0); }, none},
        {"entry count huge", [](Bytes& b) { putWord(b, field(0, 2), 0x10000000); }, none},
        {"entry count past the directory", [](Bytes& b) { putWord(b, field(3, 2), 7); }, none},
        {"name offset into the heads", [](Bytes& b) { putWord(b, field(1, 2), 8); }, none},
        {"name offset zero-based past the directory",
         [&](Bytes& b) { putWord(b, field(1, 2), directorySize); }, none},
        {"name offset huge", [](Bytes& b) { putWord(b, field(1, 2), 0xFFFFFF00); }, none},
        {"names unterminated", [&](Bytes& b) { b[Header + directorySize - 1] = 'X'; }, none},
        {"data offset past the file", [&](Bytes& b) { putWord(b, field(1, 0), fileSize); },
         {2, 5010, 5011, 5012}},
        {"stored size past the file", [](Bytes& b) { putWord(b, field(1, 1), 0xFFFFFFFF); },
         {2, 5010, 5011, 5012}},
        {"packed size below its size word", [](Bytes& b) { putWord(b, field(2, 1), 3); },
         {1, 5010, 5011, 5012}},
        {"unpacked size huge", [&](Bytes& b) { putWord(b, packedAt, 0xFFFFFFFF); },
         {1, 5010, 5011, 5012}},
        {"unpacked size zero", [&](Bytes& b) { putWord(b, packedAt, 0); }, {1, 5010, 5011, 5012}},
        {"packed stream garbage", [&](Bytes& b) { std::memset(b.data() + packedAt + 4, 0x5A, 40); },
         {1, 2, 5010, 5011, 5012}},
        {"data offset at the top of its 29 bits",
         [](Bytes& b) { putWord(b, field(4, 0), ResourceOffsetMask | 1u << 29); }, {1, 2, 5011, 5012}},
    };
    for (const Case& c : cases) {
        // Each case starts from an undamaged copy, so damages do not add up.
        Bytes image = good;
        c.damage(image);
        EXPECT_EQ(loadEvery(image), c.loaded) << c.what;
    }
}

TEST_F(ResourceCorpus, RandomlyDamagedDirectories) {
    const Bytes good = sample(ByteOrder::Big);
    const uint32_t directoryEnd = Header + byteSwap32(wordAt(good, 8));
    // A fixed seed makes each run damage the same bits, so a failing round can be repeated.
    uint32_t state = 2024;
    auto next = [&] { return state = state * 1664525 + 1013904223; };
    for (int round = 0; round < 400; ++round) {
        Bytes image = good;
        // The top two bits give 0 to 3, so a round flips one to four bits. The positions run from
        // byte 4 to the end of the directory, which spares the magic and lets damage reach the
        // checks behind it.
        for (int flips = 1 + static_cast<int>(next() >> 30); flips > 0; --flips)
            image[4 + (next() >> 8) % (directoryEnd - 4)] ^= static_cast<uint8_t>(1u << (next() >> 29));
        // The result is ignored, because a flip may be harmless or fatal to the file; what counts
        // is that opening and loading get through it.
        loadEvery(image);
    }
}

}  // namespace
}  // namespace files_test
