/*
 * Turns a code address into a short function name by running addr2line on the program's own
 * executable and trimming what it prints. Answers are kept for the life of the process, and an
 * address that cannot be named is given in hex.
 */
#include "tools/monkey/function_names.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <map>

namespace {

// Cuts "(anonymous namespace)::drawMap(Screen*)" down to "drawMap".
std::string bareName(std::string name) {
    // Parameters go first, since a "::" inside one of their types would otherwise be taken for the
    // end of the namespace.
    if (size_t open = name.rfind('('); open != std::string::npos && open > 0) name.erase(open);
    if (size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

// Every screen lives in the program itself, which is linked statically.
std::string symbolised(uintptr_t address) {
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%jx", static_cast<uintmax_t>(address));
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(address), &info)) return hex;
    char command[128];
    // The load base is subtracted because addr2line expects addresses relative to the file.
    std::snprintf(command, sizeof command, "addr2line -f -C -e /proc/%d/exe 0x%jx 2>/dev/null", static_cast<int>(getpid()),
                  static_cast<uintmax_t>(address - reinterpret_cast<uintptr_t>(info.dli_fbase)));
    std::FILE* pipe = popen(command, "r");
    if (!pipe) return hex;
    char line[1024] = {};
    bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    pclose(pipe);
    std::string name = line;
    if (size_t end = name.find('\n'); end != std::string::npos) name.erase(end);
    name = bareName(name);
    return !read || name.empty() || name == "??" ? hex : name;
}

}  // namespace

std::string functionName(uintptr_t address) {
    // Hex fallbacks are kept too, so an address is looked up once.
    static std::map<uintptr_t, std::string> known;
    auto [at, fresh] = known.emplace(address, std::string());
    if (fresh) at->second = symbolised(address);
    return at->second;
}
