// Start and release of the memory manager: the super chunk, the initial records, the lists.
#include <algorithm>

#include "core/errors.h"
#include "core/exit_handlers.h"
#include "core/memory.h"
#include "core/memory_chunk_search.h"
#include "core/memory_chunk_source.h"
#include "core/memory_heap.h"
#include "platform/platform.h"

using namespace memory_heap;

// This is only a request: takeSuperChunk caps it at maxSuperChunkSize and settles for less when
// that much cannot be reserved.
uint64_t superChunkSize = maxSuperChunkSize;
uint32_t handleRecordCount = 2000;
uint32_t minimumOsChunk = 65536;

namespace {

constexpr ChunkSource PlatformChunks{platform::reserveMemory, platform::releaseMemory};
ChunkSource chunkSource = PlatformChunks;

// A probe for searchReservableSize: the block is given back at once, so the size found must be
// reserved again afterwards.
bool canReserve(uint64_t bytes) {
    void* block = chunkSource.reserve(bytes);
    if (!block) return false;
    chunkSource.release(block, bytes);
    return true;
}

void takeSuperChunk() {
    uint64_t size = std::min(superChunkSize, maxSuperChunkSize);
    void* chunk = chunkSource.reserve(size);
    if (!chunk) {
        size = searchReservableSize(size, canReserve);
        chunk = chunkSource.reserve(size);
    }
    state.chunk = static_cast<uint8_t*>(chunk);
    state.chunkBytes = chunk ? size : 0;
}

// Empty lists: the address list holds only its two sentinels.
void resetLists() {
    state.low = HandleRecord{};
    state.high = HandleRecord{};
    state.low.next = state.low.prev = &state.high;
    state.high.next = state.high.prev = &state.low;
    state.purged = HandleRecord{};
    state.purged.next = state.purged.prev = &state.purged;
    // This list runs through purgeNext and purgePrev, unlike the others, which leaves next and
    // prev free for another list.
    state.purgeable = HandleRecord{};
    state.purgeable.purgeNext = state.purgeable.purgePrev = &state.purgeable;
    state.freeList = HandleRecord{};
    state.freeList.next = state.freeList.prev = &state.freeList;
}

}  // namespace

void startMemoryManager() {
    if (state.chunk) {
        reportError("Memory Manager already started!\n");
        return;
    }
    // Held while the super chunk is taken and released straight after, so the super chunk cannot
    // use up the last of the reservable memory.
    void* minimum = platform::reserveMemory(minimumOsChunk);
    if (!minimum) {
        fatalError("Can't allocate minimum OS memory chunk\n");
        return;
    }
    takeSuperChunk();
    platform::releaseMemory(minimum, minimumOsChunk);
    if (!state.chunk) {
        fatalError("Can't allocate super chunk\n");
        return;
    }
    resetLists();
    // Static, so a start that follows a release does not register the handler a second time.
    static bool handlerAdded = false;
    if (!handlerAdded) addExitHandler(releaseMemoryManager);
    handlerAdded = true;
    if (state.chunkBytes < 65536) {
        fatalError("Super chunk is less than 64K bytes\n");
        return;
    }

    // Both ends are aligned to 16 bytes. If the chunk's address ends in 8 and it has 65536 bytes,
    // start moves up by 8 and the remaining 65528 bytes are cut to 65520.
    uint8_t* start = reinterpret_cast<uint8_t*>(round16(reinterpret_cast<uintptr_t>(state.chunk)));
    uint64_t size = (state.chunkBytes - static_cast<uint64_t>(start - state.chunk)) & ~uint64_t{15};
    uint64_t recordBytes = uint64_t{sizeof(HandleRecord)} * handleRecordCount;
    if (recordBytes >= size || !reserveFreeIndex(handleRecordCount)) {
        fatalError("Can't allocate default handle array\n");
        return;
    }
    state.records = handleRecordCount;
    auto* records = reinterpret_cast<HandleRecord*>(start);
    for (uint32_t i = handleRecordCount; i-- > 0;) giveRecord(&records[i]);

    state.heapStart = start + round16(recordBytes);
    state.heapEnd = start + size;
    // The sentinels cover the whole address space outside the heap.
    state.low.size = reinterpret_cast<uintptr_t>(state.heapStart);
    state.high.address = state.heapEnd;
    state.high.size = UINTPTR_MAX - reinterpret_cast<uintptr_t>(state.heapEnd);
    state.started = true;
    // The sentinels must be complete by now, as the remainder goes in as one range behind
    // state.low. It can be empty: rounding recordBytes up may reach size exactly.
    if (state.heapEnd > state.heapStart) releaseRange(state.heapStart, state.heapEnd - state.heapStart, &state.low);
}

void releaseMemoryManager() {
    // Does nothing while a record stands between the two sentinels. Clearing the state comes last
    // because the release needs the chunk's address and size; it also lets startMemoryManager run
    // again.
    if (!state.chunk || state.low.next != &state.high) return;
    releaseExtensions();
    releaseFreeIndex();
    chunkSource.release(state.chunk, state.chunkBytes);
    state = State{};
}

void setSuperChunkSource(ChunkSource source) {
    // A source lacking either function is replaced by the platform's. Change it only while no
    // chunk is held, because releaseMemoryManager gives the chunk back through whichever source is
    // set then.
    chunkSource = source.reserve && source.release ? source : PlatformChunks;
}
