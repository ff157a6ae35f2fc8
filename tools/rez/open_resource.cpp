/*
 * Sets up the game's memory manager and file layer around one resource file on the host's disk,
 * then loads entries from it. openResource has to succeed first, since loadPacked works on the
 * ResourceFile it fills. The raw choice is made once, at opening, and holds for later loads.
 */
#include <cstdio>
#include <filesystem>

#include "core/errors.h"
#include "core/memory.h"
#include "files/decompression.h"
#include "platform/headless/file_tree.h"
#include "rez.h"

namespace rez {

bool openResource(const std::string& path, bool raw, ResourceFile* file) {
    std::error_code error;
    // Made absolute so that a bare file name still has a parent folder to serve as the file
    // system's root.
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    std::string name = absolute.filename().string();
    if (error || name.empty() || name.find(':') != std::string::npos) {
        std::fprintf(stderr, "rez: cannot name %s in the game's paths\n", path.c_str());
        return false;
    }
    superChunkSize = uint64_t{512} << 20;
    setErrorsFatal(0);
    startMemoryManager();
    // The file's folder is the whole file system the reader sees: drive Z:.
    std::string folder = absolute.parent_path().string();
    headless::useFileTree(folder.c_str(), "", (folder + "/rez").c_str());
    if (openResourceFile(file, (".D25:" + name).c_str(), 0) != 0) {
        std::fprintf(stderr, "rez: %s is no resource file, or its directory is damaged\n", path.c_str());
        return false;
    }
    // Left out for raw, so method 1 entries have no decompressor here.
    if (!raw) registerDecompressor(file, 1, inflateResourceChunk);
    return true;
}

Handle loadPacked(ResourceFile* file, uint32_t number) {
    ResourceEntry* entry = findResourceEntry(file, number);
    if (!entry) return nullptr;
    // Without its name the entry cannot be overridden by a loose file.
    uint32_t name = entry->nameOffset;
    entry->nameOffset = 0;
    Handle h = getResource(file, number);
    // Looks the entry up again instead of trusting the pointer across getResource, and restores
    // the name even when the load failed.
    findResourceEntry(file, number)->nameOffset = name;
    return h;
}

}  // namespace rez
