// Full path names and the standard folders in Windows form.
#include "platform/posix/files_full_path.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/posix/files_drives.h"

namespace platform {

namespace drives {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool currentFolderWindows(std::string& folder) {
    std::vector<char> buffer(4096);
    // getcwd reports ERANGE when the path does not fit, so the buffer doubles until it does; on
    // another error, such as a deleted folder, growing would not help.
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return false;
        buffer.resize(buffer.size() * 2);
    }
    return toWindows(buffer.data(), folder);
}

// Joins the components of tail onto head ("X:\" or "\\"), resolving '.' and '..'; '..'
// never climbs above head.
std::string joinComponents(const std::string& head, const std::string& tail) {
    std::vector<std::string> components = pathComponents(tail, 0);
    std::string result = head;
    for (size_t c = 0; c < components.size(); ++c) {
        if (c) result += '\\';
        result += components[c];
    }
    // pathComponents loses a separator at the end, so it is put back: "D:\data\" keeps its ending,
    // and findFirstFile then sees an empty mask. A bare head such as "D:\" already ends in one.
    if (!components.empty() && !tail.empty() && isSeparator(tail.back())) result += '\\';
    return result;
}

}  // namespace

// Tells three forms apart: a drive letter, two leading separators (a network path), and the rest,
// which needs the current folder and so can fail even for a well-formed path.
bool absolutePath(const char* path, std::string& absolute) {
    if (!path || !*path) return false;
    if (std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') {
        // A drive without a folder after it ("D:data") counts from the drive's root.
        char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
        absolute = joinComponents(std::string(1, letter) + ":\\", path + 2);
        return true;
    }
    if (isSeparator(path[0]) && isSeparator(path[1])) {
        absolute = joinComponents("\\\\", path + 2);
        return true;
    }
    std::string current;
    if (!currentFolderWindows(current)) return false;
    if (isSeparator(path[0])) {
        // A path from the root takes only the drive, "X:\", from the current folder: in "Z:\a",
        // "\b" gives "Z:\b".
        absolute = joinComponents(current.substr(0, 3), path);
    } else {
        // The current folder goes into the tail, not the head, so that '..' can climb through it:
        // in "Z:\home\x", "..\y" gives "Z:\home\y".
        absolute = joinComponents(current.substr(0, 3), current.substr(3) + "\\" + path);
    }
    return true;
}

bool posixPathOf(const char* path, std::string& posixPath) {
    std::string absolute;
    return absolutePath(path, absolute) && toPosix(absolute, posixPath);
}

size_t copyText(const std::string& text, char* buffer, size_t bufferSize) {
    // The NUL needs a place too: 7 characters take a bufferSize of 8. Empty text also gives 0,
    // which is how a drive without a label comes out of volumeLabel.
    if (!buffer || text.empty() || text.size() + 1 > bufferSize) return 0;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return text.size();
}

}  // namespace drives

size_t fullPathName(const char* path, char* buffer, size_t bufferSize) {
    std::string absolute;
    if (!drives::absolutePath(path, absolute)) return 0;
    return drives::copyText(absolute, buffer, bufferSize);
}

size_t programPath(char* buffer, size_t bufferSize) {
    std::string path;
    // programFile is empty when the program's link cannot be read; toWindows refuses an empty
    // path, so that ends here as 0 too.
    if (!drives::toWindows(drives::programFile(), path)) return 0;
    return drives::copyText(path, buffer, bufferSize);
}

size_t currentFolder(char* buffer, size_t bufferSize) {
    std::string folder;
    if (!drives::currentFolderWindows(folder)) return 0;
    return drives::copyText(folder, buffer, bufferSize);
}

size_t systemFolder(char* buffer, size_t bufferSize) {
    return drives::copyText("Z:\\usr\\lib", buffer, bufferSize);
}

size_t windowsFolder(char* buffer, size_t bufferSize) {
    return drives::copyText("Z:\\etc", buffer, bufferSize);
}

size_t volumeLabel(const char* root, char* buffer, size_t bufferSize) {
    // root[0] is tested before root[1], so an empty string is not read past its NUL. What follows
    // the colon is ignored.
    if (!root || !root[0] || root[1] != ':') return 0;
    return drives::copyText(drives::label(root[0]), buffer, bufferSize);
}

}  // namespace platform
