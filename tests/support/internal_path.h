// A POSIX path in the program's own path syntax: device Z (number 25) is the root, and
// folders are separated by colons.
#pragma once
#include <string>

inline std::string internalPathOf(const std::string& posix) {
    std::string p = ".D25";
    for (char c : posix) p += c == '/' ? ':' : c;
    return p;
}
