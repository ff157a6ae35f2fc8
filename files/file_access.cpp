// Opening, testing and loading files named in the program's path syntax.
#include "files/file_access.h"

#include "core/errors.h"
#include "core/memory.h"
#include "files/path_conversion.h"

namespace {

// Opens a file to be loaded whole and tells its length; reports and gives null when it is
// missing or empty.
FileStream* openForLoading(const char* path, uint32_t* length) {
    // Every failure path after this point closes the stream; only on success does the caller
    // receive an open one, positioned where it was opened.
    FileStream* stream = openFile(path, "rb");
    if (!stream) {
        reportError("File %s was not found\n", path ? path : "");
        return nullptr;
    }
    *length = fileLength(stream);
    // Zero also stands for a length fileLength could not tell, so a file of 4 GB or more is
    // refused here too.
    if (*length == 0) {
        platform::closeStream(stream);
        reportError("Empty file\n");
        return nullptr;
    }
    return stream;
}

// Takes over the stream: it is closed whether or not the read succeeds, so callers must not use it
// afterwards. A short read counts as failure.
bool readWhole(FileStream* stream, void* block, uint32_t length) {
    bool whole = platform::readStream(stream, block, length) == length;
    platform::closeStream(stream);
    if (!whole) reportError("Error in loading file\n");
    return whole;
}

}  // namespace

// The native path lives only for the open call. A path that cannot be converted gives null before
// the platform is asked.
FileStream* openFile(const char* path, const char* mode) {
    char* native = nativePath(path);
    if (!native) return nullptr;
    FileStream* stream = platform::openStream(native, mode);
    freePointer(native);
    return stream;
}

void* loadFile(const char* path, uint32_t* size) { return loadFileUpTo(path, UINT32_MAX, size); }

// Size is zeroed first and set only after a complete read, so every failure leaves it 0. The limit
// is checked before allocating: with limit 100, a file of 100 bytes loads and one of 101 is
// refused.
void* loadFileUpTo(const char* path, uint32_t limit, uint32_t* size) {
    if (size) *size = 0;
    uint32_t length;
    FileStream* stream = openForLoading(path, &length);
    if (!stream) return nullptr;
    if (length > limit) {
        platform::closeStream(stream);
        reportError("File %s is larger than %u bytes\n", path, limit);
        return nullptr;
    }
    void* block = allocPointer(length);
    if (!block) {
        platform::closeStream(stream);
        return nullptr;
    }
    if (!readWhole(stream, block, length)) {
        freePointer(block);
        return nullptr;
    }
    if (size) *size = length;
    return block;
}

Handle loadFileHandle(const char* path) {
    uint32_t length;
    FileStream* stream = openForLoading(path, &length);
    if (!stream) return nullptr;
    Handle block = allocHandle(length, 0);
    if (!block) {
        platform::closeStream(stream);
        return nullptr;
    }
    // The lock keeps the block in place while the platform writes through a raw pointer; it is
    // released before the block is freed or returned.
    bool whole = readWhole(stream, lockHandle(block), length);
    unlockHandle(block);
    if (!whole) {
        freeHandle(block);
        return nullptr;
    }
    return block;
}

uint32_t fileSize(const char* path) {
    FileStream* stream = openFile(path, "rb");
    if (!stream) return 0;
    uint32_t length = fileLength(stream);
    platform::closeStream(stream);
    return length;
}

int fileExists(const char* path) {
    char* native = nativePath(path);
    if (!native) return 0;
    // A folder of that name does not count as an existing file.
    int exists = platform::fileKind(native) == platform::FileKind::File;
    freePointer(native);
    return exists;
}

// Measures by seeking to the end, then returns to the saved position, so a partly read stream can
// go on being read.
uint32_t fileLength(FileStream* stream) {
    int64_t position = platform::tellStream(stream);
    if (position < 0 || !platform::seekStream(stream, 0, platform::SeekFrom::End)) return 0;
    int64_t end = platform::tellStream(stream);
    platform::seekStream(stream, position, platform::SeekFrom::Start);
    // A length that does not fit in 32 bits cannot be told.
    return end > 0 && end <= 0xFFFFFFFF ? static_cast<uint32_t>(end) : 0;
}

// The bytes are taken in the machine's own order. A read that delivers nothing gives 0, which
// looks the same as a stored 0.
uint32_t readFileWord(FileStream* stream) {
    uint32_t word = 0;
    platform::readStream(stream, &word, sizeof word);
    return word;
}
