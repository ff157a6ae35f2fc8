// File kinds and folder searches.
#include <fcntl.h>
#include <sys/stat.h>

#include <cctype>
#include <ctime>
#include <dirent.h>
#include <vector>

#include "platform/platform.h"
#include "platform/posix/files_drives.h"
#include "platform/posix/files_full_path.h"
#include "platform/portable/found_entries.h"

namespace platform {

namespace {

// '*' any run of characters, '?' any one character, letters ignoring case. As on Windows,
// a final ".*" also matches names without an extension, so "*.*" matches everything.
bool matches(const char* mask, const char* name) {
    if (!*mask) return !*name;
    // The star either ends here or takes one character and stays: for "*a" on "ba" it takes 'b',
    // then ends, and 'a' meets 'a'.
    if (*mask == '*') return matches(mask + 1, name) || (*name && matches(mask, name + 1));
    // Must come before the next test, which refuses a name that is used up: in "*.*" on "readme"
    // the star takes all six letters and ".*" is left facing the end.
    if (mask[0] == '.' && mask[1] == '*' && !mask[2] && !*name) return true;
    if (!*name) return false;
    if (*mask != '?' && std::tolower(static_cast<unsigned char>(*mask)) !=
                            std::tolower(static_cast<unsigned char>(*name)))
        return false;
    return matches(mask + 1, name + 1);
}

LocalTime localTime(const statx_timestamp& stamp) {
    time_t seconds = static_cast<time_t>(stamp.tv_sec);
    tm parts{};
    localtime_r(&seconds, &parts);
    // tm counts years from 1900 and months from 0. The last value is milliseconds: 250000000 ns
    // become 250.
    return {static_cast<uint16_t>(parts.tm_year + 1900), static_cast<uint16_t>(parts.tm_mon + 1),
            static_cast<uint16_t>(parts.tm_mday), static_cast<uint16_t>(parts.tm_hour),
            static_cast<uint16_t>(parts.tm_min), static_cast<uint16_t>(parts.tm_sec),
            static_cast<uint16_t>(stamp.tv_nsec / 1000000)};
}

bool describe(const std::string& path, const std::string& name, FindData& data) {
    struct statx info;
    // Without flags statx follows symbolic links, so a link to a folder is described as a folder,
    // and a link to nothing fails.
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0) return false;
    // A name that does not fit with its NUL is refused rather than cut, since a cut name would no
    // longer lead to the file.
    if (name.size() + 1 > sizeof data.name) return false;
    // Cleared before the name goes in, because std::string::copy adds no NUL.
    data = {};
    name.copy(data.name, name.size());
    data.isFolder = S_ISDIR(info.stx_mode);
    data.size = data.isFolder ? 0 : info.stx_size;
    // File systems that keep no creation time give the last write time for it.
    data.created = localTime((info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime);
    data.modified = localTime(info.stx_mtime);
    return true;
}

}  // namespace

FileKind fileKind(const char* path) {
    std::string posix;
    struct stat info;
    // A path that cannot be mapped counts as missing, like one where stat fails.
    if (!drives::posixPathOf(path, posix) || stat(posix.c_str(), &info) != 0) return FileKind::Missing;
    return S_ISDIR(info.st_mode) ? FileKind::Folder : FileKind::File;
}

FindHandle* findFirstFile(const char* pattern, FindData* data) {
    std::string absolute;
    if (!data || !drives::absolutePath(pattern, absolute)) return nullptr;
    // absolutePath puts a backslash into every result, so one is found here: "D:\Music\a*" splits
    // into the folder "D:\Music\" and the mask "a*".
    size_t cut = absolute.find_last_of('\\');
    std::string mask = absolute.substr(cut + 1);
    std::string folder;
    // The mask is empty when the pattern ends in a separator. A network path fails in toPosix,
    // having no colon in second place.
    if (mask.empty() || !drives::toPosix(absolute.substr(0, cut + 1), folder)) return nullptr;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return nullptr;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        // The "." and ".." that readdir gives are kept when the mask matches them, as "*.*" does.
        if (matches(mask.c_str(), entry->d_name)) names.push_back(entry->d_name);
    }
    closedir(dir);
    std::vector<FindData> entries;
    for (const std::string& name : names) {
        FindData entry;
        // An entry that describe refuses, such as one deleted since the folder was read, is left
        // out and the search goes on.
        if (describe(folder + "/" + name, name, entry)) entries.push_back(entry);
    }
    return startFoundEntries(std::move(entries), data);
}

}  // namespace platform
