// Drawing glyphs, strings and numbers at a font's pen.
#include <cstring>

#include "core/errors.h"
#include "graphics/display.h"
#include "graphics/fonts.h"
#include "graphics/glyph_rows.h"

namespace {

// A glyph placed on the pen's row.
struct PlacedGlyph {
    const uint8_t* bitmap;
    int32_t x;
    uint32_t width;
};

// Where the font's bytes end, which no spread reads past.
const uint8_t* fontEnd(const Font* font) { return deref(font->data) + handleSize(font->data); }

// Glyphs are drawn rows of the whole string at a time: each glyph's rows spread its
// nibbles along lines of bytes, one line per frame row, then each line is coloured into
// the frame in one pass. As glyphs abut and never overlap, this gives the pixels drawing
// them one by one would.
constexpr uint32_t LineGlyphs = 256;
constexpr int32_t LinePixels = 2048;
constexpr int32_t BandRows = 32;
// A glyph cut by a line's left end starts at most 255 pixels before it; the spread of the
// last one may run 15 bytes past its end.
constexpr int32_t LineSlack = 256;
constexpr int32_t LineBytes = LineSlack + LinePixels + LineSlack + 16;
uint8_t lines[BandRows][LineBytes];

template <typename Pixel>
void drawGlyphRows(const Font* font, const PlacedGlyph* glyphs, uint32_t count) {
    const Rect& clip = clipRect;
    const int32_t y = font->penY, height = static_cast<int32_t>(font->height);
    const int32_t firstRow = y < clip.top ? clip.top - y : 0;
    const int32_t endRow = clip.bottom - y < height ? clip.bottom - y : height;
    const int32_t lineEnd = glyphs[count - 1].x + static_cast<int32_t>(glyphs[count - 1].width);
    const int32_t from = glyphs[0].x > clip.left ? glyphs[0].x : clip.left;
    const int32_t to = lineEnd < clip.right ? lineEnd : clip.right;
    const uint8_t* dataEnd = fontEnd(font);
    for (int32_t start = from; start < to; start += LinePixels) {
        const int32_t end = to - start < LinePixels ? to : start + LinePixels;
        // The glyphs that show between start and end.
        uint32_t first = 0;
        while (glyphs[first].x + static_cast<int32_t>(glyphs[first].width) <= start) ++first;
        uint32_t last = first;
        while (last < count && glyphs[last].x < end) ++last;
        const int32_t column = LineSlack - start;  // line position of frame column 0
        for (int32_t band = firstRow; band < endRow; band += BandRows) {
            const int32_t rows = endRow - band < BandRows ? endRow - band : BandRows;
            for (uint32_t g = first; g < last; ++g) {
                const uint32_t rowBytes = (glyphs[g].width + 1) / 2;
                glyph_rows::spreadGlyph(glyphs[g].bitmap + static_cast<uint32_t>(band) * rowBytes, rowBytes, rows, dataEnd,
                                        lines[0] + column + glyphs[g].x, LineBytes);
            }
            for (int32_t row = 0; row < rows; ++row) {
                auto* dest = reinterpret_cast<Pixel*>(frameBase + rowOffsets[y + band + row]) + start;
                glyph_rows::colourRow(dest, lines[row] + column + start, end - start, font->colours, font->transparentValue);
            }
        }
    }
}

void drawGlyphs(const Font* font, const PlacedGlyph* glyphs, uint32_t count) {
    const Rect& clip = clipRect;
    if (!frameBase || count == 0 || font->penY >= clip.bottom || font->penY + static_cast<int32_t>(font->height) <= clip.top) return;
    if (pixelDepth == 8)
        drawGlyphRows<uint8_t>(font, glyphs, count);
    else
        drawGlyphRows<uint16_t>(font, glyphs, count);
}

// Places the characters that belong to the font at the pen, moving it on, and draws them a
// line's worth of glyphs at a time.
template <typename Code>
void drawCharacters(Font* font, const Code* text, size_t length) {
    const uint8_t* data = deref(font->data);
    if (!data) return;
    const uint8_t* table = data + font->offsetTablePosition;
    PlacedGlyph glyphs[LineGlyphs];
    uint32_t count = 0;
    for (size_t k = 0; k < length; ++k) {
        const uint32_t i = text[k] - font->first;
        if (i >= font->count) continue;
        const uint32_t w = data[6 + i];
        // The pen moves even when nothing of the glyph shows.
        glyphs[count++] = PlacedGlyph{table + (table[2 * i] | table[2 * i + 1] << 8), font->penX, w};
        font->penX += static_cast<int32_t>(w);
        if (count == LineGlyphs) {
            drawGlyphs(font, glyphs, count);
            count = 0;
        }
    }
    drawGlyphs(font, glyphs, count);
}

}  // namespace

void setTextPen(Font* font, int32_t x, int32_t y) {
    font->penX = x;
    font->penY = y;
}

void drawChar(Font* font, uint32_t c) { drawCharacters(font, &c, 1); }

void drawText(Font* font, const char* text) {
    drawCharacters(font, reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}

void drawTextAt(Font* font, int32_t x, int32_t y, const char* text) {
    setTextPen(font, x, y);
    drawText(font, text);
}

void drawTextCentred(Font* font, int32_t centreX, int32_t y, const char* text) {
    setTextPen(font, centreX - static_cast<int32_t>(textWidth(font, text) >> 1), y);
    drawText(font, text);
}

void drawUnsigned(Font* font, uint32_t n) {
    char digits[11];
    formatDecimal(n, digits, 0);
    drawText(font, digits);
}

void drawNumber(Font* font, int32_t n) {
    uint32_t magnitude = static_cast<uint32_t>(n);
    if (n < 0) {
        drawChar(font, '-');
        magnitude = 0u - magnitude;
    }
    drawUnsigned(font, magnitude);
}
