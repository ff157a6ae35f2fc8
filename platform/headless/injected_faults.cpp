// Faults of the machine beneath the game, injected where the game meets the system: the C
// library's file calls, and the mixer's new sound buffers. Headless programs are linked
// with these calls wrapped (see platform/CMakeLists.txt); without a fault each passes
// straight through. The Windows build wraps nothing.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/headless/harness.h"
#include "platform/platform.h"

namespace {

// Guards the fault, its path ending and the stream map. It is not recursive, so the wrappers let
// go of it before they call the real function or the rename listener.
std::mutex faultLock;
headless::FileFault fileFault = headless::FileFault::None;
std::string faultyEnding;
std::atomic<bool> buffersRefused{false};
headless::RenameListener renameListener = nullptr;
#ifndef _WIN32
// The path each open stream was opened with, and whether it writes.
struct OpenStream {
    std::string path;
    bool writes;
};
// The map is never destroyed, so streams closed while the process exits can still be looked up.
// Callers hold faultLock.
std::map<std::FILE*, OpenStream>& openStreams() {
    static auto& streams = *new std::map<std::FILE*, OpenStream>;
    return streams;
}

// Call with faultLock held. The size test comes first because a path shorter than the ending would
// make the subtraction wrap and compare throw. With the ending "save.dat" (8), "data/save.dat"
// (13) is compared from index 5 and matches; an ending of length zero fits each path.
bool hits(headless::FileFault fault, const std::string& path) {
    return fileFault == fault && path.size() >= faultyEnding.size() &&
           path.compare(path.size() - faultyEnding.size(), faultyEnding.size(), faultyEnding) == 0;
}

// Whether the fault holds for an open stream.
bool streamHit(headless::FileFault fault, std::FILE* file, bool writing) {
    std::lock_guard<std::mutex> lock(faultLock);
    auto at = openStreams().find(file);
    // A stream that was not opened through the wrapped fopen, such as stdout, is not in the map
    // and so does not fail. With writing set, a stream opened for reading alone passes too.
    return at != openStreams().end() && (!writing || at->second.writes) && hits(fault, at->second.path);
}

#endif

}  // namespace

namespace headless {

void injectFileFault(FileFault fault, const char* pathEnding) {
    std::lock_guard<std::mutex> lock(faultLock);
    fileFault = fault;
    faultyEnding = pathEnding ? pathEnding : "";
}

void refuseSoundBuffers(bool refuse) { buffersRefused = refuse; }

void setRenameListener(RenameListener listener) { renameListener = listener; }

}  // namespace headless

#ifndef _WIN32
extern "C" {

// With the linker's wrap option, a call to fopen lands in __wrap_fopen, and __real_fopen names the
// C library's own function; the others pair up the same way.
std::FILE* __real_fopen(const char* path, const char* mode);
int __real_fclose(std::FILE* file);
size_t __real_fread(void* buffer, size_t size, size_t count, std::FILE* file);
size_t __real_fwrite(const void* buffer, size_t size, size_t count, std::FILE* file);
int __real_fflush(std::FILE* file);
int __real_fseeko(std::FILE* file, off_t offset, int whence);
int __real_rename(const char* from, const char* to);
int __real_remove(const char* path);

std::FILE* __wrap_fopen(const char* path, const char* mode) {
    // "r+" counts as writing through its plus sign, while "rb" does not.
    bool writes = std::strpbrk(mode, "wa+") != nullptr;
    {
        std::lock_guard<std::mutex> lock(faultLock);
        if (hits(headless::FileFault::Vanished, path)) {
            errno = ENOENT;
            return nullptr;
        }
        if (writes && hits(headless::FileFault::ReadOnly, path)) {
            errno = EROFS;
            return nullptr;
        }
    }
    std::FILE* file = __real_fopen(path, mode);
    std::lock_guard<std::mutex> lock(faultLock);
    // The path is copied because the caller's string may not outlive the stream.
    if (file) openStreams()[file] = OpenStream{path, writes};
    return file;
}

int __wrap_fclose(std::FILE* file) {
    {
        // The entry goes before the real close: once closed, the same pointer may be handed to
        // another thread's fopen, and erasing later would drop that new entry.
        std::lock_guard<std::mutex> lock(faultLock);
        openStreams().erase(file);
    }
    return __real_fclose(file);
}

size_t __wrap_fread(void* buffer, size_t size, size_t count, std::FILE* file) {
    // This reaches streams opened before the fault was set, so a file can disappear in mid-read.
    if (streamHit(headless::FileFault::Vanished, file, false)) {
        errno = EIO;
        return 0;
    }
    return __real_fread(buffer, size, count, file);
}

int __wrap_fseeko(std::FILE* file, off_t offset, int whence) {
    if (streamHit(headless::FileFault::Vanished, file, false)) {
        errno = EIO;
        return -1;
    }
    return __real_fseeko(file, offset, whence);
}

size_t __wrap_fwrite(const void* buffer, size_t size, size_t count, std::FILE* file) {
    if (streamHit(headless::FileFault::DiskFull, file, true)) {
        errno = ENOSPC;
        return 0;
    }
    return __real_fwrite(buffer, size, count, file);
}

int __wrap_fflush(std::FILE* file) {
    // A null file asks to flush all streams; there is no single path to check, so it goes straight
    // through.
    if (file && streamHit(headless::FileFault::DiskFull, file, true)) {
        errno = ENOSPC;
        return EOF;
    }
    return __real_fflush(file);
}

int __wrap_rename(const char* from, const char* to) {
    {
        std::lock_guard<std::mutex> lock(faultLock);
        // Either end is enough to refuse, since a rename changes both names.
        if (hits(headless::FileFault::ReadOnly, to) || hits(headless::FileFault::ReadOnly, from)) {
            errno = EROFS;
            return -1;
        }
    }
    int renamed = __real_rename(from, to);
    // The listener hears only of renames that succeeded, and may itself set a fault because
    // faultLock is free here.
    if (renamed == 0 && renameListener) renameListener(to);
    return renamed;
}

int __wrap_remove(const char* path) {
    {
        std::lock_guard<std::mutex> lock(faultLock);
        if (hits(headless::FileFault::ReadOnly, path)) {
            errno = EROFS;
            return -1;
        }
    }
    return __real_remove(path);
}

// platform::createSoundBuffer(const WaveFormat&, uint32_t), by its linker name.
platform::SoundBuffer* __real__ZN8platform17createSoundBufferERKNS_10WaveFormatEj(const platform::WaveFormat& format,
                                                                                   uint32_t bytes);
platform::SoundBuffer* __wrap__ZN8platform17createSoundBufferERKNS_10WaveFormatEj(const platform::WaveFormat& format,
                                                                                   uint32_t bytes) {
    if (buffersRefused) return nullptr;
    return __real__ZN8platform17createSoundBufferERKNS_10WaveFormatEj(format, bytes);
}

}  // extern "C"
#endif
