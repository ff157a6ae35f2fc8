// The packed resource file: numbered resources in groups, loaded on first use into
// handles shared through a use count, purgeable once released, and reloaded when purged.
// Entries may be compressed (one decompressor per method) or named; a loose file of an
// entry's name overrides its packed data.
#pragma once
#include <cstdint>

#include "core/memory.h"
#include "files/file_access.h"

constexpr uint32_t ResourceMagic = 0x4B56524E;  // "KVRN" read big-endian
constexpr uint32_t DirectoryTag = 0xFFF1;
constexpr uint32_t ResourceOffsetMask = 0x1FFFFFFF;
constexpr uint32_t ResourceMethodShift = 29;
constexpr uint32_t ResourceFixedBit = 0x80000000;
constexpr uint32_t ResourceChunkSize = 65536;

// Called once per packed chunk, in order, always with the start of the destination; the
// total unpacked size comes with the first chunk of an entry and 0 with every later one.
using Decompressor = void (*)(void* out, const void* in, uint32_t outSize, uint32_t inLen);

struct ResourceEntry {
    Handle handle;
    uint32_t info;  // bits 0-28 file offset, 29-30 method, 31 load as Fixed
    uint32_t size;  // stored size
    uint32_t useCount;
    uint32_t nameOffset;  // from the start of the in-memory directory; 0 for none
};

// The in-memory directory: per group this head and its entries, then the name area.
struct ResourceGroup {
    uint32_t first;
    uint32_t count;
};

struct ResourceFile {
    uint32_t groupCount;
    FileStream* stream;
    Decompressor decompressors[3];  // methods 1, 2 and 3
    Handle directory;
    uint64_t streamSize;  // length of the open file; entries must lie inside it
    // What was read since the file was opened: each load of an entry (one purged and read
    // again counts again) and the bytes it took in memory, for measuring a session's needs.
    uint32_t loads;
    uint64_t loadedBytes;
};

extern ResourceFile gameResources;

int openResourceFile(ResourceFile* file, const char* path, uint32_t base);
void closeResourceFile(ResourceFile* file);
void registerDecompressor(ResourceFile* file, uint32_t method, Decompressor decompressor);
inline void setDecompressor(ResourceFile* file, uint32_t method, Decompressor decompressor) {
    registerDecompressor(file, method, decompressor);
}

ResourceEntry* findResourceEntry(ResourceFile* file, uint32_t number);
Handle getResource(ResourceFile* file, uint32_t number);
void* getResourceLocked(ResourceFile* file, uint32_t number);
void releaseResource(ResourceFile* file, uint32_t number);
void discardResource(ResourceFile* file, uint32_t number);
int32_t findResourceByName(ResourceFile* file, const char* name);
int32_t addNamedResource(ResourceFile* file, const char* name);
// The name of an entry of the file's directory, or null.
const char* resourceEntryName(ResourceFile* file, const ResourceEntry* entry);

// Opens "9:Target.Rez" as gameResources; its close runs at exit.
void openGameResources();
