// The checks of ranzer-media: whether the game takes a file, and the pictures it makes of it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the game would do with a file, in words for the player, and whether it takes it.
struct Verdict {
    bool accepted = false;
    std::vector<std::string> lines;
};

// A custom target picture or mask (GIF or BMP); with an output path, the decoded picture is
// written there as PNG.
Verdict checkPicture(const std::string& path, bool isGif, const std::string& pngPath);

// What the game takes along with a picture of the targets folder of width x height pixels
// (0 x 0 when it refuses the picture): its score mask and its three sounds.
void describeCompanions(const std::string& picturePath, bool isGif, uint32_t width, uint32_t height, Verdict* verdict);
// A sound of the targets folder, as the game loads it.
std::string soundVerdict(const std::vector<uint8_t>& bytes);

// A movie (FLI or FLC), played through as the game plays it; with an output folder, every
// frame shown is written there as frame-NNNN.png.
Verdict checkMovie(const std::string& path, const std::string& pngFolder);
