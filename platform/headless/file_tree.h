// Points the file layer at a throw-away folder tree, so tests see a machine of their own.
#pragma once

namespace headless {

// Z: becomes root; the removable volumes are the folders under root/media/<user>,
// root/run/media/<user> and root/mnt (a folder named Dravik there is a disc labelled
// "Dravik"); programFile, a POSIX path, is the program's own file.
void useFileTree(const char* root, const char* user, const char* programFile);
// Back to the machine's own file system.
void useRealFileSystem();

}  // namespace headless
