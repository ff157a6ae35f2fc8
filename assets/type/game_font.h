// The game's bitmap fonts: 4-bit glyphs whose nibble values index a colour list of the
// font, 0 being transparent. Glyphs are rasterised with FreeType and anti-aliased
// through the fifteen visible levels against a dark rim, so they read on any art.
#pragma once
#include <cstdint>
#include <vector>

#include "assets/image/indexed_picture.h"
#include "assets/type/typefaces.h"

enum class Rim {
    Drop,     // a shadow one pixel down and to the right
    Outline,  // a dark outline all round, plus the drop shadow
};

struct FontDesign {
    int number;
    Typeface typeface;
    int pixelSize;  // FreeType pixel size of the em
    Rgb face;       // colour of the letters
    Rgb rim;        // colour of their shadow or outline
    Rim rimKind;
};

struct GameFont {
    int number = 0;
    int height = 0;
    int first = 32;
    std::vector<int> widths;
    std::vector<std::vector<uint8_t>> glyphs;  // per glyph, height rows of width nibble values
    std::vector<Rgb> colours;                  // nibble value -> colour; 0 is never drawn
};

constexpr int firstFontCode = 32;
constexpr int lastFontCode = 126;

GameFont rasteriseFont(const FontDesign& design);
// The resource layout: height, count, first code, widths, offset table, glyphs, colour list.
std::vector<uint8_t> encodeFontResource(const GameFont& font);
