/*
 * Turns each given name back into its number, keeps the largest and formats the one after it,
 * working on the names alone without touching the disk.
 */
#include "platform/sdl/screenshot_names.h"

#include <cctype>
#include <cstdio>

namespace {

constexpr const char* Stem = "Ranzer-";
constexpr const char* Extension = ".png";

// The number of a screenshot's name; 0 for any other name.
unsigned long numberOf(const std::string& name) {
    const std::string stem = Stem, extension = Extension;
    if (name.size() <= stem.size() + extension.size() || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return 0;
    const std::string digits = name.substr(stem.size(), name.size() - stem.size() - extension.size());
    // Nine digits stay below 2^32, so stoul cannot go out of range even where unsigned long has 32
    // bits.
    if (digits.size() > 9) return 0;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    return std::stoul(digits);
}

}  // namespace

std::string nextScreenshotName(const std::vector<std::string>& namesInFolder) {
    unsigned long highest = 0;
    for (const std::string& name : namesInFolder)
        if (unsigned long n = numberOf(name); n > highest) highest = n;
    char name[32];
    // Pads to at least four digits: 7 gives 0007, 12345 stays whole.
    std::snprintf(name, sizeof name, "%s%04lu%s", Stem, highest + 1, Extension);
    return name;
}
