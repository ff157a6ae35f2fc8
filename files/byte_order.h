// Numbers as file formats store them: little-endian in the PC formats (resources, GIF, BMP,
// FLIC, WAVE), big-endian in the IFF ones (FORM images, AIFF).
#pragma once
#include <cstdint>

inline uint32_t le16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }
inline uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }
inline uint32_t be16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) << 8 | p[1]; }
inline uint32_t be32(const uint8_t* p) { return be16(p) << 16 | be16(p + 2); }
// A word of the other byte order.
constexpr uint32_t byteSwap32(uint32_t word) {
    return word >> 24 | (word >> 8 & 0xFF00) | (word << 8 & 0xFF0000) | word << 24;
}
