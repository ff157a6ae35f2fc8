// ranzer-media FILE [OUTPUT]
// Says whether the game takes FILE (a .gif or .bmp custom target picture or mask, with the
// mask and sounds found beside it, a target's .wav sound, or a .flc/.fli movie) and why not; with OUTPUT, writes the picture (a PNG file) or the movie's
// frames (PNG files in the folder OUTPUT) as the game decodes them.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <strings.h>

#include "core/errors.h"
#include "core/memory.h"
#include "tools/media/media_check.h"

namespace {

std::string extensionOf(const std::string& path) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return path.substr(dot + 1);
}

bool is(const std::string& extension, const char* name) { return strcasecmp(extension.c_str(), name) == 0; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: ranzer-media FILE [OUTPUT]\n"
                             "  FILE    a .gif or .bmp target picture or mask (with the mask and sounds the\n"
                             "          game takes along from beside it), a target's .wav sound, or a .flc or\n"
                             "          .fli movie\n"
                             "  OUTPUT  where to write the decoded picture (a PNG file) or the movie's\n"
                             "          frames (a folder, frame-0001.png onwards)\n");
        return 2;
    }
    startMemoryManager();
    setErrorsFatal(0);
    const std::string path = argv[1];
    const std::string output = argc == 3 ? argv[2] : "";
    const std::string extension = extensionOf(path);
    Verdict verdict;
    if (is(extension, "gif") || is(extension, "bmp")) {
        verdict = checkPicture(path, is(extension, "gif"), output);
    } else if (is(extension, "flc") || is(extension, "fli")) {
        verdict = checkMovie(path, output);
    } else if (is(extension, "wav")) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string said = in || !bytes.empty() ? soundVerdict(bytes) : "refused: cannot be read";
        verdict.accepted = said.starts_with("accepted");
        verdict.lines.push_back("as a target's sound: " + said);
    } else {
        std::fprintf(stderr, "%s: the game reads only .gif and .bmp pictures, .wav sounds and .flc movies\n", path.c_str());
        return 2;
    }
    for (const std::string& line : verdict.lines) std::printf("%s\n", line.c_str());
    return verdict.accepted ? 0 : 1;
}
