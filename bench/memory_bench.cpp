// The memory manager against the C library allocator on one allocation trace shaped like the
// game's: long-lived fixed records, a few hundred resources of mixed sizes that screens use
// and release (released ones are thrown away when space runs short, and reloaded on their
// next use), per-frame buffers that come and go, and lists that grow.
//
// The C library side keeps released resources the way a port without the manager would: in
// a least-recently-released cache with the same byte budget as the manager's heap, freeing
// the oldest when a request would pass the budget.
//
// Both sides load a resource the same way, the way the game does: its packed picture bytes
// are inflated into the new block. A second pair writes only 64 bytes per load, to show the
// cost of the allocation decisions alone.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "core/errors.h"
#include "core/memory.h"
#include "bench/ratio_reporter.h"

namespace {

constexpr uint64_t HeapBudget = 3u << 20;
constexpr uint32_t ResourceCount = 300;
constexpr uint32_t RecordSlots = 120;
constexpr uint32_t BufferSlots = 24;
constexpr uint32_t LoadTouch = 64;  // bytes written by a load that only touches its block

enum class Op : uint8_t { AllocRecord, FreeRecord, AllocBuffer, FreeBuffer, GrowBuffer, Acquire, Release };

struct Event {
    Op op;
    uint32_t slot;
    uint32_t size;
};

struct Trace {
    std::vector<uint32_t> resourceSizes;
    std::vector<Event> events;
};

uint32_t between(std::mt19937& rng, uint32_t low, uint32_t high) {
    return std::uniform_int_distribution<uint32_t>(low, high)(rng);
}

Trace makeTrace() {
    std::mt19937 rng(1998);
    Trace t;
    for (uint32_t i = 0; i < ResourceCount; ++i) {
        uint32_t kind = between(rng, 0, 9);
        t.resourceSizes.push_back(kind < 4 ? between(rng, 64, 1024)
                                  : kind < 8 ? between(rng, 1024, 16384)
                                             : between(rng, 16384, 98304));
    }
    std::vector<bool> record(RecordSlots), buffer(BufferSlots), inUse(ResourceCount);
    auto toggleRecord = [&](uint32_t slot) {
        t.events.push_back({record[slot] ? Op::FreeRecord : Op::AllocRecord, slot, between(rng, 32, 512)});
        record[slot] = !record[slot];
    };
    for (uint32_t slot = 0; slot < RecordSlots; ++slot) toggleRecord(slot);
    std::vector<uint32_t> screen;
    for (int change = 0; change < 60; ++change) {
        // A new screen releases what the last one used and takes its own resources.
        for (uint32_t r : screen) {
            t.events.push_back({Op::Release, r, 0});
            inUse[r] = false;
        }
        screen.clear();
        for (uint32_t n = between(rng, 20, 40); n > 0; --n) {
            uint32_t r = between(rng, 0, ResourceCount - 1);
            if (inUse[r]) continue;
            inUse[r] = true;
            screen.push_back(r);
            t.events.push_back({Op::Acquire, r, 0});
        }
        for (int i = 0; i < 4; ++i) toggleRecord(between(rng, 0, RecordSlots - 1));
        for (int frame = 0; frame < 40; ++frame) {
            for (int i = 0; i < 3; ++i) {
                uint32_t slot = between(rng, 0, BufferSlots - 1);
                if (!buffer[slot])
                    t.events.push_back({Op::AllocBuffer, slot, between(rng, 64, 8192)});
                else if (between(rng, 0, 3) == 0)
                    t.events.push_back({Op::GrowBuffer, slot, between(rng, 1, 4096)});
                else
                    t.events.push_back({Op::FreeBuffer, slot, 0});
                buffer[slot] = t.events.back().op != Op::FreeBuffer;
            }
        }
    }
    for (uint32_t r : screen) t.events.push_back({Op::Release, r, 0});
    for (uint32_t slot = 0; slot < RecordSlots; ++slot)
        if (record[slot]) t.events.push_back({Op::FreeRecord, slot, 0});
    for (uint32_t slot = 0; slot < BufferSlots; ++slot)
        if (buffer[slot]) t.events.push_back({Op::FreeBuffer, slot, 0});
    return t;
}

const Trace& trace() {
    static const Trace t = makeTrace();
    return t;
}

// Smooth gradients with a little noise, packed about as well as the game's pictures.
std::vector<uint8_t> packedPicture(uint32_t size, uint32_t seed) {
    std::vector<uint8_t> picture(size);
    uint32_t noise = seed;
    for (uint32_t i = 0; i < size; ++i) {
        noise = noise * 1103515245u + 12345u;
        uint32_t x = i % 640, y = i / 640;
        picture[i] = static_cast<uint8_t>(x / 20 + y / 8 + (noise >> 30));
    }
    uLongf packedSize = compressBound(size);
    std::vector<uint8_t> packed(packedSize);
    compress(packed.data(), &packedSize, picture.data(), size);
    packed.resize(packedSize);
    return packed;
}

const std::vector<std::vector<uint8_t>>& packedResources() {
    static const std::vector<std::vector<uint8_t>> all = [] {
        std::vector<std::vector<uint8_t>> p;
        for (uint32_t r = 0; r < ResourceCount; ++r) p.push_back(packedPicture(trace().resourceSizes[r], r + 1));
        return p;
    }();
    return all;
}

using Loader = void (*)(void* block, uint32_t resource);

void inflatePicture(void* block, uint32_t resource) {
    const std::vector<uint8_t>& packed = packedResources()[resource];
    uLongf size = trace().resourceSizes[resource];
    uncompress(static_cast<uint8_t*>(block), &size, packed.data(), static_cast<uLong>(packed.size()));
}

void touchBlock(void* block, uint32_t resource) {
    uint32_t size = trace().resourceSizes[resource];
    std::memset(block, 0x5A, size < LoadTouch ? size : LoadTouch);
}

// One run of the trace through the memory manager. Returns the number of reloads.
uint32_t replayManager(Loader load) {
    const Trace& t = trace();
    void* records[RecordSlots] = {};
    Handle buffers[BufferSlots] = {};
    std::vector<Handle> resources(ResourceCount, nullptr);
    uint32_t reloads = 0;
    for (const Event& e : t.events) {
        switch (e.op) {
            case Op::AllocRecord: records[e.slot] = allocPointer(e.size); break;
            case Op::FreeRecord: freePointer(records[e.slot]); break;
            case Op::AllocBuffer: buffers[e.slot] = allocHandle(e.size, 0); break;
            case Op::FreeBuffer: freeHandle(buffers[e.slot]); break;
            case Op::GrowBuffer:
                buffers[e.slot] = resizeHandle(buffers[e.slot], handleSize(buffers[e.slot]) + e.size);
                break;
            case Op::Acquire: {
                Handle& h = resources[e.slot];
                if (h && !deref(h)) {
                    freeHandle(h);
                    h = nullptr;
                    ++reloads;
                }
                if (!h) {
                    h = allocHandle(t.resourceSizes[e.slot], handleTag(e.slot));
                    if (h) load(deref(h), e.slot);
                } else {
                    setPurgeable(h, false);
                }
                break;
            }
            case Op::Release: setPurgeable(resources[e.slot], true); break;
        }
    }
    for (Handle h : resources) freeHandle(h);
    return reloads;
}

// The same trace through malloc, free and realloc with a released-resource cache.
struct LibraryHeap {
    std::vector<void*> resources = std::vector<void*>(ResourceCount, nullptr);
    // Released resources, oldest first, as an intrusive list over resource numbers.
    std::vector<int> newer = std::vector<int>(ResourceCount, -1), older = std::vector<int>(ResourceCount, -1);
    std::vector<bool> released = std::vector<bool>(ResourceCount, false);
    std::vector<bool> loaded = std::vector<bool>(ResourceCount, false);
    int oldest = -1, newest = -1;
    uint64_t liveBytes = 0;
    uint32_t reloads = 0;

    void unlinkReleased(int r) {
        (older[r] >= 0 ? newer[older[r]] : oldest) = newer[r];
        (newer[r] >= 0 ? older[newer[r]] : newest) = older[r];
        released[r] = false;
    }
    // Frees the oldest released resources until the request fits the budget.
    void makeRoom(uint64_t bytes) {
        while (liveBytes + bytes > HeapBudget && oldest >= 0) {
            int r = oldest;
            unlinkReleased(r);
            std::free(resources[r]);
            resources[r] = nullptr;
            liveBytes -= trace().resourceSizes[r];
        }
    }
    void* allocate(uint64_t bytes) {
        makeRoom(bytes);
        liveBytes += bytes;
        return std::malloc(bytes);
    }
    void release(void* p, uint64_t bytes) {
        liveBytes -= bytes;
        std::free(p);
    }
};

uint32_t replayLibrary(Loader load) {
    const Trace& t = trace();
    LibraryHeap heap;
    void* records[RecordSlots] = {};
    uint32_t recordSizes[RecordSlots] = {};
    void* buffers[BufferSlots] = {};
    uint32_t bufferSizes[BufferSlots] = {};
    for (const Event& e : t.events) {
        switch (e.op) {
            case Op::AllocRecord:
                records[e.slot] = heap.allocate(e.size);
                recordSizes[e.slot] = e.size;
                break;
            case Op::FreeRecord: heap.release(records[e.slot], recordSizes[e.slot]); break;
            case Op::AllocBuffer:
                buffers[e.slot] = heap.allocate(e.size);
                bufferSizes[e.slot] = e.size;
                break;
            case Op::FreeBuffer: heap.release(buffers[e.slot], bufferSizes[e.slot]); break;
            case Op::GrowBuffer:
                heap.makeRoom(e.size);
                heap.liveBytes += e.size;
                bufferSizes[e.slot] += e.size;
                buffers[e.slot] = std::realloc(buffers[e.slot], bufferSizes[e.slot]);
                break;
            case Op::Acquire: {
                int r = static_cast<int>(e.slot);
                if (heap.released[r]) {
                    heap.unlinkReleased(r);
                    break;
                }
                if (heap.loaded[r]) ++heap.reloads;
                heap.loaded[r] = true;
                heap.resources[r] = heap.allocate(t.resourceSizes[r]);
                load(heap.resources[r], e.slot);
                break;
            }
            case Op::Release: {
                int r = static_cast<int>(e.slot);
                heap.released[r] = true;
                heap.older[r] = heap.newest;
                heap.newer[r] = -1;
                (heap.newest >= 0 ? heap.newer[heap.newest] : heap.oldest) = r;
                heap.newest = r;
                break;
            }
        }
    }
    for (uint32_t r = 0; r < ResourceCount; ++r) std::free(heap.resources[r]);
    return heap.reloads;
}

void replay(benchmark::State& state, uint32_t (*side)(Loader), Loader load) {
    packedResources();
    uint32_t reloads = 0;
    for (auto _ : state) benchmark::DoNotOptimize(reloads = side(load));
    state.counters["events"] = static_cast<double>(trace().events.size());
    state.counters["reloads"] = reloads;
}

void MemoryManagerTrace(benchmark::State& s) { replay(s, replayManager, inflatePicture); }
void CLibraryTrace(benchmark::State& s) { replay(s, replayLibrary, inflatePicture); }
void MemoryManagerAllocations(benchmark::State& s) { replay(s, replayManager, touchBlock); }
void CLibraryAllocations(benchmark::State& s) { replay(s, replayLibrary, touchBlock); }

BENCHMARK(MemoryManagerTrace)->Unit(benchmark::kMillisecond);
BENCHMARK(CLibraryTrace)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryManagerAllocations)->Unit(benchmark::kMicrosecond);
BENCHMARK(CLibraryAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    superChunkSize = HeapBudget + 2000 * sizeof(HandleRecord);
    setErrorsFatal(0);
    startMemoryManager();
    RatioReporter reporter(isatty(STDOUT_FILENO) ? RatioReporter::OO_ColorTabular : RatioReporter::OO_Tabular);
    runRepeated(argc, argv, reporter);
    std::printf("\nTime per trace of %zu events, medians of the repetitions [fastest-slowest]; below 1: ours is faster\n",
                trace().events.size());
    reporter.printRatio("the game-shaped trace, every load inflating its packed picture, memory manager against malloc with a released-resource cache",
                        "MemoryManagerTrace", "CLibraryTrace");
    reporter.printRatio("the same trace with loads that write 64 bytes: the allocation decisions alone", "MemoryManagerAllocations",
                        "CLibraryAllocations");
    benchmark::Shutdown();
    return 0;
}
