// Full path names, the program's path and the standard folders, as Windows gives them.
#include <cstring>

#include "platform/windows/files_shared.h"
#include "platform/windows/windows_api.h"

namespace platform {

namespace windows {

namespace {

// The string is built on the first call, so setProgramFile also works from another file's static
// initialisation. Empty means that no override is set.
std::string& programFileOverride() {
    static std::string path;
    return path;
}

// A query that fills a buffer of MAX_PATH and returns the length, as most of them do.
template <typename Query>
size_t queryText(Query query, char* buffer, size_t bufferSize) {
    char text[MAX_PATH + 1];
    const DWORD length = query(text, MAX_PATH + 1);
    // Zero is a failure. When the text does not fit, these calls return at least MAX_PATH + 1: the
    // size they need, or for GetModuleFileNameA the size it cut the path to. One comparison turns
    // away both, so a shortened path is never handed out.
    if (length == 0 || length > MAX_PATH) return 0;
    return copyText(text, length, buffer, bufferSize);
}

}  // namespace

void setProgramFile(const std::string& path) { programFileOverride() = path; }

size_t copyText(const char* text, size_t length, char* buffer, size_t bufferSize) {
    // The NUL needs room too: "C:\" has length 3 and needs a bufferSize of 4. Empty text returns 0
    // like a failure and leaves the buffer as it was.
    if (!buffer || length == 0 || length + 1 > bufferSize) return 0;
    std::memcpy(buffer, text, length);
    buffer[length] = 0;
    return length;
}

}  // namespace windows

size_t fullPathName(const char* path, char* buffer, size_t bufferSize) {
    if (!path || !*path) return 0;
    return windows::queryText([path](char* text, DWORD size) { return GetFullPathNameA(path, size, text, nullptr); }, buffer,
                              bufferSize);
}

size_t programPath(char* buffer, size_t bufferSize) {
    const std::string& named = windows::programFileOverride();
    if (!named.empty()) return windows::copyText(named.c_str(), named.size(), buffer, bufferSize);
    return windows::queryText([](char* text, DWORD size) { return GetModuleFileNameA(nullptr, text, size); }, buffer,
                              bufferSize);
}

size_t currentFolder(char* buffer, size_t bufferSize) {
    return windows::queryText([](char* text, DWORD size) { return GetCurrentDirectoryA(size, text); }, buffer, bufferSize);
}

size_t systemFolder(char* buffer, size_t bufferSize) {
    return windows::queryText([](char* text, DWORD size) { return GetSystemDirectoryA(text, size); }, buffer, bufferSize);
}

size_t windowsFolder(char* buffer, size_t bufferSize) {
    return windows::queryText([](char* text, DWORD size) { return GetWindowsDirectoryA(text, size); }, buffer, bufferSize);
}

size_t volumeLabel(const char* root, char* buffer, size_t bufferSize) {
    // Takes drive roots only, so a network root returns 0. GetVolumeInformationA expects the
    // trailing backslash, as in "D:\", which the caller has to supply.
    if (!root || !root[0] || root[1] != ':') return 0;
    // An empty disc drive answers quietly instead of asking for a disc.
    DWORD previous = 0;
    // The mode belongs to the calling thread alone. The old one is kept in previous and put back
    // before the result is looked at, so it returns on failure as well.
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previous);
    char label[MAX_PATH + 1] = {};
    const BOOL known = GetVolumeInformationA(root, label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0);
    SetThreadErrorMode(previous, nullptr);
    return known ? windows::copyText(label, std::strlen(label), buffer, bufferSize) : 0;
}

FileKind fileKind(const char* path) {
    // A null or empty path takes the same way as a failed query, and a failure for any reason,
    // such as denied access, counts as Missing.
    const DWORD attributes = path && *path ? GetFileAttributesA(path) : INVALID_FILE_ATTRIBUTES;
    if (attributes == INVALID_FILE_ATTRIBUTES) return FileKind::Missing;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? FileKind::Folder : FileKind::File;
}

}  // namespace platform
