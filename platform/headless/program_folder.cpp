#include <string>

#include "platform/headless/harness.h"
#ifdef _WIN32
#include "platform/windows/files_shared.h"
#else
#include "platform/headless/file_tree.h"
#endif

namespace headless {

// The machine's own files, with the program taken to live in the folder.
void setProgramFolder(const char* folder) {
#ifdef _WIN32
    platform::windows::setProgramFile(std::string(folder) + "\\Ranzer.exe");
#else
    useFileTree(nullptr, nullptr, (std::string(folder) + "/Ranzer").c_str());
#endif
}

}  // namespace headless
