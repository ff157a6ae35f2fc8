// A folder search as the file services of every system hand it out: all matching entries
// read at the start, sorted by name, so that a folder lists alike on every system and file
// system, and handed out one by one.
#pragma once
#include <vector>

#include "platform/platform.h"

namespace platform {

struct FindHandle {
    std::vector<FindData> entries;
    size_t next = 0;
};

// Sorts the entries and stores the first; null (and nothing stored) when there are none.
FindHandle* startFoundEntries(std::vector<FindData> entries, FindData* data);

}  // namespace platform
