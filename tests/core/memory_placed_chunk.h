// Super chunks at chosen addresses around a 4 GiB boundary, where the low and high halves of
// an address part: a window of address space is reserved and the chunk handed out inside it.
#pragma once
#include <sys/mman.h>

#include <cstdint>
#include <ostream>

#include "core/memory.h"
#include "core/memory_chunk_source.h"

namespace memory_check {

constexpr uint64_t FourGiB = uint64_t{1} << 32;

// Where a chunk starts, relative to a 4 GiB boundary: eighths of the chunk's size (-4: the
// boundary in the middle of the chunk, -8: the chunk ends at it) plus fromBoundary bytes,
// less the initial handle records when the heap itself is to start there.
struct Placement {
    const char* name;
    int64_t eighths;
    int64_t fromBoundary;
    bool heapStartsThere = false;
};

inline void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.name; }

class PlacedChunks {
public:
    // The next chunks are reserved at the placement; platform chunks again after stop().
    static void place(Placement placement) {
        placement_ = placement;
        setSuperChunkSource({reserve, release});
    }
    static void stop() { setSuperChunkSource({}); }
    // The chunk last handed out.
    static const uint8_t* chunk() { return chunk_; }

private:
    static void* reserve(uint64_t bytes) {
        if (window_) return nullptr;  // one chunk at a time
        int64_t offset = placement_.eighths * static_cast<int64_t>(bytes) / 8 + placement_.fromBoundary;
        if (placement_.heapStartsThere) offset -= static_cast<int64_t>(recordBytes());
        if (offset < -Reach || offset + static_cast<int64_t>(bytes) > Reach) return nullptr;
        // A boundary with Reach bytes of the window on either side of it.
        windowBytes_ = 2 * Reach + FourGiB;
        void* window = mmap(nullptr, windowBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                            -1, 0);
        if (window == MAP_FAILED) return nullptr;
        window_ = static_cast<uint8_t*>(window);
        uintptr_t boundary = (reinterpret_cast<uintptr_t>(window_) + Reach + FourGiB - 1) & ~(FourGiB - 1);
        chunk_ = reinterpret_cast<uint8_t*>(boundary + offset);
        return chunk_;
    }
    static void release(void*, uint64_t) {
        munmap(window_, windowBytes_);
        window_ = nullptr;
    }

    // How far from its boundary a placed chunk may lie.
    static constexpr int64_t Reach = int64_t{1} << 31;
    static uint64_t recordBytes() { return (uint64_t{handleRecordCount} * sizeof(HandleRecord) + 15) & ~uint64_t{15}; }

    static inline Placement placement_{};
    static inline uint8_t* window_ = nullptr;
    static inline uint8_t* chunk_ = nullptr;
    static inline uint64_t windowBytes_ = 0;
};

// Chunks that cut the heap at a 4 GiB boundary in every way that matters: through the middle,
// through the handle records, at the heap's very start or end, with a start off the 16-byte
// grain; and one placed well clear of any boundary.
inline const Placement chunkPlacements[] = {
    {"BoundaryInTheMiddle", -4, 0},
    {"BoundaryInTheRecords", 0, -4096},
    {"HeapEndsAtTheBoundary", -8, 0},
    {"HeapEndsJustPastTheBoundary", -8, 16},
    {"HeapStartsAtTheBoundary", 0, 0, true},
    {"ChunkStartsAtTheBoundary", 0, 0},
    {"UnalignedStartAcrossTheBoundary", -4, 8},
    {"ClearOfAnyBoundary", 0, int64_t{1} << 30},
};

}  // namespace memory_check
