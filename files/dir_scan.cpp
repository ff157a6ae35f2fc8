// Folder scans: the entries of a folder one by one, without "." and "..".
#include "files/dir_scan.h"

#include <cstring>

#include "core/memory.h"
#include "files/path_builder.h"
#include "files/path_conversion.h"

namespace {

DateTime dateTime(const platform::LocalTime& t) {
    return {t.year, t.milliseconds, static_cast<uint8_t>(t.month), static_cast<uint8_t>(t.day),
            static_cast<uint8_t>(t.hour), static_cast<uint8_t>(t.minute), static_cast<uint8_t>(t.second)};
}

// Matches exactly "." and "..", so names such as ".cfg" or "..." stay in the scan.
bool isDotName(const char* name) { return name[0] == '.' && (!name[1] || (name[1] == '.' && !name[2])); }

}  // namespace

// Returns 0 when the scan is open and 1 on failure. The state is cleared first, so after a failure
// nextDirEntry reports the end and closeDirScan has nothing to close.
int openDirScan(DirScan* scan, const char* folder) {
    scan->state = 0;
    scan->search = nullptr;
    char* native = nativePath(folder);
    if (!native) return 1;
    char* pattern = static_cast<char*>(allocPointer(PlatformPathBuffer));
    if (!pattern) {
        freePointer(native);
        return 1;
    }
    PathBuilder out{pattern, PlatformPathBuffer};
    pattern[0] = 0;
    out.add(native);
    if (out.last() != '\\') out.add('\\');
    out.add("*.*");
    freePointer(native);
    // A pattern that did not fit is not searched for; search stays null and the open fails.
    if (!out.overflow) scan->search = platform::findFirstFile(pattern, &scan->findData);
    freePointer(pattern);
    if (!scan->search) return 1;
    scan->state = 1;
    return 0;
}

int nextDirEntry(DirScan* scan) {
    for (;;) {
        if (scan->state == 0) return 1;
        // findFirstFile has already filled findData, so in state 1 that entry is used before
        // findNextFile is asked. At the end the state stays 2, so the search still has to be
        // closed.
        if (scan->state == 2 && !platform::findNextFile(scan->search, &scan->findData)) return 1;
        scan->state = 2;
        const platform::FindData& found = scan->findData;
        size_t length = strnlen(found.name, sizeof scan->name - 1);
        std::memcpy(scan->name, found.name, length);
        scan->name[length] = 0;
        // The loop starts over in state 2 and fetches the following entry.
        if (found.isFolder && isDotName(scan->name)) continue;
        scan->isFolder = found.isFolder ? 1 : 0;
        scan->created = dateTime(found.created);
        scan->modified = dateTime(found.modified);
        scan->size = found.size >> 32 ? 0xFFFFFFFF : static_cast<uint32_t>(found.size);
        return 0;
    }
}

void closeDirScan(DirScan* scan) {
    // The state is reset below, so a second call does not close the search twice.
    if (scan->state != 0) platform::findClose(scan->search);
    scan->search = nullptr;
    scan->state = 0;
}
