// The prefixes set at start-up: the current folder, the program's folder, the system
// folders and the music folders.
#include <cstring>

#include "core/errors.h"
#include "core/memory.h"
#include "files/path_conversion.h"
#include "files/prefixes.h"
#include "files/volumes.h"
#include "platform/platform.h"

namespace {

constexpr uint32_t FolderBuffer = 260;

using FolderQuery = size_t (*)(char* buffer, size_t bufferSize);

// Sets the prefix to the internal form of a platform folder; false when it is unknown.
bool setPrefixToFolder(uint32_t number, FolderQuery query) {
    char folder[FolderBuffer];
    if (query(folder, sizeof folder) == 0) return false;
    char* path = internalPath(folder);
    if (!path) return false;
    setPrefix(number, path);
    freePointer(path);
    return true;
}

}  // namespace

void initStandardPrefixes() {
    char* current = internalPath("");
    if (current) {
        setPrefix(8, current);
        freePointer(current);
    }
    if (setPrefixToFolder(9, platform::programPath)) prefixToParent(9);
    if (setPrefixToFolder(34, platform::systemFolder)) {
        // The device is the system folder's text up to its first ':'.
        char* system = getPrefix(34);
        if (system) {
            if (char* colon = std::strchr(system, ':')) *colon = 0;
            setPrefix(32, system);
            freePointer(system);
        }
    }
    setPrefixToFolder(33, platform::windowsFolder);
}

void initMusicPrefixes() {
    setPrefix(20, "9:Music");
    setPrefix(21, "9:Music");
    int32_t disc = findVolume(":Dravik:");
    if (disc < 0) return;
    char device[16] = ".D";
    char* end = formatDecimal(static_cast<uint32_t>(disc), device + 2, 0);
    std::memcpy(end, ":Music", 7);
    setPrefix(21, device);
}
