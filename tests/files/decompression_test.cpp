// Method 1: zlib streams inflated chunk by chunk as the resource reader feeds them.
#include "files/decompression.h"

#include <zlib.h>

#include "resource_fixture.h"

namespace files_test {
namespace {

using authoring::ByteOrder;
using authoring::ResourceWriter;

struct Call {
    uint32_t outSize;
    uint32_t inLen;
    bool operator==(const Call&) const = default;
};
std::vector<Call> calls;

void recordingInflate(void* out, const void* in, uint32_t outSize, uint32_t inLen) {
    calls.push_back({outSize, inLen});
    inflateResourceChunk(out, in, outSize, inLen);
}

// 100,000 bytes whose zlib stream is padded after its end to exactly 70,000 bytes:
// incompressible bytes first, so the stream itself runs into the second chunk.
Bytes packedTo70000(Bytes& data) {
    data.assign(100000, 0);
    uint32_t state = 12345;
    for (size_t i = 0; i < 69800; ++i) {
        state = state * 1103515245 + 12345;
        data[i] = static_cast<uint8_t>(state >> 16);
    }
    Bytes packed = authoring::packResource(data);
    EXPECT_LE(packed.size(), 70004u);
    EXPECT_GT(packed.size(), 65536u + 4);
    packed.resize(70004, 0);
    return packed;
}

TEST_F(ResourceTree, ALargeEntryComesThroughTwoChunksWhole) {
    Bytes data;
    Bytes packed = packedTo70000(data);
    ResourceWriter writer;
    writer.beginGroup(0, 7);
    writer.addRaw(packed, 1);
    writer.addCompressed(pattern(3000, 9));
    ASSERT_EQ(open(writer.build(ByteOrder::Little)), 0);
    registerDecompressor(&file_, 1, recordingInflate);
    calls.clear();
    EXPECT_EQ(contents(7), data);
    EXPECT_EQ(calls, (std::vector<Call>{{100000, 65536}, {0, 4464}}));
    // The next entry starts an inflater of its own.
    EXPECT_EQ(contents(8), pattern(3000, 9));
}

TEST_F(ResourceTree, BrokenStreamsStopWithoutOverrunningTheirBlock) {
    Bytes good = pattern(4000, 1);
    Bytes corrupt = authoring::packResource(good);
    corrupt[corrupt.size() / 2] ^= 0x55;
    Bytes badCheck = authoring::packResource(good);
    badCheck.back() ^= 1;  // the Adler-32 trailer
    Bytes truncated = authoring::packResource(good);
    truncated.resize(truncated.size() / 2);
    // A stream of more bytes than its size word claims.
    Bytes oversized = authoring::packResource(pattern(4000, 2));
    oversized[0] = 100;
    oversized[1] = 0;
    ResourceWriter writer;
    writer.beginGroup(0, 1);
    writer.addRaw(corrupt, 1);
    writer.addRaw(badCheck, 1);
    writer.addRaw(truncated, 1);
    writer.addRaw(oversized, 1);
    writer.addCompressed(good);
    ASSERT_EQ(open(writer.build(ByteOrder::Little)), 0);
    registerDecompressor(&file_, 1, inflateResourceChunk);
    for (uint32_t n = 1; n <= 4; ++n) {
        Bytes out = contents(n);
        ASSERT_EQ(out.size(), n == 4 ? 100u : 4000u) << n;
    }
    // What a truncated stream did not reach is zero, never stale memory.
    Bytes half = contents(3);
    EXPECT_EQ(half.back(), 0);
    Bytes second = pattern(4000, 2);
    EXPECT_EQ(contents(4), Bytes(second.begin(), second.begin() + 100));
    EXPECT_EQ(contents(5), good);
}

TEST(InflateResourceChunk, EmptyChunksChangeNothing) {
    startMemoryOnce();
    Bytes data = pattern(500, 4);
    Bytes packed = authoring::packResource(data);
    Bytes out(500, 0xAB);
    inflateResourceChunk(out.data(), packed.data() + 4, 500, 0);
    EXPECT_EQ(out, Bytes(500, 0xAB));
    // Fed one byte at a time after an empty first call, the stream still comes out whole.
    inflateResourceChunk(out.data(), packed.data() + 4, 500, 1);
    for (size_t i = 5; i < packed.size(); ++i) {
        inflateResourceChunk(out.data(), packed.data() + i, 0, 0);
        inflateResourceChunk(out.data(), packed.data() + i, 0, 1);
    }
    EXPECT_EQ(out, data);
}

TEST(InflateResourceChunk, AStreamThatWantsADictionaryGivesNothing) {
    startMemoryOnce();
    Bytes data = pattern(300, 8);
    z_stream z{};
    ASSERT_EQ(deflateInit(&z, 9), Z_OK);
    const Bytef dictionary[] = "dictionary";
    deflateSetDictionary(&z, dictionary, sizeof dictionary);
    Bytes packed(1000);
    z.next_in = data.data();
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = packed.data();
    z.avail_out = static_cast<uInt>(packed.size());
    ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    packed.resize(z.total_out);
    deflateEnd(&z);
    Bytes out(300, 0);
    inflateResourceChunk(out.data(), packed.data(), 300, static_cast<uint32_t>(packed.size()));
    EXPECT_EQ(out, Bytes(300, 0));
}

}  // namespace
}  // namespace files_test
