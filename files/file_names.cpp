// Extensions of file names.
#include "files/file_names.h"

#include <cstring>

// A name without a dot yields a pointer to its NUL, so the result is an empty string and not null.
const char* fileExtension(const char* name) {
    const char* dot = std::strrchr(name, '.');
    return dot ? dot + 1 : name + std::strlen(name);
}

char* fileExtension(char* name) {
    return const_cast<char*>(fileExtension(static_cast<const char*>(name)));
}

int replaceExtension(char* name, uint32_t bufferSize, const char* extension) {
    char* dot = std::strrchr(name, '.');
    size_t stem = dot ? static_cast<size_t>(dot - name) : std::strlen(name);
    bool hasExtension = extension && *extension;
    size_t extensionLength = hasExtension ? std::strlen(extension) : 0;
    bool addDot = hasExtension && extension[0] != '.';
    // Checked before the first write, so a refusal leaves the name intact. "song.wav" with "mp3"
    // needs 4 + 1 + 3 + 1 = 9 bytes.
    if (stem + addDot + extensionLength + 1 > bufferSize) return -1;
    name[stem] = 0;
    if (!hasExtension) return 0;
    if (addDot) name[stem++] = '.';
    // The extra byte copies the extension's NUL, which ends the new name.
    std::memcpy(name + stem, extension, extensionLength + 1);
    return 0;
}
