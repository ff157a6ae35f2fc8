// Comparing names ignoring the case of the letters A to Z, as paths, resource names and
// config keys are compared.
#pragma once
#include <cstddef>

inline char lowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

inline bool sameStartIgnoringCase(const char* text, const char* name, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if (lowerLetter(text[i]) != lowerLetter(name[i])) return false;
    }
    return true;
}

inline bool sameIgnoringCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (lowerLetter(*a) != lowerLetter(*b)) return false;
        if (!*a) return true;
    }
}
