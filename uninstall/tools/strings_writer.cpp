// uninstall-strings <text file> <strings.dat>: scrambles a plain strings file with the
// uninstaller's key table.
#include "string_key.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: uninstall-strings <text file> <strings.dat>\n");
        return 2;
    }
    // Binary mode on both files keeps each byte at its position; translated line ends would shift
    // the bytes against the key table.
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "uninstall-strings: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // XOR undoes itself, so running the tool on a scrambled file gives the plain text back.
    ScrambleStrings(bytes.data(), bytes.size());
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Also catches an output file that could not be opened.
    if (!out.flush()) {
        std::fprintf(stderr, "uninstall-strings: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
