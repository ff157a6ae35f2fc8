#include <string>

#include "platform/headless/file_tree.h"
#include "platform/headless/harness.h"

namespace headless {

// The machine's own files, with the program taken to live in the folder.
void setProgramFolder(const char* folder) {
    useFileTree(nullptr, nullptr, (std::string(folder) + "/Ranzer").c_str());
}

}  // namespace headless
