// File streams over the C library's, and replacing and deleting files.
#include <io.h>

#include <cstdio>
#include <cstring>

#include "platform/portable/c_streams.h"
#include "platform/windows/windows_api.h"

namespace platform {

namespace {

bool validMode(const char* mode) {
    if (!mode || !std::strchr("rwa", mode[0])) return false;
    // Keeps out further letters and options of the C library, such as "ccs=", while "rb+" passes.
    for (const char* c = mode; *c; ++c)
        if (!std::strchr("rwabt+", *c)) return false;
    return std::strlen(mode) < 8;
}

}  // namespace

FileStream* openStream(const char* path, const char* mode) {
    if (!path || !*path || !validMode(mode)) return nullptr;
    std::FILE* file = std::fopen(path, mode);
    return file ? new FileStream{file} : nullptr;
}

bool seekStream(FileStream* stream, int64_t offset, SeekFrom from) {
    if (!stream) return false;
    int whence = from == SeekFrom::Start ? SEEK_SET : from == SeekFrom::Current ? SEEK_CUR : SEEK_END;
    // The 64-bit call is needed because long has 32 bits on Windows, which would limit offsets to
    // 2 GB.
    return _fseeki64(stream->file, offset, whence) == 0;
}

int64_t tellStream(FileStream* stream) { return stream ? _ftelli64(stream->file) : -1; }

bool syncStream(FileStream* stream) {
    // The order matters: fflush hands the C library's buffer to the system, and only then can
    // _commit write it to the disk.
    return stream && std::fflush(stream->file) == 0 && _commit(_fileno(stream->file)) == 0;
}

bool replaceFile(const char* from, const char* to) {
    // Copying is not allowed as a fallback, so both paths must lie on the same volume.
    return from && to && MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool deleteFile(const char* path) { return path && DeleteFileA(path); }

}  // namespace platform
