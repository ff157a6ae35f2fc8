// Writes pictures as PNG files (for looking at what the game decodes).
#pragma once
#include <cstdint>
#include <string>

namespace authoring {

// rgb: red, green, blue per pixel, rows top to bottom. False when the file cannot be written.
bool writePng(const std::string& path, uint32_t width, uint32_t height, const uint8_t* rgb);

}  // namespace authoring
