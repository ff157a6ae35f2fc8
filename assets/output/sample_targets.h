// The sample Targets folder beside the game: the sample pictures as the custom-target
// screen reads them (GIF or 8-bit BMP, index 0 clear), the mask of the one that has
// score zones under Masks/ with the same file name, and its three sounds beside it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/audio/sound_set.h"
#include "assets/image/indexed_picture.h"

struct SampleTarget {
    std::string name;  // the file name without its extension
    bool gif;
    IndexedPicture picture;
    std::vector<uint8_t> zones;       // the mask's pixels, row by row; empty: no mask
    std::vector<SoundEffect> sounds;  // start, hit, miss; empty: none
};

std::vector<SampleTarget> makeSampleTargets();
// Every file of the folder by its path inside it.
std::map<std::string, std::vector<uint8_t>> sampleTargetFiles(const std::vector<SampleTarget>& targets);
