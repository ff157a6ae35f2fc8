// Loading resources into shared, use-counted handles, and letting go of them.
#include <cstring>

#include "files/resource_directory.h"
#include "files/resource_file.h"

namespace {

// Deflate packs at most 1032 bytes into one; a larger claimed size is a corrupt entry.
constexpr uint64_t MaxInflateRatio = 1032;
constexpr uint64_t InflateSlack = 1024;

// The loose file of a named entry, read whole; null when it is missing, empty or short.
Handle loadOverride(const char* name, uint32_t flags) {
    FileStream* stream = openFile(name, "rb");
    if (!stream) return nullptr;
    uint32_t length = fileLength(stream);
    Handle block = length ? allocHandle(length, flags) : nullptr;
    if (block && platform::readStream(stream, lockHandle(block), length) != length) {
        freeHandle(block);
        block = nullptr;
    }
    platform::closeStream(stream);
    return block;
}

// Feeds a compressed entry to its decompressor in chunks; the stream is at the entry.
Handle loadCompressed(ResourceFile* file, const ResourceEntry& entry, Decompressor decompressor, uint32_t flags) {
    if (entry.size < 4) return nullptr;
    uint8_t sizeField[4];
    if (platform::readStream(file->stream, sizeField, 4) != 4) return nullptr;
    uint32_t unpacked = static_cast<uint32_t>(sizeField[0]) | static_cast<uint32_t>(sizeField[1]) << 8 |
                        static_cast<uint32_t>(sizeField[2]) << 16 | static_cast<uint32_t>(sizeField[3]) << 24;
    uint32_t remaining = entry.size - 4;
    if (unpacked == 0 || unpacked > remaining * MaxInflateRatio + InflateSlack) return nullptr;
    Handle block = allocHandle(unpacked, flags);
    if (!block) return nullptr;
    uint32_t chunkSize = remaining < ResourceChunkSize ? remaining : ResourceChunkSize;
    void* chunk = chunkSize ? allocPointer(chunkSize) : nullptr;
    if (chunkSize && !chunk) {
        freeHandle(block);
        return nullptr;
    }
    void* out = lockHandle(block);
    // A stream that ends early leaves the rest of the block zero, never stale memory.
    std::memset(out, 0, unpacked);
    uint32_t outSize = unpacked;
    bool whole = true;
    while (remaining && whole) {
        uint32_t n = remaining < chunkSize ? remaining : chunkSize;
        whole = platform::readStream(file->stream, chunk, n) == n;
        if (whole) decompressor(out, chunk, outSize, n);
        outSize = 0;
        remaining -= n;
    }
    if (chunk) freePointer(chunk);
    if (!whole) {
        freeHandle(block);
        return nullptr;
    }
    return block;
}

Handle loadStored(ResourceFile* file, const ResourceEntry& entry, uint32_t flags) {
    Handle block = entry.size ? allocHandle(entry.size, flags) : nullptr;
    if (block && platform::readStream(file->stream, lockHandle(block), entry.size) != entry.size) {
        freeHandle(block);
        block = nullptr;
    }
    return block;
}

Handle loadPacked(ResourceFile* file, const ResourceEntry& entry, uint32_t flags) {
    if (!file->stream || entry.info == 0) return nullptr;
    uint32_t offset = entry.info & ResourceOffsetMask;
    if (uint64_t{offset} + entry.size > file->streamSize) return nullptr;
    if (!platform::seekStream(file->stream, offset, platform::SeekFrom::Start)) return nullptr;
    uint32_t method = entry.info >> ResourceMethodShift & 3;
    if (method && file->decompressors[method - 1])
        return loadCompressed(file, entry, file->decompressors[method - 1], flags);
    return loadStored(file, entry, flags);
}

// Loads an entry whose handle is gone. The directory is locked, so entry stays put.
Handle loadEntry(ResourceFile* file, ResourceEntry* entry, uint32_t number) {
    uint32_t flags = handleTag(number & 0xFFFF) | (entry->info & ResourceFixedBit ? uint32_t{Fixed} : 0u);
    Handle block = nullptr;
    if (const char* name = resourceEntryName(file, entry)) block = loadOverride(name, flags);
    if (!block) block = loadPacked(file, *entry, flags);
    if (!block) return nullptr;
    unlockHandle(block);
    return block;
}

}  // namespace

Handle getResource(ResourceFile* file, uint32_t number) {
    ResourceEntry* entry = findResourceEntry(file, number);
    if (!entry) return nullptr;
    entry->useCount++;
    if (entry->handle) {
        if (entry->handle->address) {
            setPurgeable(entry->handle, false);
            return entry->handle;
        }
        freeHandle(entry->handle);  // purged: its record goes, the data are read again
        entry->handle = nullptr;
    }
    lockHandle(file->directory);
    Handle block = loadEntry(file, entry, number);
    unlockHandle(file->directory);
    entry->handle = block;
    if (!block) {
        entry->useCount = 0;
        return nullptr;
    }
    file->loads++;
    file->loadedBytes += handleSize(block);
    return block;
}

void* getResourceLocked(ResourceFile* file, uint32_t number) { return lockHandle(getResource(file, number)); }

void releaseResource(ResourceFile* file, uint32_t number) {
    ResourceEntry* entry = findResourceEntry(file, number);
    if (!entry || entry->useCount == 0) return;
    if (--entry->useCount == 0 && entry->handle) {
        unlockHandle(entry->handle);
        setPurgeable(entry->handle, true);
    }
}

void discardResource(ResourceFile* file, uint32_t number) {
    ResourceEntry* entry = findResourceEntry(file, number);
    if (!entry || !entry->handle) return;
    Handle block = entry->handle;
    entry->handle = nullptr;
    entry->useCount = 0;
    freeHandle(block);
}
