// Packs the asset set into the files beside the game: the resource file and the songs.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/audio/sound_set.h"

using ResourceBytes = std::map<int, std::vector<uint8_t>>;

// The resource file: consecutive numbers share a group; an entry is stored zlib-packed
// when that saves at least a tenth of it.
std::vector<uint8_t> buildResourceFile(const ResourceBytes& resources);
std::vector<uint8_t> encodeEffect(const SoundEffect& effect);  // WAVE, 16-bit mono
std::vector<uint8_t> encodeSong(const Song& song);             // AIFF, 16-bit stereo

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
