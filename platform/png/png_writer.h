// Writes pictures as PNG files: the headless backend's captured frames, and what the tools
// decode, for looking at.
#pragma once
#include <cstdint>
#include <string>

// rgb: red, green, blue per pixel, rows top to bottom. False when the file cannot be written.
bool writeRgbPng(const std::string& path, uint32_t width, uint32_t height, const uint8_t* rgb);
