// A scratch folder for fuzz targets that hand the engine a file: made once per process with
// the drive map rooted at it (so nothing outside it is found), and removed at exit together
// with the one file the target writes there.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/headless/file_tree.h"

namespace fuzz_scratch {

inline std::string folder, file;

inline void remove() {
    std::remove((folder + "/" + file).c_str());
    rmdir(folder.c_str());
}

// The folder; name is the file the target writes in it.
inline const std::string& scratchFolder(const char* name) {
    if (!folder.empty()) return folder;
    char pattern[] = "/tmp/ranzer-fuzz-XXXXXX";
    folder = mkdtemp(pattern);
    file = name;
    std::atexit(remove);
    headless::useFileTree(folder.c_str(), "fuzz", (folder + "/Ranzer").c_str());
    return folder;
}

}  // namespace fuzz_scratch
