/*
 * Hands out a list, sorted by the byte values of its names, one entry per call; the caller holds
 * the handle until findClose deletes it.
 */
#include "platform/portable/found_entries.h"

#include <algorithm>
#include <cstring>

namespace platform {

FindHandle* startFoundEntries(std::vector<FindData> entries, FindData* data) {
    if (entries.empty()) return nullptr;
    std::sort(entries.begin(), entries.end(), [](const FindData& a, const FindData& b) { return std::strcmp(a.name, b.name) < 0; });
    // next starts at 1 because entry 0 is stored right here.
    auto* search = new FindHandle{std::move(entries), 1};
    *data = search->entries[0];
    return search;
}

bool findNextFile(FindHandle* search, FindData* data) {
    if (!search || !data || search->next >= search->entries.size()) return false;
    *data = search->entries[search->next++];
    return true;
}

void findClose(FindHandle* search) { delete search; }

}  // namespace platform
