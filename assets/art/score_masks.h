// The score masks of the asset set. A mask belongs to a picture: one zone byte for each
// of the picture's pixels, row by row, behind an 8-byte header. Its zones come from the
// same geometry that drew the picture, and every clear pixel of the picture is 0.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "assets/art/picture_pipeline.h"

struct ScoreMaskDesign {
    int number;
    int picture;
    // The zone of the picture's pixel (x, y); asked only where the picture is opaque.
    std::function<uint8_t(int x, int y)> zone;
};

void addIndoorFaceMasks(std::vector<ScoreMaskDesign>& out);
void addSimulatorFigureMasks(std::vector<ScoreMaskDesign>& out);
void addRunningGameMasks(std::vector<ScoreMaskDesign>& out);

std::vector<ScoreMaskDesign> stageScoreMasks();
// Each mask's resource bytes by number, made for the pictures it belongs to.
std::map<int, std::vector<uint8_t>> makeScoreMasks(const std::vector<ScoreMaskDesign>& designs,
                                                   const PictureSet& pictures);
