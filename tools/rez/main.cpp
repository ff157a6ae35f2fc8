// rez: the resource file inspector.
//   rez list FILE
//   rez extract [--raw] FILE NUMBER OUT   the entry's bytes (--raw: as stored, not unpacked)
//   rez png FILE NUMBER OUT.png           an image resource with its palette applied
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "rez.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: rez list FILE\n"
                 "       rez extract [--raw] FILE NUMBER OUT\n"
                 "       rez png FILE NUMBER OUT.png\n");
    return 2;
}

// Base 0 lets the prefix choose the notation: 31, 0x1F and 037 all give 31. Trailing characters
// are refused, and number is written only on success.
bool parseNumber(const std::string& text, uint32_t* number) {
    char* end = nullptr;
    unsigned long value = std::strtoul(text.c_str(), &end, 0);
    if (text.empty() || *end || value > 0xFFFFFFFFul) return false;
    *number = static_cast<uint32_t>(value);
    return true;
}

// Writes whatever loadPacked hands back; whether that is unpacked was settled when openResource
// registered the decompressor or did not.
int extract(ResourceFile* file, uint32_t number, const std::string& out) {
    Handle h = rez::loadPacked(file, number);
    if (!h) {
        std::fprintf(stderr, "rez: resource %u cannot be loaded\n", number);
        return 1;
    }
    std::ofstream stream(out, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(deref(h)), handleSize(h));
    bool written = static_cast<bool>(stream);
    releaseResource(file, number);
    if (!written) std::fprintf(stderr, "rez: cannot write %s\n", out.c_str());
    return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    std::string command = args[0];
    // The option counts only directly after the command. Removing it leaves the same positions in
    // both forms: extract --raw a.rez 12 out becomes extract, a.rez, 12, out.
    bool raw = args.size() > 1 && args[1] == "--raw";
    if (raw) args.erase(args.begin() + 1);
    uint32_t number = 0;
    bool wantsEntry = command == "extract" || command == "png";
    // The size test comes before args[2] is read, and parseNumber fills number as a side effect of
    // passing. Only extract accepts --raw.
    if (!(command == "list" && args.size() == 2 && !raw) &&
        !(wantsEntry && args.size() == 4 && parseNumber(args[2], &number) && (!raw || command == "extract")))
        return usage();
    ResourceFile file{};
    if (!rez::openResource(args[1], raw, &file)) return 1;
    // The status becomes the exit code: 0 for success, 1 when the command failed; bad usage has
    // already left with 2.
    int status = command == "list" ? rez::listResources(&file)
                 : command == "extract" ? extract(&file, number, args[3])
                                        : rez::writeImagePng(&file, number, args[3]);
    closeResourceFile(&file);
    return status;
}
