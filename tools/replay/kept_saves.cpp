/*
 * Copies each Target.Cfg that the rename listener reports, under a running number.
 * keepSavedConfigsIn sets keptIn before it registers keep, which builds its path from it; a copy
 * that fails is passed over.
 */
#include "tools/replay/kept_saves.h"

#include <cstdio>
#include <filesystem>

#include "platform/headless/harness.h"

namespace {

std::string keptIn;
unsigned keptCount = 0;

void keep(const char* saved) {
    namespace fs = std::filesystem;
    if (fs::path(saved).filename() != "Target.Cfg") return;
    char name[32];
    std::snprintf(name, sizeof name, "save-%04u.cfg", ++keptCount);
    std::error_code ignored;
    fs::copy_file(saved, fs::path(keptIn) / name, fs::copy_options::overwrite_existing, ignored);
}

}  // namespace

void keepSavedConfigsIn(const std::string& folder) {
    keptIn = folder;
    headless::setRenameListener(keep);
}
