// File streams over the C library's, opened on mapped paths.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/portable/c_streams.h"
#include "platform/posix/files_full_path.h"

namespace platform {

namespace {

// The C library's modes; a 't' (text) is the platform's default and is dropped.
bool posixMode(const char* mode, char* out, size_t outSize) {
    if (!mode || !std::strchr("rwa", mode[0])) return false;
    size_t n = 0;
    for (const char* c = mode; *c; ++c) {
        if (*c == 't') continue;
        if (!std::strchr("rwab+", *c) || n + 1 >= outSize) return false;
        out[n++] = *c;
    }
    out[n] = 0;
    return true;
}

}  // namespace

FileStream* openStream(const char* path, const char* mode) {
    char posix_mode[8];
    std::string posix;
    if (!posixMode(mode, posix_mode, sizeof posix_mode) || !drives::posixPathOf(path, posix)) return nullptr;
    std::FILE* file = std::fopen(posix.c_str(), posix_mode);
    if (!file) return nullptr;
    // A folder opens on POSIX systems but is no file stream.
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    return new FileStream{file};
}

bool seekStream(FileStream* stream, int64_t offset, SeekFrom from) {
    if (!stream) return false;
    int whence = from == SeekFrom::Start ? SEEK_SET : from == SeekFrom::Current ? SEEK_CUR : SEEK_END;
    return fseeko(stream->file, static_cast<off_t>(offset), whence) == 0;
}

int64_t tellStream(FileStream* stream) { return stream ? static_cast<int64_t>(ftello(stream->file)) : -1; }

bool syncStream(FileStream* stream) {
    return stream && std::fflush(stream->file) == 0 && fsync(fileno(stream->file)) == 0;
}

}  // namespace platform
