// Decoders for the GIF and BMP files that do not come from the resource file: shapes
// loaded from files and the player's own target pictures. They take the file's bytes and
// its length, accept only the narrow kind of file the game needs and reject anything else
// (including truncated or corrupt files) through reportError, never reading past the
// file's end or writing past the pixel block.
#pragma once
#include <cstdint>

// The largest picture the decoders take, on each side, and the longest file of one that
// is read: pictures of the player's own are shown a few hundred pixels wide at most, and a
// file that claims more is refused before anything is allocated for it.
constexpr uint32_t MaxPictureSide = 2048;
constexpr uint32_t MaxPictureFileBytes = 16u << 20;

struct DecodedImage {
    uint32_t width;
    uint32_t height;
    uint32_t bitsPerPixel;  // 8 (GIF, 8-bit BMP) or 24 (24-bit BMP)
    // width x height x (bitsPerPixel / 8) bytes from allocPointer, rows top to bottom,
    // no padding: palette indices, or red, green, blue per pixel at 24 bits.
    uint8_t* pixels;
    uint8_t* palette;  // 768 bytes from allocPointer, 256 RGB triples; null at 24 bits
};

// 0 on success, 1 on failure; a failed decode leaves every field 0.
int decodeGif(DecodedImage* image, const uint8_t* fileBytes, uint32_t fileSize);
int decodeBmp(DecodedImage* image, const uint8_t* fileBytes, uint32_t fileSize);

// Decodes one RLE8 row of exactly width pixels from src, which must not pass srcEnd.
// Returns the position after the row's end-of-line (or end-of-bitmap) escape, or null
// after reporting why the row was refused.
const uint8_t* decodeRle8Row(uint8_t* dest, const uint8_t* src, uint32_t width, const uint8_t* srcEnd);

// Frees pixels and palette and sets every field to 0.
void freeDecodedImage(DecodedImage* image);
