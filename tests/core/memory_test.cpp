/*
 * Checks a handle-based memory manager one rule at a time, on small heap layouts whose addresses,
 * sizes and list orders can be worked out by hand. A test acts through the public calls, then
 * reads the result back through block addresses, the inspection view and heapViolation, while byte
 * patterns show that contents survived a move. Tests on StartedMemory begin with a running manager
 * and an empty heap; those on MemoryLogFolder may set the start-up variables first, then start and
 * release the manager themselves. Fatal errors end the process, so they are provoked in a child
 * process, and the log file it leaves behind is read by the parent.
 */
#include "core/memory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/memory_chunk_search.h"
#include "core/memory_inspect.h"
#include "memory_fixture.h"
#include "memory_heap_check.h"
#include "memory_pattern.h"

using namespace memory_check;

namespace {

using MemoryTest = StartedMemory;

TEST_F(MemoryTest, BlocksTakeWholeGrainsOrdinaryFromBelowFixedFromAbove) {
    Handle a = allocHandle(1, 0);
    Handle b = allocHandle(1, 0);
    Handle c = allocHandle(17, 0);
    Handle d = allocHandle(16, 0);
    // Sizes round up to 16 bytes, so a and b take one grain each and c, with 17 bytes, takes two.
    // That puts the four blocks at offsets 0, 16, 32 and 64.
    EXPECT_EQ(at(a), heapStart());
    EXPECT_EQ(at(b), at(a) + 16);
    EXPECT_EQ(at(c), at(b) + 16);
    EXPECT_EQ(at(d), at(c) + 32);

    Handle f = allocHandle(1, Fixed);
    Handle g = allocHandle(40, Fixed | handleTag(0xFFF1));
    // Fixed blocks are stacked downwards from the heap's end. The 40 bytes of g round up to 48,
    // yet handleSize still reports the 40 asked for.
    EXPECT_EQ(at(f), heapEnd() - 16);
    EXPECT_EQ(at(g), at(f) - 48);
    EXPECT_EQ(tagOf(g->flags), 0xFFF1u);
    EXPECT_EQ(handleSize(g), 40u);
    EXPECT_EQ(deref(g), at(g));

    // The attribute marking C library blocks is never taken from the caller.
    Handle h = allocHandle(8, Unmanaged | Locked);
    // The caller's other flags must survive: Unmanaged is dropped from the request while Locked is
    // kept.
    EXPECT_EQ(h->flags & Unmanaged, 0u);
    EXPECT_NE(h->flags & Locked, 0u);
    EXPECT_EQ(heapViolation(), "");
}

TEST_F(MemoryTest, EmptyRequestsAndNullHandlesDoNothing) {
    EXPECT_EQ(allocHandle(0, 0), nullptr);
    EXPECT_EQ(allocHandle(0, Fixed | Locked), nullptr);
    EXPECT_EQ(allocPointer(0), nullptr);
    EXPECT_EQ(allocPointerZeroed(0), nullptr);
    EXPECT_EQ(resizeHandle(nullptr, 0), nullptr);
    EXPECT_EQ(resizePointer(nullptr, 0), nullptr);
    EXPECT_EQ(newStringHandle(nullptr), nullptr);
    EXPECT_EQ(lockHandle(nullptr), nullptr);
    EXPECT_EQ(handleSize(nullptr), 0u);
    EXPECT_EQ(deref(nullptr), nullptr);
    freeHandle(nullptr);
    unlockHandle(nullptr);
    setPurgeable(nullptr, true);
    purgeHandle(nullptr);
    freePointer(nullptr);
    // An untouched total and a single free range show that none of the calls above took a grain or
    // split the heap.
    EXPECT_EQ(freeMemoryWithPurging(), heapBytes());
    ASSERT_EQ(freeRanges().size(), 1u);
}

TEST_F(MemoryTest, RequestsBeyondTheHeapFailWithoutHarm) {
    Handle keep = allocHandle(64, 0);
    fillPattern(deref(keep), 64, 9);
    // Sizes whose rounding or pointer header passes 4 GiB must not wrap to small blocks.
    for (uint32_t size : {uint32_t{2} << 20, 0xFFFFFFF8u, 0xFFFFFFFFu}) {
        // In 32 bits, 0xFFFFFFF8 + 15 rounds to a block of 0 bytes, and adding the 16-byte pointer
        // header gives 8. Either result would look like a request that fits, so the size check has
        // to work on the unwrapped value.
        EXPECT_EQ(allocHandle(size, 0), nullptr) << size;
        EXPECT_EQ(allocHandle(size, Fixed), nullptr) << size;
        EXPECT_EQ(allocPointer(size), nullptr) << size;
        // The last seven characters are compared, because the number of bytes before them differs
        // from one request to the next.
        EXPECT_STREQ(errorBuffer + std::strlen(errorBuffer) - 7, " bytes\n");
    }
    EXPECT_TRUE(holdsPattern(deref(keep), 64, 9));
}

// Six 32-byte blocks are freed in the given order; the free list must then hold exactly the
// given ranges, in block boundaries (boundary i is where block i starts; -1 is the heap end).
TEST_F(MemoryTest, ReleasedRangesMergeWithTheirFreeNeighbours) {
    struct Case {
        std::vector<int> freed;
        std::vector<std::pair<int, int>> ranges;
    };
    // Boundary 6 is where the untouched space above the last block begins, so {6, -1} is there
    // from the start. Freeing 1, 3, 2 first leaves 1-2 and 3-4, then block 2 closes the hole and
    // gives 1-4. Freeing 5 touches the space above and gives 5 to the end.
    const Case cases[] = {
        {{1}, {{1, 2}, {6, -1}}},
        {{1, 3}, {{1, 2}, {3, 4}, {6, -1}}},
        {{1, 3, 2}, {{1, 4}, {6, -1}}},  // between two free blocks: one node covers all three
        {{1, 2}, {{1, 3}, {6, -1}}},
        {{2, 1}, {{1, 3}, {6, -1}}},
        {{0}, {{0, 1}, {6, -1}}},  // owned by the low sentinel
        {{5}, {{5, -1}}},
        {{3, 5, 4}, {{3, -1}}},
        {{0, 2, 4, 1, 3, 5}, {{0, -1}}},
    };
    for (const Case& c : cases) {
        Handle blocks[6];
        for (Handle& h : blocks) h = allocHandle(32, 0);
        for (int i : c.freed) {
            freeHandle(blocks[i]);
            // Cleared so that the clean-up loop below can pass the whole array to freeHandle,
            // which ignores null, without freeing a block twice.
            blocks[i] = nullptr;
            ASSERT_EQ(heapViolation(), "");
        }
        std::vector<std::pair<uint8_t*, uint8_t*>> expected;
        // 32 is already two whole grains, so the blocks lie without padding and block i starts 32
        // * i bytes into the heap. This holds because the heap is empty when a case begins.
        for (auto [from, to] : c.ranges)
            expected.emplace_back(heapStart() + 32 * from, to < 0 ? heapEnd() : heapStart() + 32 * to);
        EXPECT_EQ(freeRanges(), expected) << "freeing " << ::testing::PrintToString(c.freed);
        for (Handle h : blocks) freeHandle(h);
        // The next case computes its addresses from an empty heap, so a leftover block must stop
        // the test here.
        ASSERT_EQ(freeRanges().size(), 1u);
    }
}

// A heap with no free byte left but four 4096-byte gaps: a fixed block on top, ten blocks
// of which the fifth is locked, optionally a purgeable 8192-byte block, a filler.
class FragmentedMemory : public StartedMemory {
protected:
    // Builds the layout in a fixed order: ordinary blocks fill from the bottom, so the ten blocks
    // lie side by side at multiples of 4096 and the filler then closes the space up to the fixed
    // block. It needs an empty heap, and its assertion leaves this helper alone, not the test that
    // called it.
    void fragment(bool withPurgeable) {
        top = allocHandle(1000, Fixed);
        fillPattern(deref(top), 1000, 100);
        for (uint32_t i = 0; i < 10; ++i) {
            blocks[i] = allocHandle(4096, 0);
            fillPattern(deref(blocks[i]), 4096, i);
        }
        lockHandle(blocks[4]);
        if (withPurgeable) {
            purgeable = allocHandle(8192, handleTag(77));
            setPurgeable(purgeable, true);
        }
        // Taking the whole remaining range makes the four gaps freed below the only free space, so
        // a larger request must purge or compact.
        filler = allocHandle(topFreeBytes(), 0);
        fillPattern(deref(filler), handleSize(filler), 200);
        ASSERT_TRUE(freeRanges().empty());
        // No two of these blocks are neighbours, so their ranges cannot merge. 16384 bytes are
        // free in total, but no single range holds 8192.
        for (uint32_t i : {1, 3, 6, 8}) {
            freeHandle(blocks[i]);
            blocks[i] = nullptr;
        }
        // Freed blocks are recorded as null; the addresses of the others are what the tests
        // compare with after purging or compaction.
        for (uint32_t i = 0; i < 10; ++i) before[i] = blocks[i] ? at(blocks[i]) : nullptr;
        topBefore = at(top);
        lockedBefore = at(blocks[4]);
    }
    // Compares by the seed given to each block in fragment. The purgeable block was never filled
    // and is left out.
    void expectContentsKept() {
        EXPECT_TRUE(holdsPattern(deref(top), 1000, 100));
        EXPECT_TRUE(holdsPattern(deref(filler), handleSize(filler), 200));
        for (uint32_t i = 0; i < 10; ++i)
            if (blocks[i]) {
                EXPECT_TRUE(holdsPattern(deref(blocks[i]), 4096, i)) << "block " << i;
            }
    }

    Handle top = nullptr;
    Handle blocks[10] = {};
    Handle purgeable = nullptr;
    Handle filler = nullptr;
    uint8_t* before[10] = {};
    uint8_t* topBefore = nullptr;
    uint8_t* lockedBefore = nullptr;
};

TEST_F(FragmentedMemory, CompactionSlidesMovableBlocksOntoFixedAndLockedOnes) {
    for (bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "fixed request" : "ordinary request");
        fragment(false);
        // Before the request, the blocks in use below the filler are 0, 2, 4, 5, 7 and 9, with 4
        // locked at offset 16384. Sliding 2 down to 4096 opens 8192 to 16384 under the locked
        // block. Sliding 7, 9 and the filler down opens another 8192 bytes under the fixed block.
        // Either gap fits the request exactly.
        Handle x = allocHandle(8192, fixed ? uint32_t{Fixed} : 0);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(at(top), topBefore);
        EXPECT_EQ(at(blocks[4]), lockedBefore);
        EXPECT_EQ(at(blocks[0]), before[0]);
        EXPECT_EQ(at(blocks[2]), before[0] + 4096);  // slid down onto block 0
        EXPECT_EQ(at(blocks[5]), before[5]);          // already on the locked block's end
        EXPECT_EQ(at(blocks[7]), before[5] + 4096);
        EXPECT_EQ(at(blocks[9]), before[5] + 8192);
        // Ordinary blocks take the lowest gap, fixed ones the highest.
        EXPECT_EQ(at(x), fixed ? topBefore - 8192 : before[2]);
        expectContentsKept();
        EXPECT_EQ(heapViolation(), "");
        // The second pass calls fragment again, which relies on starting from an empty heap.
        freeEverything();
    }
}

TEST_F(FragmentedMemory, APurgeableBlockIsPurgedBeforeAnythingMoves) {
    fragment(true);
    uint8_t* purgedAt = at(purgeable);
    Handle x = allocHandle(8192, 0);
    ASSERT_NE(x, nullptr);
    // The purged block was exactly 8192 bytes, so the new one takes its place, and the unchanged
    // addresses below show that no compaction ran.
    EXPECT_EQ(at(x), purgedAt);
    EXPECT_EQ(deref(purgeable), nullptr);
    EXPECT_EQ(handleSize(purgeable), 8192u);
    EXPECT_EQ(tagOf(purgeable->flags), 77u);
    EXPECT_EQ(view().purgedList->next, purgeable);
    for (uint32_t i = 0; i < 10; ++i)
        if (blocks[i]) {
            EXPECT_EQ(at(blocks[i]), before[i]) << "block " << i;
        }
    expectContentsKept();
}

TEST_F(FragmentedMemory, ExplicitCompactionLeavesFixedAndLockedBlocksInPlace) {
    fragment(false);
    // With block 4 unlocked, the fixed block on top is the one that must stay, and the rest can
    // close up from the heap's start without a gap.
    unlockHandle(blocks[4]);
    compactMemory();
    EXPECT_EQ(at(top), topBefore);
    uint8_t* expected = heapStart();
    for (Handle h : {blocks[0], blocks[2], blocks[4], blocks[5], blocks[7], blocks[9], filler}) {
        EXPECT_EQ(at(h), expected);
        // Sizes can be added without rounding because these blocks fill whole grains. After the
        // loop, expected is the end of the filler and so the start of the single free range.
        expected += handleSize(h);
    }
    ASSERT_EQ(freeRanges().size(), 1u);
    EXPECT_EQ(freeRanges()[0], std::make_pair(expected, topBefore));
    expectContentsKept();
}

// Blocks of 32, 64, 256 and 16 bytes are made purgeable in that order, so 32 is the oldest.
TEST_F(MemoryTest, PurgingStopsAtTheFirstBlockThatCoversWhatIsStillNeeded) {
    struct Case {
        uint32_t need;
        std::vector<uint32_t> purged;  // sizes, most recently purged first
    };
    // Purging goes from the oldest block on and subtracts what each one gives. For 97, the blocks
    // of 32 and 64 leave 1 byte still needed, so 256 goes too; for 96 they are just enough. A need
    // of 0 still purges the oldest block, and a need beyond the total purges all four.
    const Case cases[] = {
        {0, {32}},
        {32, {32}},
        {33, {64, 32}},
        {96, {64, 32}},
        {97, {256, 64, 32}},
        {352, {256, 64, 32}},
        {353, {16, 256, 64, 32}},
        {0xFFFFFFFF, {16, 256, 64, 32}},
    };
    // With nothing purgeable the result is 0; the cases below expect 1.
    EXPECT_EQ(purgeMemory(0xFFFFFFFF), 0);
    for (const Case& c : cases) {
        std::vector<Handle> handles;
        for (uint32_t size : {32, 64, 256, 16}) {
            handles.push_back(allocHandle(size, 0));
            setPurgeable(handles.back(), true);
        }
        EXPECT_EQ(purgeMemory(c.need), 1);
        std::vector<uint32_t> purged;
        const HandleRecord* list = view().purgedList;
        // The list is circular and its head is no entry, so the walk ends on coming back to it. A
        // purged record keeps its size, which is how the blocks are told apart here.
        for (const HandleRecord* r = list->next; r != list; r = r->next) purged.push_back(r->size);
        EXPECT_EQ(purged, c.purged) << "need " << c.need;
        EXPECT_EQ(heapViolation(), "");
        freeEverything();
    }
}

TEST_F(MemoryTest, PurgedHandlesKeepRecordSizeAndTag) {
    Handle h = allocHandle(100, Locked | handleTag(42));
    // Sits directly above h, so that h's 112 bytes, once purged, stay a range of their own instead
    // of merging with the free space above.
    Handle blocker = allocHandle(16, 0);
    setPurgeable(h, true);
    // Free memory counts purgeable blocks, but not while they are locked.
    EXPECT_EQ(freeMemoryWithPurging(), heapBytes() - 128);
    // Locked, h counts as used: 112 bytes plus 16 for the blocker make the 128 above. Once
    // unlocked, its 112 bytes count as obtainable and just the blocker's 16 are missing.
    unlockHandle(h);
    EXPECT_EQ(freeMemoryWithPurging(), heapBytes() - 16);
    lockHandle(h);
    purgeHandle(h);
    EXPECT_EQ(deref(h), nullptr);
    EXPECT_EQ(handleSize(h), 100u);
    EXPECT_EQ(h->flags, handleTag(42));  // purging unlocks
    EXPECT_EQ(h->purgeNext, nullptr);
    EXPECT_EQ(freeRanges().front(), std::make_pair(heapStart(), heapStart() + 112));
    // A purged handle has no block to throw away: it stays off the purge list.
    setPurgeable(h, true);
    EXPECT_EQ(h->purgeNext, nullptr);
    // A need of 0 would purge the oldest entry if there were one, so a result of 0 shows that the
    // purge list is empty.
    EXPECT_EQ(purgeMemory(0), 0);
    purgeHandle(h);
    EXPECT_EQ(heapViolation(), "");
    freeHandle(h);
    freeHandle(blocker);
    EXPECT_EQ(freeMemoryWithPurging(), heapBytes());
}

TEST_F(MemoryTest, ShrinkingStaysInPlaceGrowingMovesToANewHandle) {
    Handle h = allocHandle(100, handleTag(5));
    // Keeps the tail cut off by shrinking apart from the free space above. 100 and 97 bytes both
    // take 112, so nothing is released between them; 40 takes 48, which frees offsets 48 to 112.
    Handle blocker = allocHandle(16, 0);
    fillPattern(deref(h), 100, 1);
    uint8_t* where = at(h);

    EXPECT_EQ(resizeHandle(h, 100), h);
    EXPECT_EQ(resizeHandle(h, 97), h);  // same grain: nothing released
    EXPECT_EQ(freeRanges().size(), 1u);
    EXPECT_EQ(resizeHandle(h, 40), h);
    EXPECT_EQ(at(h), where);
    EXPECT_EQ(handleSize(h), 40u);
    EXPECT_EQ(freeRanges().front(), std::make_pair(where + 48, where + 112));
    EXPECT_TRUE(holdsPattern(deref(h), 40, 1));

    // Growing returns a different handle, and the old one must not be used afterwards. The tag and
    // the 40 bytes still owned are carried over; the bytes beyond them are not checked.
    Handle g = resizeHandle(h, 300);
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g, h);
    EXPECT_EQ(handleSize(g), 300u);
    EXPECT_EQ(tagOf(g->flags), 5u);
    EXPECT_TRUE(holdsPattern(deref(g), 40, 1));
    EXPECT_EQ(heapViolation(), "");

    // A grow that fails loses the old block too.
    EXPECT_EQ(resizeHandle(g, 4u << 20), nullptr);
    // Just the blocker's grain is still in use, so the failed grow gave back the old block's space
    // as well.
    EXPECT_EQ(freeMemoryWithPurging(), heapBytes() - 16);
    EXPECT_EQ(resizeHandle(blocker, 0), nullptr);
    EXPECT_EQ(freeMemoryWithPurging(), heapBytes());
    Handle fresh = resizeHandle(nullptr, 24);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(handleSize(fresh), 24u);
}

TEST_F(MemoryTest, GrowingAPurgeableHandleNeverPurgesItsOwnContents) {
    // The other block lies below, so a block grown into the purged space starts where
    // the other one was and cannot hold the old contents by chance.
    Handle other = allocHandle(8192, 0);
    Handle h = allocHandle(4096, 0);
    // Leaves no free space, so the grow below can be met only by purging.
    Handle filler = allocHandle(topFreeBytes(), 0);
    fillPattern(deref(other), 8192, 8);
    fillPattern(deref(h), 4096, 3);
    setPurgeable(h, true);  // the oldest: purging for space would take it first
    setPurgeable(other, true);
    Handle g = resizeHandle(h, 8000);
    ASSERT_NE(g, nullptr);
    // The younger block was purged although h came first on the purge list, so h must be kept from
    // purging while its contents are still to be copied.
    EXPECT_EQ(deref(other), nullptr);
    EXPECT_TRUE(holdsPattern(deref(g), 4096, 3));
    EXPECT_NE(deref(filler), nullptr);
}

TEST_F(MemoryTest, ResizingAPurgedHandle) {
    Handle h = allocHandle(100, handleTag(9));
    purgeHandle(h);
    // Shrinking only changes the size the owner will reload.
    EXPECT_EQ(resizeHandle(h, 50), h);
    EXPECT_EQ(handleSize(h), 50u);
    EXPECT_EQ(deref(h), nullptr);
    EXPECT_EQ(heapViolation(), "");
    // Growing gives a new block of the new size; there were no contents to keep.
    Handle g = resizeHandle(h, 200);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(handleSize(g), 200u);
    EXPECT_EQ(tagOf(g->flags), 9u);
    // A list whose head points to itself is empty: the old purged record was given up when the new
    // block was made.
    EXPECT_EQ(view().purgedList->next, view().purgedList);
}

TEST_F(MemoryTest, PointerBlocksCarryTheirHandleAndStayFixed) {
    auto* p = static_cast<uint8_t*>(allocPointer(100));
    ASSERT_NE(p, nullptr);
    // The 16 bytes in front of the address handed out belong to the block and start with its
    // handle, which is how a bare pointer leads back to its record.
    Handle h = *reinterpret_cast<Handle*>(p - 16);
    EXPECT_EQ(at(h), p - 16);
    EXPECT_NE(h->flags & Fixed, 0u);
    // 100 bytes plus the 16-byte header make 116, which rounds up to 128, and the block ends at
    // the heap's end as fixed blocks do.
    EXPECT_EQ(p - 16 + 128, heapEnd());
    EXPECT_EQ(handleSize(h), 116u);
    fillPattern(p, 100, 4);

    auto* grown = static_cast<uint8_t*>(resizePointer(p, 1000));
    ASSERT_NE(grown, nullptr);
    EXPECT_TRUE(holdsPattern(grown, 100, 4));
    EXPECT_EQ(at(*reinterpret_cast<Handle*>(grown - 16)), grown - 16);
    auto* shrunk = static_cast<uint8_t*>(resizePointer(grown, 10));
    EXPECT_EQ(shrunk, grown);
    EXPECT_EQ(resizePointer(shrunk, 0), nullptr);
    EXPECT_EQ(freeMemoryWithPurging(), heapBytes());

    // A zeroed block is zero even where an earlier block left its bytes.
    void* dirty = allocPointer(64);
    std::memset(dirty, 0xAA, 64);
    freePointer(dirty);
    auto* zeroed = static_cast<uint8_t*>(allocPointerZeroed(64));
    // The same address must come back, or the zero check below would not be reading the bytes set
    // to 0xAA.
    EXPECT_EQ(zeroed, dirty);
    EXPECT_EQ(std::vector<uint8_t>(zeroed, zeroed + 64), std::vector<uint8_t>(64, 0));
    auto* fresh = static_cast<uint8_t*>(resizePointer(nullptr, 8));
    ASSERT_NE(fresh, nullptr);
    freePointer(fresh);
    freePointer(zeroed);
    EXPECT_EQ(freeMemoryWithPurging(), heapBytes());
}

TEST_F(MemoryTest, StringHandlesCopyTheTextWithItsTerminator) {
    for (const char* text : {"9:Target.Rez", ""}) {
        Handle h = newStringHandle(text);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(handleSize(h), std::strlen(text) + 1);
        EXPECT_STREQ(deref<char>(h), text);
        EXPECT_EQ(h->flags, 0u);
        freeHandle(h);
    }
}

TEST_F(MemoryTest, ThePoolExtendsByFiveHundredRecordsWhenItRunsDry) {
    std::vector<Handle> handles;
    while (view().pool) handles.push_back(allocHandle(16, 0));
    // One of the initial records holds the one free-list node.
    EXPECT_EQ(handles.size(), 1999u);
    // Using the last record does not extend the pool; the next request does. Of the 500 new
    // records that request takes one, leaving 499.
    EXPECT_EQ(view().extensionBlocks, 0u);
    handles.push_back(allocHandle(16, 0));
    ASSERT_NE(handles.back(), nullptr);
    EXPECT_EQ(view().extensionBlocks, 1u);
    uint32_t spare = 0;
    for (const HandleRecord* r = view().pool; r; r = r->next) ++spare;
    EXPECT_EQ(spare, 499u);
    EXPECT_EQ(heapViolation(), "");
}

TEST_F(MemoryTest, TheManagerIsReleasedOnlyWhenNoBlockIsInUse) {
    Handle h = allocHandle(10, 0);
    releaseMemoryManager();
    EXPECT_TRUE(view().started);
    EXPECT_EQ(heapViolation(), "");
    purgeHandle(h);  // a purged handle holds no block
    // The manager can go although h was not freed, because a purged record does not count as a
    // block in use. After this, h must not be touched.
    releaseMemoryManager();
    EXPECT_FALSE(view().started);
    startMemoryManager();  // the fixture ends with a started manager
}

std::string hex(uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

std::string row(int number, const HandleRecord* r, uint32_t third) {
    // The third value is split into its low half, the attributes, and its high half, the tag.
    // Addresses are cut to their low 32 bits to match the eight-digit columns.
    return hex(number, 4) + " " + hex(low32(r), 8) + " " + hex(low32(r->address), 8) + " " + hex(third & 0xFFFF, 4) +
           " " + hex(third >> 16, 4) + " " + hex(r->size, 8) + " " + hex(low32(r->prev), 8) + " " +
           hex(low32(r->next), 8) + "\n";
}

TEST_F(MemoryTest, TheDumpWritesEachListAsATable) {
    Handle a = allocHandle(100, Locked | handleTag(0x1234));
    Handle b = allocHandle(32, 0);
    Handle c = allocHandle(16, Fixed);
    // Puts b on the purged list and joins its range to the free space between a and c, so the free
    // list has a single row.
    purgeHandle(b);
    dumpMemory();

    MemoryView v = view();
    const HandleRecord* node = v.freeList->next;
    const std::string header = "#     Handle    Addr   Attr  ID    Size     Prev     Next\n";
    // The used blocks are a with 112 bytes and c with 16. Used rows run in address order between
    // the two sentinels. The third value of a is tag 0x1234 above attribute 0x80, while a free row
    // shows the low half of the address of the record just below the range, here a.
    std::string expected = "Total free mem with purging " + std::to_string(heapBytes() - 112 - 16) +
                           "\nUsed handle list\n" + header + row(1, v.lowSentinel, 0) + row(2, a, 0x12340080) +
                           row(3, c, Fixed) + row(4, v.highSentinel, 0) + "Purged handle list\n" + header +
                           row(1, b, 0) + "Free memory list\n" + header + row(1, node, low32(a));
    EXPECT_EQ(logFileText(), expected);
}

TEST_F(MemoryTest, EmptyListsDumpOnlyTheirHeader) {
    Handle all = allocHandle(static_cast<uint32_t>(heapBytes()), 0);
    ASSERT_NE(all, nullptr);
    dumpMemory();
    std::string text = logFileText();
    EXPECT_NE(text.find("Total free mem with purging 0\nUsed handle list\n"), std::string::npos);
    // The text is compared from this title to the end of the file, so any row under either header
    // would fail the test.
    EXPECT_EQ(text.substr(text.find("Purged handle list\n")),
              "Purged handle list\n#     Handle    Addr   Attr  ID    Size     Prev     Next\n"
              "Free memory list\n#     Handle    Addr   Attr  ID    Size     Prev     Next\n");
}

using MemoryStartTest = MemoryLogFolder;

TEST_F(MemoryStartTest, RequestsBeforeStartUseTheCLibraryAndMoveInLater) {
    Handle early = allocHandle(40, handleTag(7));
    Handle dropped = allocHandle(8, 0);
    void* pointer = allocPointer(24);
    ASSERT_NE(early, nullptr);
    ASSERT_NE(pointer, nullptr);
    EXPECT_NE(early->flags & Unmanaged, 0u);
    fillPattern(deref(early), 40, 6);
    void* address = deref(early);
    // Blocks from the C library are outside the heap, so marking and purging them must change
    // neither their address nor the purge list.
    setPurgeable(early, true);
    purgeHandle(early);
    EXPECT_EQ(deref(early), address);  // never thrown away
    EXPECT_EQ(early->purgeNext, nullptr);

    startMemoryManager();
    ASSERT_TRUE(inspectMemory().started);
    // Blocks from before the start are released by the ordinary calls even though the manager is
    // now running.
    freeHandle(dropped);
    freePointer(pointer);
    // Growing allocates anew, and that is what moves an early block into the heap: the Unmanaged
    // mark goes, while the tag and the 40 bytes stay.
    Handle moved = resizeHandle(early, 80);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->flags & Unmanaged, 0u);
    EXPECT_EQ(tagOf(moved->flags), 7u);
    EXPECT_TRUE(holdsPattern(deref(moved), 40, 6));
    EXPECT_EQ(heapViolation(), "");
    freeHandle(moved);
    releaseMemoryManager();
    EXPECT_FALSE(inspectMemory().started);
}

uint64_t residentBytes() {
    // The first two fields of statm are the total and the resident size in pages, hence the
    // multiplication by the page size.
    std::ifstream statm("/proc/self/statm");
    uint64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

TEST_F(MemoryStartTest, TheSuperChunkIsCappedAndReservedRatherThanResident) {
    superChunkSize = uint64_t{8} << 30;  // half of a 16 GiB machine
    uint64_t residentBefore = residentBytes();
    startMemoryManager();
    MemoryView v = inspectMemory();
    ASSERT_TRUE(v.started);
    EXPECT_EQ(v.chunkBytes, maxSuperChunkSize);
    // The initial 2000 handle records are cut from the same chunk, and the heap is what remains.
    EXPECT_EQ(static_cast<uint64_t>(v.heapEnd - v.heapStart), maxSuperChunkSize - 2000 * sizeof(HandleRecord));
    EXPECT_LT(residentBytes() - residentBefore, uint64_t{32} << 20);
    // A large block is usable, and only its touched pages become resident.
    Handle big = allocHandle(256u << 20, 0);
    ASSERT_NE(big, nullptr);
    // Writes 1 MiB of the 256 MiB block. The 64 MiB bound below would be broken if the whole block
    // became resident.
    std::memset(deref(big), 1, 1u << 20);
    EXPECT_LT(residentBytes() - residentBefore, uint64_t{64} << 20);
    freeHandle(big);
    releaseMemoryManager();
}

TEST_F(MemoryStartTest, ASecondStartIsReportedAndChangesNothing) {
    startMemoryManager();
    const uint8_t* chunk = inspectMemory().chunk;
    // Emptied so that the message compared below must come from the second start.
    errorBuffer[0] = 0;
    startMemoryManager();
    EXPECT_STREQ(errorBuffer, "Memory Manager already started!\n");
    EXPECT_EQ(inspectMemory().chunk, chunk);
    EXPECT_EQ(heapViolation(), "");
    releaseMemoryManager();
}

// The largest size a fake OS grants; the search only ever probes below the refused size.
uint64_t grantLimit;
// Stands in for the system call and grants any size from 1 byte up to the limit, so the right
// answer of a search is known in advance.
bool fakeReserve(uint64_t bytes) { return bytes != 0 && bytes <= grantLimit; }

TEST(MemoryChunkSearchTest, HalvingFindsTheLargestGrantedSizeWithinTwoKilobytes) {
    const uint64_t size = maxSuperChunkSize;
    // Limits of 0 and 1000 lie within the search's tolerance, so finding 0 is accepted for them.
    // The last limit is one byte below the refused size, the highest answer possible.
    for (uint64_t limit : {uint64_t{0}, uint64_t{1000}, uint64_t{65535}, (uint64_t{1} << 20) + 123,
                           uint64_t{300} << 20, size / 2, size - 1}) {
        grantLimit = limit;
        uint64_t found = searchReservableSize(size, fakeReserve);
        // Checked first because the subtraction below is unsigned: a found size above the limit
        // would wrap to a huge number.
        EXPECT_LE(found, limit);
        EXPECT_LT(limit - found, 2048u) << limit;
    }
}

using MemoryStartDeathTest = MemoryLogFolder;

TEST_F(MemoryStartDeathTest, StartFailuresAreFatal) {
    struct Case {
        uint64_t chunk;
        uint32_t records;
        uint32_t minimum;
        const char* message;
    };
    // The last case asks for one record more than fits in its 1 MiB chunk, and the third is one
    // byte short of 64K.
    const Case cases[] = {
        {1u << 20, 2000, 0, "Can't allocate minimum OS memory chunk"},
        {0, 2000, 65536, "Can't allocate super chunk"},
        {65535, 0, 65536, "Super chunk is less than 64K bytes"},
        {1u << 20, (1u << 20) / sizeof(HandleRecord) + 1, 65536, "Can't allocate default handle array"},
    };
    for (const Case& c : cases) {
        // Without this, the last line read below could come from an earlier case.
        std::remove("LogFile.Txt");
        // The statement runs in a child process, so the variables it sets do not reach the parent
        // or the next case. The log file does, as it is on disk.
        EXPECT_EXIT(
            {
                superChunkSize = c.chunk;
                handleRecordCount = c.records;
                minimumOsChunk = c.minimum;
                startMemoryManager();
            },
            ::testing::ExitedWithCode(55), c.message);
        EXPECT_EQ(lastLine(logFileText()), c.message);
    }
}

// Stops the process from mapping any more memory, so that the record pool cannot grow.
void refuseNewMappings() {
    // The first field is the whole address space in use, in pages. Setting the limit to that size
    // makes further growth fail. The hard limit is lowered too, so this is called only in a child
    // process.
    std::ifstream statm("/proc/self/statm");
    uint64_t pages = 0;
    statm >> pages;
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = pages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    setrlimit(RLIMIT_AS, &limit);
}

TEST_F(MemoryStartDeathTest, WithoutSpareRecordsRequestsFailAndTheFreeListCannotGrow) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a limit on address space breaks the sanitizer's own mappings";
#endif
    handleRecordCount = 4;  // one holds the free node, three are left for handles
    startMemoryManager();
    Handle a = allocHandle(16, 0);
    Handle b = allocHandle(16, 0);
    Handle c = allocHandle(16, 0);
    ASSERT_TRUE(a && b && c);
    ASSERT_EQ(inspectMemory().pool, nullptr);
    // An ordinary request without spare records merely fails and sets the message; exit code 1
    // reports if it did not. Purging is fatal instead, because b keeps its own record while its
    // range needs another and there is none to be had.
    EXPECT_EXIT(
        {
            refuseNewMappings();
            if (allocHandle(16, 0) || std::strcmp(errorBuffer, "Out of malloc memory for Handles!\n") != 0)
                std::_Exit(1);
            // Purging b leaves a free range between a and c that needs a node of its own.
            purgeHandle(b);
        },
        ::testing::ExitedWithCode(55), "Out of malloc memory for Handles!");
    // Freeing needs no spare record: the freed record itself becomes the node.
    freeHandle(b);
    // Runs in the parent, where mappings are not limited: the pool could have grown here, so 0
    // shows that freeing did not ask for a record.
    EXPECT_EQ(inspectMemory().extensionBlocks, 0u);
    EXPECT_EQ(heapViolation(), "");
    freeHandle(a);
    freeHandle(c);
    releaseMemoryManager();
}

TEST_F(MemoryStartDeathTest, WhileErrorsAreFatalASecondStartEndsTheProgram) {
    startMemoryManager();
    setErrorsFatal(1);
    EXPECT_EXIT(startMemoryManager(), ::testing::ExitedWithCode(55), "Memory Manager already started!");
    // The parent outlives the child's exit and has to turn fatal errors off itself before going
    // on.
    setErrorsFatal(0);
    releaseMemoryManager();
}

TEST_F(MemoryStartDeathTest, OutOfMemoryWhileErrorsAreFatalDumpsThenEnds) {
    startMemoryManager();
    const MemoryView v = inspectMemory();
    // One block over the whole heap leaves nothing to purge or compact, so the next request must
    // fail.
    Handle all = allocHandle(static_cast<uint32_t>(v.heapEnd - v.heapStart), 0);
    ASSERT_NE(all, nullptr);
    setErrorsFatal(1);
    EXPECT_EXIT(allocHandle(4096, 0), ::testing::ExitedWithCode(55), "Out of memory, I need 4096 bytes");
    setErrorsFatal(0);
    std::string text = logFileText();
    // Searching backwards from position 0 tests for a prefix. The dump must open the log and the
    // error message must close it, so the dump is written before the program ends.
    EXPECT_EQ(text.rfind("Total free mem with purging 0\nUsed handle list\n", 0), 0u);
    EXPECT_EQ(lastLine(logFileText()), "Out of memory, I need 4096 bytes");
    freeHandle(all);
    releaseMemoryManager();
}

}  // namespace
