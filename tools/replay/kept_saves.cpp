#include "tools/replay/kept_saves.h"

#include <cstdio>
#include <filesystem>

namespace {
std::string keptIn;
}  // namespace

void keepSavedConfigsIn(const std::string& folder) { keptIn = folder; }

#ifndef _WIN32
namespace {

unsigned keptCount = 0;

void keep(const char* saved) {
    namespace fs = std::filesystem;
    if (keptIn.empty() || fs::path(saved).filename() != "Target.Cfg") return;
    char name[32];
    std::snprintf(name, sizeof name, "save-%04u.cfg", ++keptCount);
    std::error_code ignored;
    fs::copy_file(saved, fs::path(keptIn) / name, fs::copy_options::overwrite_existing, ignored);
}

}  // namespace

// The program is linked with rename wrapped (see CMakeLists.txt).
extern "C" int __real_rename(const char* from, const char* to);
extern "C" int __wrap_rename(const char* from, const char* to) {
    int result = __real_rename(from, to);
    if (result == 0) keep(to);
    return result;
}
#endif
