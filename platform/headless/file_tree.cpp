/*
 * Turns both calls into one rootAt on the drive layer, replacing null paths by empty strings
 * first.
 */
#include "platform/headless/file_tree.h"

#include "platform/posix/files_drives.h"

namespace headless {

void useFileTree(const char* root, const char* user, const char* programFile) {
    platform::drives::rootAt(root ? root : "", user ? user : "", programFile ? programFile : "");
}

void useRealFileSystem() { platform::drives::rootAt("", "", ""); }

}  // namespace headless
