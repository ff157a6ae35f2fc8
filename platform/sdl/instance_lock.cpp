// The single-instance lock of the real game.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/platform.h"

namespace platform {

namespace {
int lockFd = -1;
}

// An advisory lock on a file in the runtime folder: the kernel drops it when the process
// ends, however it ends.
bool acquireInstanceLock(const char* name) {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    std::string path = dir && *dir ? dir : "/tmp";
    path += '/';
    for (const char* c = name; *c; ++c) path += (*c == ' ' || *c == '/') ? '_' : *c;
    path += "-" + std::to_string(getuid()) + ".lock";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    lockFd = fd;
    return true;
}

void releaseInstanceLock() {
    if (lockFd >= 0) {
        close(lockFd);
        lockFd = -1;
    }
}

}  // namespace platform
