// How one fuzz input stands for what a player put in the targets folder: a byte of choices,
// then the picture, its mask and its three sounds, each part after a marker. The seeds are
// written the same way.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace custom_target_input {

constexpr char PartMarker[] = "\n--part--\n";

enum Choice : uint8_t {
    PictureIsGif = 0x1,      // else BMP
    MaskUnderOwnName = 0x2,  // else under the other extension
    EightBitDisplay = 0x4,   // else 16 bits
    Telescope = 0x8,         // the face drawn at zoom 3
};

struct Parts {
    uint8_t choices = 0;
    std::vector<std::string> files;  // picture, mask, start, hit and miss sounds; fewer when missing
};

inline Parts split(const uint8_t* data, size_t size) {
    Parts p;
    if (size == 0) return p;
    p.choices = data[0];
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string marker = PartMarker;
    for (size_t at = 0; p.files.size() < 5;) {
        size_t end = rest.find(marker, at);
        p.files.push_back(rest.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + marker.size();
    }
    return p;
}

inline std::string join(uint8_t choices, const std::vector<std::string>& files) {
    std::string out(1, static_cast<char>(choices));
    for (size_t k = 0; k < files.size(); ++k) out += (k ? PartMarker : "") + files[k];
    return out;
}

}  // namespace custom_target_input
