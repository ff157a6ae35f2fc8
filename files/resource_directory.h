// Walking the in-memory directory of a resource file: per group its head and entries,
// then the name area. The walks read through the directory handle once, so the visitors
// must not allocate (an allocation may move the directory).
#pragma once
#include <cstdint>

#include "files/resource_file.h"

// Calls visit(group, entries) for each group in order until it returns true.
template <typename Visit>
void walkResourceGroups(ResourceFile* file, Visit visit) {
    uint8_t* at = deref(file->directory);
    if (!at) return;
    for (uint32_t g = 0; g < file->groupCount; ++g) {
        auto* group = reinterpret_cast<ResourceGroup*>(at);
        auto* entries = reinterpret_cast<ResourceEntry*>(at + sizeof(ResourceGroup));
        if (visit(group, entries)) return;
        at += sizeof(ResourceGroup) + group->count * sizeof(ResourceEntry);
    }
}

// Calls visit(entry, resource number) for every entry of every group.
template <typename Visit>
void forEachResourceEntry(ResourceFile* file, Visit visit) {
    walkResourceGroups(file, [&](ResourceGroup* group, ResourceEntry* entries) {
        for (uint32_t i = 0; i < group->count; ++i) visit(entries + i, group->first + i);
        return false;
    });
}

// Offset of the name area in the in-memory directory (the end of the last group).
inline uint32_t resourceNamesOffset(ResourceFile* file) {
    uint32_t offset = 0;
    walkResourceGroups(file, [&](ResourceGroup* group, ResourceEntry*) {
        offset += sizeof(ResourceGroup) + group->count * sizeof(ResourceEntry);
        return false;
    });
    return offset;
}
