/*
 * Turns a font design into fixed-height 4-bit glyphs and packs them for the resource encoder. All
 * characters are rendered first, because the common ascent and descent must be known before any
 * glyph can be placed on the shared baseline. Each pixel then blends the letter over its rim, and
 * the nibble stored is an index into the colour ramp built at the end, so the two formulas must
 * agree.
 */
#include "assets/type/game_font.h"

#include "tools/authoring/game_resources.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// A copy of one rendered glyph, needed because FreeType reuses the face's glyph slot on the next
// load. left is counted from the pen position and top upwards from the baseline.
struct Coverage {
    int width = 0, height = 0, left = 0, top = 0, advance = 0;
    std::vector<uint8_t> alpha;
    int at(int x, int y) const {
        // Rim sampling looks past the bitmap's edges, and there the coverage is zero.
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return alpha[size_t(y) * size_t(width) + size_t(x)];
    }
};

Coverage renderGlyph(FT_Face face, int code) {
    if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        throw std::runtime_error("FreeType cannot render character " + std::to_string(code));
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Coverage c;
    c.width = int(bitmap.width);
    c.height = int(bitmap.rows);
    c.left = slot->bitmap_left;
    c.top = slot->bitmap_top;
    // The advance is in 64ths of a pixel; adding 32 rounds to the nearest: 550 becomes 9.
    c.advance = int((slot->advance.x + 32) >> 6);
    c.alpha.resize(size_t(c.width) * size_t(c.height));
    // Rows are copied singly because pitch, the bytes per bitmap row, can differ from the width.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) c.alpha[size_t(y * c.width + x)] = bitmap.buffer[y * bitmap.pitch + x];
    return c;
}

}  // namespace

GameFont rasteriseFont(const FontDesign& design) {
    FT_Face face = typefaceFace(design.typeface);
    // typefaceFace hands out a shared face that keeps its last size, so the size is set before
    // each rasterising.
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(design.pixelSize)) != 0)
        throw std::runtime_error("FreeType cannot size the font");
    std::vector<Coverage> glyphs;
    int ascent = 0, descent = 0;
    for (int code = firstFontCode; code <= lastFontCode; ++code) {
        glyphs.push_back(renderGlyph(face, code));
        const Coverage& g = glyphs.back();
        // Blank characters such as the space have no ink to measure, but still get a cell from
        // their advance.
        if (g.height == 0) continue;
        ascent = std::max(ascent, g.top);
        descent = std::max(descent, g.height - g.top);
    }
    const int pad = design.rimKind == Rim::Outline ? 1 : 0;  // outline room above and to the left
    GameFont font;
    font.number = design.number;
    font.first = firstFontCode;
    // The extra row at the bottom holds the shadow. Ascent 13 and descent 4 give 19 with an
    // outline, 18 without.
    font.height = pad + ascent + descent + 1;
    for (const Coverage& g : glyphs) {
        // The rim needs a column left of the ink (an outline) and one right of it; the side
        // bearings usually have room, so a glyph widens only where they lack it and the
        // letters keep the face's spacing.
        const int shift = std::max(0, pad - g.left);
        const int width = shift + std::max(g.advance, g.left + g.width + 1);
        font.widths.push_back(width);
        // Maps a cell position to the glyph's bitmap, with ascent - g.top lowering shorter glyphs
        // so that all baselines meet.
        auto faceAt = [&](int x, int y) { return g.at(x - shift - g.left, y - pad - (ascent - g.top)) / 255.0; };
        std::vector<uint8_t> nibbles(size_t(width) * size_t(font.height), 0);
        for (int y = 0; y < font.height; ++y)
            for (int x = 0; x < width; ++x) {
                const double f = faceAt(x, y);
                // Looking up and to the left makes the shadow fall down and to the right.
                double rim = std::max({faceAt(x - 1, y - 1), faceAt(x - 1, y), faceAt(x, y - 1)});
                if (design.rimKind == Rim::Outline)
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) rim = std::max(rim, faceAt(x + dx, y + dy));
                const double cover = f + rim * (1 - f);
                // Faint pixels stay at nibble 0, transparent; this also keeps the division below
                // away from zero.
                if (cover < 0.5) continue;
                const double t = f / cover;
                // Pure rim gives 1 and pure letter 15. With f = 0.5 over a full rim, t is 0.5 and
                // the nibble 8, whose colour below is also the halfway mix.
                nibbles[size_t(y * width + x)] = uint8_t(1 + std::lround(t * 14));
            }
        font.glyphs.push_back(std::move(nibbles));
    }
    // Fills the unused entry 0 so that a nibble indexes the list directly.
    font.colours.push_back(design.rim);
    for (int level = 1; level <= 15; ++level) {
        const double t = (level - 1) / 14.0;
        auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(std::lround(a + (b - a) * t)); };
        font.colours.push_back({mix(design.rim.r, design.face.r), mix(design.rim.g, design.face.g), mix(design.rim.b, design.face.b)});
    }
    return font;
}

std::vector<uint8_t> encodeFontResource(const GameFont& font) {
    authoring::BitmapFont out;
    out.height = uint32_t(font.height);
    out.first = uint32_t(font.first);
    // Widths are stored in one byte, so a glyph may be at most 255 pixels wide.
    for (int w : font.widths) out.widths.push_back(uint8_t(w));
    out.glyphs = font.glyphs;
    // The colour list starts with its count, 16 for a font from rasteriseFont, followed by red,
    // green and blue of each entry.
    out.colours.push_back(uint8_t(font.colours.size()));
    for (const Rgb& c : font.colours) out.colours.insert(out.colours.end(), {c.r, c.g, c.b});
    return authoring::encodeFontResource(out);
}
