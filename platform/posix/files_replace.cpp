// Replacing and deleting files.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/posix/files_full_path.h"

namespace platform {

bool replaceFile(const char* from, const char* to) {
    std::string source, target;
    if (!drives::posixPathOf(from, source) || !drives::posixPathOf(to, target)) return false;
    if (std::rename(source.c_str(), target.c_str()) != 0) return false;
    // The rename itself lives in the folder: make it durable too.
    std::string folder = target.substr(0, target.find_last_of('/') + 1);
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return true;
}

bool deleteFile(const char* path) {
    std::string posix;
    return drives::posixPathOf(path, posix) && std::remove(posix.c_str()) == 0;
}

}  // namespace platform
