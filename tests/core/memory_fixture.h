// Fixtures for memory manager tests: each test runs in a fresh folder (the debug log lands
// there), and a started manager is released at the end, which proves nothing leaked.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "core/memory.h"
#include "core/memory_inspect.h"
#include "memory_heap_check.h"
#include "tests/support/file_contents.h"
#include "tests/support/temp_folder.h"

namespace memory_check {

class MemoryLogFolder : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        superChunkSize = uint64_t{1} << 20;
        handleRecordCount = 2000;
        minimumOsChunk = 65536;
        setErrorsFatal(0);
    }
};

class StartedMemory : public MemoryLogFolder {
protected:
    void SetUp() override {
        MemoryLogFolder::SetUp();
        startMemoryManager();
        ASSERT_TRUE(inspectMemory().started);
    }
    void TearDown() override {
        EXPECT_EQ("", heapViolation());
        freeEverything();
        releaseMemoryManager();
        EXPECT_FALSE(inspectMemory().started) << "blocks still in use at the end of the test";
        MemoryLogFolder::TearDown();
    }

    // Frees every handle still in use or purged, through the manager's own lists.
    static void freeEverything() {
        MemoryView v = view();
        while (v.lowSentinel->next != v.highSentinel) freeHandle(const_cast<Handle>(v.lowSentinel->next));
        while (v.purgedList->next != v.purgedList) freeHandle(const_cast<Handle>(v.purgedList->next));
    }
    static MemoryView view() { return inspectMemory(); }
    static uint8_t* heapStart() { return const_cast<uint8_t*>(view().heapStart); }
    static uint8_t* heapEnd() { return const_cast<uint8_t*>(view().heapEnd); }
    static uint64_t heapBytes() { return static_cast<uint64_t>(view().heapEnd - view().heapStart); }
    static uint8_t* at(Handle h) { return static_cast<uint8_t*>(h->address); }
    // The whole free list as (start, end) pairs.
    static std::vector<std::pair<uint8_t*, uint8_t*>> freeRanges() {
        std::vector<std::pair<uint8_t*, uint8_t*>> ranges;
        const HandleRecord* list = view().freeList;
        for (const HandleRecord* n = list->next; n != list; n = n->next)
            ranges.emplace_back(static_cast<uint8_t*>(n->address), static_cast<uint8_t*>(n->address) + n->size);
        return ranges;
    }
    // Size of the highest free node, so that a test can fill the heap exactly.
    static uint32_t topFreeBytes() {
        const HandleRecord* list = view().freeList;
        return list->prev == list ? 0 : list->prev->size;
    }
};

}  // namespace memory_check
