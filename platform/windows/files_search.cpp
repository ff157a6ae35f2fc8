// Folder searches.
#include <cstring>
#include <vector>

#include "platform/portable/found_entries.h"
#include "platform/windows/windows_api.h"

namespace platform {

namespace {

LocalTime localTime(const FILETIME& stamp) {
    FILETIME local;
    SYSTEMTIME parts{};
    // The conversion applies the daylight saving rule in force now, not the one at the time of the
    // stamp. If either step fails, the result is an empty LocalTime.
    if (!FileTimeToLocalFileTime(&stamp, &local) || !FileTimeToSystemTime(&local, &parts)) return LocalTime{};
    return {parts.wYear, parts.wMonth, parts.wDay, parts.wHour, parts.wMinute, parts.wSecond, parts.wMilliseconds};
}

FindData describe(const WIN32_FIND_DATAA& found) {
    FindData data{};
    std::memcpy(data.name, found.cFileName, sizeof data.name);
    // The copy takes as many bytes as data.name has, so that field must not be longer than
    // cFileName; a longer name is cut here.
    data.name[sizeof data.name - 1] = 0;
    data.isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // The high half is widened before the shift: high 1 and low 5 give 4294967301.
    data.size = data.isFolder ? 0 : uint64_t{found.nFileSizeHigh} << 32 | found.nFileSizeLow;
    data.created = localTime(found.ftCreationTime);
    data.modified = localTime(found.ftLastWriteTime);
    return data;
}

}  // namespace

FindHandle* findFirstFile(const char* pattern, FindData* data) {
    if (!pattern || !data) return nullptr;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) return nullptr;
    std::vector<FindData> entries;
    do {
        // FindFirstFileA has already delivered an entry, so it is stored before the next is asked
        // for.
        entries.push_back(describe(found));
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return startFoundEntries(std::move(entries), data);
}

}  // namespace platform
