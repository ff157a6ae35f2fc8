// A long random run of every operation on a tight heap, checked after each step against a
// model of what each handle must still hold.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/memory_inspect.h"
#include "memory_fixture.h"
#include "memory_heap_check.h"
#include "memory_pattern.h"
#include "memory_placed_chunk.h"

using namespace memory_check;

namespace {

enum class Kind { Ordinary, Fixed, Locked, Pointer };

constexpr uint32_t PointerHeader = 16;

// What the model knows of one live handle.
struct Block {
    Kind kind;
    Handle h;
    void* pointer;  // pointer blocks: the address handed out
    uint32_t size;  // as the owner asked
    uint32_t seed;
    uint32_t tag;
    bool locked;
    bool purgeable;
    bool purged;
    uint8_t* pinned;  // an address that must not change: fixed or locked blocks
};

class RandomMemory : public StartedMemory {
protected:
    void SetUp() override {
        MemoryLogFolder::SetUp();
        // A heap that the live blocks nearly fill, with a small record pool, so that
        // purging, compaction, failed requests and pool extensions all happen often.
        superChunkSize = 320u << 10;
        handleRecordCount = 200;
        startMemoryManager();
        ASSERT_TRUE(inspectMemory().started);
    }

    uint32_t pick(uint32_t below) { return std::uniform_int_distribution<uint32_t>(0, below - 1)(rng); }
    uint32_t randomSize() {
        uint32_t roll = pick(100);
        if (roll < 70) return 1 + pick(256);
        if (roll < 95) return 257 + pick(3840);
        return 4097 + pick(28672);
    }

    uint8_t* data(const Block& b) {
        return b.kind == Kind::Pointer ? static_cast<uint8_t*>(b.pointer) : static_cast<uint8_t*>(b.h->address);
    }
    uint32_t recordSize(const Block& b) { return b.kind == Kind::Pointer ? b.size + PointerHeader : b.size; }

    void allocate(Kind kind) {
        Block b{kind, nullptr, nullptr, randomSize(), nextSeed++, pick(0x10000), kind == Kind::Locked, false, false,
                nullptr};
        if (kind == Kind::Pointer) {
            b.pointer = allocPointer(b.size);
            if (!b.pointer) return;
            b.h = *reinterpret_cast<Handle*>(static_cast<uint8_t*>(b.pointer) - PointerHeader);
            b.tag = 0;
        } else {
            uint32_t flags = handleTag(b.tag) | (kind == Kind::Fixed ? uint32_t{Fixed} : 0) | (kind == Kind::Locked ? uint32_t{Locked} : 0);
            b.h = allocHandle(b.size, flags);
            if (!b.h) return;
        }
        if (kind != Kind::Ordinary) b.pinned = data(b);
        fillPattern(data(b), b.size, b.seed);
        blocks.push_back(b);
    }

    void release(size_t i) {
        Block& b = blocks[i];
        if (b.kind == Kind::Pointer)
            freePointer(b.pointer);
        else
            freeHandle(b.h);
        blocks[i] = blocks.back();
        blocks.pop_back();
    }

    void resize(size_t i, uint32_t size) {
        Block& b = blocks[i];
        bool grows = size > b.size;
        if (b.kind == Kind::Pointer) {
            b.pointer = resizePointer(b.pointer, size);
            if (b.pointer) b.h = *reinterpret_cast<Handle*>(static_cast<uint8_t*>(b.pointer) - PointerHeader);
        } else {
            b.h = resizeHandle(b.h, size);
        }
        if (!b.h || (b.kind == Kind::Pointer && !b.pointer)) {
            // A failed grow loses the block.
            blocks[i] = blocks.back();
            blocks.pop_back();
            return;
        }
        uint32_t kept = b.size;
        b.size = size;
        if (grows) {
            ASSERT_TRUE(holdsPattern(data(b), kept, b.seed)) << "grown block lost its contents";
            auto* p = data(b);
            for (uint32_t k = kept; k < size; ++k) p[k] = patternByte(b.seed, k);
            b.purgeable = false;
            if (b.pinned) b.pinned = data(b);
        }
    }

    // One random operation; false when the chosen one did not apply to the chosen block.
    bool step() {
        uint32_t roll = pick(100);
        bool full = blocks.size() >= 160;
        if (blocks.empty() || (!full && roll < 34)) {
            uint32_t k = pick(20);
            allocate(k < 12 ? Kind::Ordinary : k < 15 ? Kind::Fixed : k < 17 ? Kind::Locked : Kind::Pointer);
            return true;
        }
        size_t i = pick(static_cast<uint32_t>(blocks.size()));
        Block& b = blocks[i];
        bool handleOnly = b.kind != Kind::Pointer;
        if (roll < 50) {
            release(i);
        } else if (roll < 62) {
            if (b.purged) return false;
            resize(i, pick(2) ? randomSize() : 1 + pick(b.size));
        } else if (roll < 72) {
            if (!handleOnly || b.purged || b.locked) return false;
            setPurgeable(b.h, true);
            b.purgeable = true;
        } else if (roll < 76) {
            if (!handleOnly) return false;
            setPurgeable(b.h, false);
            b.purgeable = false;
        } else if (roll < 80) {
            if (b.kind != Kind::Ordinary || b.purgeable || b.purged) return false;
            if (b.locked) {
                unlockHandle(b.h);
                b.pinned = nullptr;
            } else {
                b.pinned = static_cast<uint8_t*>(lockHandle(b.h));
            }
            b.locked = !b.locked;
        } else if (roll < 83) {
            if (!handleOnly) return false;
            purgeHandle(b.h);
            b.purged = true;
            b.purgeable = b.locked = false;
            b.pinned = nullptr;
        } else if (roll < 90) {
            if (!b.purged) return false;
            // The owner of a purged block reloads it.
            Kind kind = b.kind;
            release(i);
            allocate(kind);
        } else if (roll < 95) {
            purgeMemory(pick(2) ? randomSize() : 0xFFFFFFFF);
        } else {
            compactMemory();
        }
        return true;
    }

    // Every handle still holds what the model says; purged ones read null and keep their size.
    std::string modelViolation(bool contents) {
        for (Block& b : blocks) {
            if (b.purgeable && !b.purged && !b.h->address) b.purged = true;
            if (handleSize(b.h) != recordSize(b)) return "size changed";
            if (b.kind != Kind::Pointer && tagOf(b.h->flags) != b.tag) return "tag changed";
            if (b.purged) {
                if (deref(b.h)) return "purged handle has a block";
                continue;
            }
            if (!b.h->address) return "handle that was not purgeable lost its block";
            if (b.pinned && data(b) != b.pinned) return "fixed or locked block moved";
            if (b.kind == Kind::Pointer && *reinterpret_cast<Handle*>(data(b) - PointerHeader) != b.h)
                return "pointer block lost its hidden handle";
            if (contents && !holdsPattern(data(b), b.size, b.seed)) return "contents changed";
        }
        return {};
    }

    // Runs the operations, checking the heap and the model after each.
    void run(int operations) {
        for (int n = 0; n < operations;) {
            if (!step()) continue;
            bool deep = ++n % 256 == 0;
            ASSERT_EQ(heapViolation(deep), "") << "after operation " << n;
            ASSERT_EQ(modelViolation(deep), "") << "after operation " << n;
        }
        EXPECT_EQ(modelViolation(true), "");
        // The run must have reached the paths that make it worth running.
        EXPECT_GT(inspectMemory().extensionBlocks, 0u);
        while (!blocks.empty()) release(blocks.size() - 1);
        EXPECT_EQ(freeMemoryWithPurging(), heapBytes());
    }

    std::mt19937 rng{20261221};
    std::vector<Block> blocks;
    uint32_t nextSeed = 1;
};

TEST_F(RandomMemory, EveryStepKeepsTheHeapConsistentAndTheContentsIntact) { run(100000); }

// Where every block is, which are free, and the order of the purge and purged lists, as one
// FNV-1a sum of heap offsets and sizes: the allocation decisions taken so far.
uint64_t decisionsSum() {
    MemoryView v = inspectMemory();
    uint64_t h = 0xCBF29CE484222325ull;
    auto mix = [&h](uint64_t value) {
        for (int i = 0; i < 8; ++i, value >>= 8) h = (h ^ (value & 0xFF)) * 0x100000001B3ull;
    };
    auto offset = [&v](const HandleRecord* r) { return static_cast<uint64_t>(static_cast<const uint8_t*>(r->address) - v.heapStart); };
    for (const HandleRecord* r = v.lowSentinel->next; r != v.highSentinel; r = r->next) mix(offset(r)), mix(r->size);
    for (const HandleRecord* r = v.freeList->next; r != v.freeList; r = r->next) mix(offset(r)), mix(r->size);
    for (const HandleRecord* r = v.purgeList->purgeNext; r != v.purgeList; r = r->purgeNext) mix(offset(r));
    for (const HandleRecord* r = v.purgedList->next; r != v.purgedList; r = r->next) mix(r->size);
    return h;
}

// The run's decisions, summed every thousand steps, are those the manager took when it was
// first written (the sums below were taken from it): a faster way of finding free blocks
// must find exactly the same ones.
TEST_F(RandomMemory, DecidesExactlyAsTheManagerFirstWritten) {
    const uint64_t expected[] = {
        0x0942C84B9B9C5E05ull,
        0x4C3F25C0B2983B0Cull,
        0x66CFA7883891B81Cull,
        0x15F98C68BF04796Bull,
        0xFBAE8B7BB3F6C2AEull,
        0xA314FBE51BDD589Aull,
        0xD1D4DA46D2F2062Full,
        0x0F958D433122EFC5ull,
        0xA9BD9E76E9EC7170ull,
        0x578DD3DA24284297ull,
        0xE157589AEA1D4523ull,
        0xB1995031E595AA31ull,
        0x3BCE758321CBC0E3ull,
        0xFD32C7B0201AF352ull,
        0xEA8C30800E4477C5ull,
        0xB4679D964CDAAE4Aull,
        0x9A00C895363CA6CCull,
        0xA5AE1F810A7B4D95ull,
        0x25C7ECB4D239145Dull,
        0x42C1433B390C0111ull,
        0xC9BDD5026E48457Bull,
        0x08C3E9C6DF647587ull,
        0x0FDA54B19B8546BCull,
        0x3E2640EEDB826229ull,
        0xD02DB01432BDE9D5ull,
        0xEF697882EF702A0Cull,
        0x0C230C0253BBDE9Eull,
        0xF1241B9FE7BE9C02ull,
        0x98AFDBAC19098939ull,
        0x661B5952268847A7ull,
        0x594F0D43085453B1ull,
        0xC9730E5BE48B58A7ull,
        0x0CE6E8ED852E32A8ull,
        0xBAAE75C87EA70476ull,
        0x89C4BCDA96CA3193ull,
        0xA2EA08D1536E44AFull,
        0xC874C43C9694E5D0ull,
        0x4047AE9DA7C805AAull,
        0xBBCBF8A401FBB547ull,
        0xCB15852DC4A3BD22ull,
    };
    std::vector<uint64_t> sums;
    for (int n = 0; n < 40000;) {
        if (!step()) continue;
        // The model learns which of its blocks were purged.
        ASSERT_EQ(modelViolation(false), "") << "after operation " << n;
        if (++n % 1000 == 0) sums.push_back(decisionsSum());
    }
    for (size_t k = 0; k < std::size(expected); ++k)
        ASSERT_EQ(sums[k], expected[k]) << "the heap differs after " << (k + 1) * 1000 << " steps";
    EXPECT_EQ(std::size(expected), sums.size());
    while (!blocks.empty()) release(blocks.size() - 1);
}

// The same run on heaps cut by a 4 GiB boundary, where an address kept in 32 bits breaks.
class RandomMemoryAcrossBoundaries : public RandomMemory, public ::testing::WithParamInterface<Placement> {
protected:
    void SetUp() override {
        PlacedChunks::place(GetParam());
        RandomMemory::SetUp();
        ASSERT_EQ(inspectMemory().chunk, PlacedChunks::chunk());
    }
    void TearDown() override {
        RandomMemory::TearDown();
        PlacedChunks::stop();
    }
};

TEST_P(RandomMemoryAcrossBoundaries, EveryStepKeepsTheHeapConsistentAndTheContentsIntact) { run(25000); }

INSTANTIATE_TEST_SUITE_P(Placements, RandomMemoryAcrossBoundaries, ::testing::ValuesIn(chunkPlacements),
                         [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

}  // namespace
