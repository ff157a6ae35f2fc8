// File streams over the C library's, as the file services of every system keep them; each
// system opens, seeks and syncs them its own way.
#pragma once
#include <cstdio>

#include "platform/platform.h"

namespace platform {

struct FileStream {
    std::FILE* file;
};

}  // namespace platform
