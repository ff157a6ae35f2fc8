// Finding resources by name, and adding named entries for loose files.
#include <cstring>

#include "files/letter_case.h"
#include "files/resource_directory.h"
#include "files/resource_file.h"

namespace {

// The first directory of a file object that has no group yet: one group {1, 1} whose
// one entry carries the name.
int32_t startDirectory(ResourceFile* file, const char* name, uint32_t nameSize) {
    const uint32_t nameOffset = sizeof(ResourceGroup) + sizeof(ResourceEntry);
    Handle directory = allocHandle(nameOffset + nameSize, handleTag(DirectoryTag));
    if (!directory) return -1;
    uint8_t* at = deref(directory);
    ResourceGroup group{1, 1};
    ResourceEntry entry{nullptr, 0, 0, 0, nameOffset};
    std::memcpy(at, &group, sizeof group);
    std::memcpy(at + sizeof group, &entry, sizeof entry);
    std::memcpy(at + nameOffset, name, nameSize);
    if (file->directory) freeHandle(file->directory);
    file->directory = directory;
    file->groupCount = 1;
    return 1;
}

}  // namespace

int32_t findResourceByName(ResourceFile* file, const char* name) {
    if (!name) return -1;
    // "9:Shot.Aif" also finds an entry named "Shot.Aif".
    const char* second = nullptr;
    if (name[0] >= '0' && name[0] <= '9') {
        if (const char* colon = std::strchr(name, ':')) second = colon + 1;
    }
    int32_t found = -1;
    const char* names = deref<char>(file->directory);
    walkResourceGroups(file, [&](ResourceGroup* group, ResourceEntry* entries) {
        for (uint32_t i = 0; i < group->count && found < 0; ++i) {
            if (!entries[i].nameOffset) continue;
            const char* entryName = names + entries[i].nameOffset;
            if (sameIgnoringCase(entryName, name) || (second && sameIgnoringCase(entryName, second)))
                found = static_cast<int32_t>(group->first + i);
        }
        return found >= 0;
    });
    return found;
}

int32_t addNamedResource(ResourceFile* file, const char* name) {
    if (!name) return -1;
    int32_t existing = findResourceByName(file, name);
    if (existing >= 0) return existing;
    uint32_t nameSize = static_cast<uint32_t>(std::strlen(name)) + 1;
    if (file->groupCount == 0) return startDirectory(file, name, nameSize);

    // The new entry goes after the last group's last entry; the name area moves up by one
    // entry and the new name goes at its end.
    uint32_t oldSize = handleSize(file->directory);
    uint32_t namesAt = resourceNamesOffset(file);
    Handle grown = allocHandle(oldSize + sizeof(ResourceEntry) + nameSize, handleTag(DirectoryTag));
    if (!grown) return -1;
    uint8_t* from = deref(file->directory);
    uint8_t* to = deref(grown);
    std::memcpy(to, from, namesAt);
    std::memcpy(to + namesAt + sizeof(ResourceEntry), from + namesAt, oldSize - namesAt);
    freeHandle(file->directory);
    file->directory = grown;

    ResourceGroup* last = nullptr;
    walkResourceGroups(file, [&](ResourceGroup* group, ResourceEntry* entries) {
        for (uint32_t i = 0; i < group->count; ++i) {
            if (entries[i].nameOffset) entries[i].nameOffset += sizeof(ResourceEntry);
        }
        last = group;
        return false;
    });
    ResourceEntry entry{nullptr, 0, 0, 0, oldSize + static_cast<uint32_t>(sizeof(ResourceEntry))};
    std::memcpy(to + namesAt, &entry, sizeof entry);
    std::memcpy(to + oldSize + sizeof(ResourceEntry), name, nameSize);
    return static_cast<int32_t>(last->first + last->count++);
}
