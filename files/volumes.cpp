// Volume labels of the drives, and the music folders that depend on the disc.
#include "files/volumes.h"

#include <cstring>

#include "core/errors.h"
#include "core/memory.h"
#include "files/letter_case.h"
#include "platform/platform.h"

namespace {

constexpr uint32_t LabelBuffer = 65;  // labels of up to 64 characters
constexpr uint32_t FirstSearchedDrive = 2;  // C: (floppy drives are never touched)
constexpr uint32_t LastDrive = 25;

}  // namespace

char* volumeName(uint32_t drive) {
    if (drive > LastDrive) return nullptr;
    const char root[4] = {static_cast<char>('A' + drive), ':', '\\', 0};
    char label[LabelBuffer];
    uint32_t length = static_cast<uint32_t>(platform::volumeLabel(root, label, sizeof label));
    if (length == 0) return nullptr;
    char* name = static_cast<char*>(allocPointer(length + 3));
    if (!name) return nullptr;
    name[0] = ':';
    std::memcpy(name + 1, label, length);
    name[length + 1] = ':';
    name[length + 2] = 0;
    return name;
}

int32_t findVolume(const char* name) {
    if (!name) return -1;
    int wasFatal = setErrorsFatal(0);
    int32_t found = -1;
    for (uint32_t drive = FirstSearchedDrive; drive <= LastDrive && found < 0; ++drive) {
        char* label = volumeName(drive);
        if (label && sameIgnoringCase(label, name)) found = static_cast<int32_t>(drive);
        if (label) freePointer(label);
    }
    setErrorsFatal(wasFatal);
    return found;
}
