/*
 * Gathers the mask designs of three groups, then samples each design's zone function against its
 * finished picture to make bytes keyed by mask number. Size and transparency both come from the
 * picture, so the pictures have to be made first.
 */
#include "assets/art/score_masks.h"

#include <stdexcept>
#include <string>

std::vector<ScoreMaskDesign> stageScoreMasks() {
    std::vector<ScoreMaskDesign> out;
    addIndoorFaceMasks(out);
    addSimulatorFigureMasks(out);
    addRunningGameMasks(out);
    return out;
}

std::map<int, std::vector<uint8_t>> makeScoreMasks(const std::vector<ScoreMaskDesign>& designs,
                                                   const PictureSet& pictures) {
    std::map<int, std::vector<uint8_t>> out;
    for (const ScoreMaskDesign& design : designs) {
        const auto found = pictures.find(design.picture);
        // A design without its picture is an error in the program's own tables, so it stops the
        // build.
        if (found == pictures.end())
            throw std::logic_error("mask " + std::to_string(design.number) + " belongs to picture " +
                                   std::to_string(design.picture) + ", which nothing makes");
        const IndexedPicture& p = found->second;
        // The header is never read by the game: it names the mask and its size for the tools.
        std::vector<uint8_t> bytes{'Z', 'O', 'N', 'E', uint8_t(p.width), uint8_t(p.width >> 8), uint8_t(p.height),
                                   uint8_t(p.height >> 8)};
        // Sizes are stored low byte first: a width of 300 becomes 44, 1.
        bytes.reserve(8 + size_t(p.width) * size_t(p.height));
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                bytes.push_back(p.indices[size_t(y) * size_t(p.width) + size_t(x)] == 0 ? 0 : design.zone(x, y));
        // emplace keeps the first mask if a number comes twice.
        out.emplace(design.number, std::move(bytes));
    }
    return out;
}
