// Opening and closing the resource file, and finding its entries.
#include "files/resource_file.h"

#include <cstring>

#include "core/errors.h"
#include "core/exit_handlers.h"
#include "files/byte_order.h"
#include "files/resource_directory.h"

ResourceFile gameResources;

namespace {

constexpr uint32_t HeaderSize = 12;
constexpr uint32_t FileGroupHead = 12;
constexpr uint32_t FileEntrySize = 12;
constexpr uint32_t GroupTypeShifted = 5;
constexpr uint32_t ShiftedNumbers = 5000;

// Copied bytewise because p need not be aligned for a 32-bit read.
uint32_t wordAt(const uint8_t* p, bool reversed) {
    uint32_t word;
    std::memcpy(&word, p, sizeof word);
    return reversed ? byteSwap32(word) : word;
}

// What a directory holds, found by walking it once before anything is allocated; false
// when its groups run past its end.
struct DirectoryShape {
    uint32_t entries = 0;
    uint32_t namesStart = 0;  // offset of the name area in the file's directory
};
// Works in 64 bits so that a huge entry count fails the size test instead of wrapping. Groups of 2
// and 3 entries take 12 + 24 + 12 + 36 bytes, giving 5 entries and a name area at 84. The shape is
// written only on success.
bool measureDirectory(const uint8_t* dir, uint32_t size, uint32_t groups, bool reversed, DirectoryShape* shape) {
    uint64_t at = 0;
    uint64_t entries = 0;
    for (uint32_t g = 0; g < groups; ++g) {
        if (at + FileGroupHead > size) return false;
        uint64_t count = wordAt(dir + at + 8, reversed);
        at += FileGroupHead + count * FileEntrySize;
        entries += count;
        if (at > size) return false;
    }
    shape->entries = static_cast<uint32_t>(entries);
    shape->namesStart = static_cast<uint32_t>(at);
    return true;
}

// Converts the file's directory into the in-memory one; false when an entry's data offset
// does not fit beside the base, or a name lies outside the name area or is unterminated.
bool buildDirectory(const uint8_t* dir, uint32_t size, uint32_t groups, bool reversed, uint32_t base,
                    const DirectoryShape& shape, uint8_t* out) {
    // Heads and entries differ in size between file and memory, so name offsets must be rebased
    // from one name area to the other.
    const uint32_t memoryNames = groups * sizeof(ResourceGroup) + shape.entries * sizeof(ResourceEntry);
    // One NUL at the very end is enough to terminate every name that starts inside the area.
    const bool namesTerminated = size > shape.namesStart && dir[size - 1] == 0;
    const uint8_t* in = dir;
    for (uint32_t g = 0; g < groups; ++g) {
        ResourceGroup group{wordAt(in + 4, reversed), wordAt(in + 8, reversed)};
        // Lookups of these resources must use the shifted number: a group starting at 10 in the
        // file starts at 5010 in memory.
        if (wordAt(in, reversed) == GroupTypeShifted) group.first += ShiftedNumbers;
        std::memcpy(out, &group, sizeof group);
        out += sizeof group;
        in += FileGroupHead;
        for (uint32_t e = 0; e < group.count; ++e, in += FileEntrySize, out += sizeof(ResourceEntry)) {
            ResourceEntry entry{nullptr, wordAt(in, reversed), wordAt(in + 4, reversed), 0, 0};
            // The offset shares info with other bits. The sum is tested in 64 bits so that adding
            // base cannot spill into them.
            if ((entry.info & ResourceOffsetMask) + uint64_t{base} > ResourceOffsetMask) return false;
            entry.info += base;
            uint32_t name = wordAt(in + 8, reversed);
            // Zero means the entry has no name; nameOffset then stays 0, which resourceEntryName
            // turns into null.
            if (name) {
                if (name < shape.namesStart || name >= size || !namesTerminated) return false;
                entry.nameOffset = memoryNames + (name - shape.namesStart);
            }
            std::memcpy(out, &entry, sizeof entry);
        }
    }
    // After the loops out has passed every head and entry, so it stands exactly at memoryNames.
    std::memcpy(out, dir + shape.namesStart, size - shape.namesStart);
    return true;
}

// Keeps 64 bits, unlike fileLength, and leaves the stream at its end, so the caller must seek
// before reading.
uint64_t streamLength(FileStream* stream) {
    if (!platform::seekStream(stream, 0, platform::SeekFrom::End)) return 0;
    int64_t end = platform::tellStream(stream);
    return end > 0 ? static_cast<uint64_t>(end) : 0;
}

void closeGameResources() { closeResourceFile(&gameResources); }

}  // namespace

// Reads the header at base, loads and checks the directory, then converts it. The object's fields
// are set only once everything has succeeded, so a failed open leaves it as it was. Returns 0 on
// success and 1 on failure.
int openResourceFile(ResourceFile* file, const char* path, uint32_t base) {
    // Holders of its loaded resources keep their handles: an open file object is closed
    // by its owner first.
    if (file->stream || file->directory) {
        reportError("Resource file already open: %s\n", path);
        return 1;
    }
    FileStream* stream = openFile(path, "rb");
    if (!stream) return 1;
    uint8_t header[HeaderSize];
    uint64_t streamSize = streamLength(stream);
    bool ok = platform::seekStream(stream, base, platform::SeekFrom::Start) &&
              platform::readStream(stream, header, sizeof header) == sizeof header &&
              std::memcmp(header, "KVRN", 4) == 0;
    uint32_t directorySize = ok ? wordAt(header + 8, false) : 0;
    // The byte order is inferred from the directory size by taking the smaller reading: 0x54010000
    // swaps to 0x00000154, so the file counts as reversed and its other words are swapped too.
    bool reversed = directorySize >= byteSwap32(directorySize);
    if (reversed) directorySize = byteSwap32(directorySize);
    uint32_t groups = ok ? wordAt(header + 4, reversed) : 0;
    // The directory must lie inside the file, and every group head inside the directory.
    ok = ok && uint64_t{base} + HeaderSize + directorySize <= streamSize &&
         uint64_t{groups} * FileGroupHead <= directorySize && directorySize <= ResourceOffsetMask;
    // At least one byte is requested, so an empty directory still gets a block and null means only
    // failure.
    uint8_t* dir = ok ? static_cast<uint8_t*>(allocPointer(directorySize ? directorySize : 1)) : nullptr;
    ok = dir && platform::readStream(stream, dir, directorySize) == directorySize;
    DirectoryShape shape;
    ok = ok && measureDirectory(dir, directorySize, groups, reversed, &shape);
    Handle directory = nullptr;
    if (ok) {
        uint32_t memorySize = groups * sizeof(ResourceGroup) + shape.entries * sizeof(ResourceEntry) +
                              (directorySize - shape.namesStart);
        directory = allocHandle(memorySize ? memorySize : 1, handleTag(DirectoryTag));
        // The directory stays locked while it is filled through a raw pointer.
        ok = directory && buildDirectory(dir, directorySize, groups, reversed, base, shape,
                                         static_cast<uint8_t*>(lockHandle(directory)));
        if (directory) unlockHandle(directory);
    }
    if (dir) freePointer(dir);
    if (!ok) {
        if (directory) freeHandle(directory);
        platform::closeStream(stream);
        return 1;
    }
    file->groupCount = groups;
    file->stream = stream;
    file->streamSize = streamSize;
    file->loads = 0;
    file->loadedBytes = 0;
    for (Decompressor& slot : file->decompressors) slot = nullptr;
    file->directory = directory;
    return 0;
}

// Loaded resources are freed before the directory, because their handles are stored in its
// entries. Fields are cleared as they are released, so closing again finds nothing to free.
void closeResourceFile(ResourceFile* file) {
    if (file->stream) platform::closeStream(file->stream);
    file->stream = nullptr;
    if (file->directory) {
        forEachResourceEntry(file, [](ResourceEntry* entry, uint32_t) {
            if (entry->handle) freeHandle(entry->handle);
            entry->handle = nullptr;
        });
        freeHandle(file->directory);
    }
    file->directory = nullptr;
    file->groupCount = 0;
}

// Methods 1 to 3 use slots 0 to 2 and other numbers are ignored. Opening a file clears the slots,
// so register after opening.
void registerDecompressor(ResourceFile* file, uint32_t method, Decompressor decompressor) {
    if (method >= 1 && method <= 3) file->decompressors[method - 1] = decompressor;
}

ResourceEntry* findResourceEntry(ResourceFile* file, uint32_t number) {
    ResourceEntry* found = nullptr;
    walkResourceGroups(file, [&](ResourceGroup* group, ResourceEntry* entries) {
        // A number below first wraps to a huge index, so one comparison tests both ends. With
        // first 100 and count 5, 103 gives index 3 and 99 gives 0xFFFFFFFF.
        uint32_t index = number - group->first;
        if (index < group->count) found = entries + index;
        return found != nullptr;
    });
    // The result points into the movable directory block, so it holds only until the next
    // allocation.
    return found;
}

// The name also lies in the directory block and must be used or copied before anything is
// allocated.
const char* resourceEntryName(ResourceFile* file, const ResourceEntry* entry) {
    return entry && entry->nameOffset ? deref<char>(file->directory) + entry->nameOffset : nullptr;
}

void openGameResources() {
    static bool closeRegistered = false;
    // The flag keeps the exit handler from being added twice when the resources are opened again.
    if (!closeRegistered) {
        closeRegistered = true;
        addExitHandler(closeGameResources);
    }
    // Prefix 9 must be set beforehand, as it supplies the folder.
    openResourceFile(&gameResources, "9:Target.Rez", 0);
}
