// Drawing glyphs, strings and numbers at a font's pen.
#include "core/errors.h"
#include "graphics/display.h"
#include "graphics/fonts.h"

namespace {

// One glyph row from nibble k on, count pixels: a leading low nibble, whole bytes, then a
// trailing high nibble, so that no pixel is looked at twice.
template <typename Pixel>
void glyphRow(Pixel* dest, const uint8_t* src, uint32_t k, int32_t count, const Font* font) {
    const uint32_t clear = font->transparentValue;
    auto put = [&](uint32_t v) {
        if (v != clear) *dest = static_cast<Pixel>(font->colours[v]);
        ++dest;
    };
    src += k / 2;
    if (k & 1 && count > 0) {
        put(*src++ & 0x0F);
        --count;
    }
    for (; count >= 2; count -= 2) {
        uint32_t pair = *src++;
        put(pair >> 4);
        put(pair & 0x0F);
    }
    if (count == 1) put(*src >> 4);
}

template <typename Pixel>
void drawGlyph(const Font* font, const uint8_t* glyph, uint32_t rowBytes, int32_t x, int32_t w) {
    const Rect& clip = clipRect;
    int32_t y = font->penY, height = static_cast<int32_t>(font->height);
    int32_t firstRow = y < clip.top ? clip.top - y : 0;
    int32_t endRow = clip.bottom - y < height ? clip.bottom - y : height;
    uint32_t cut = x < clip.left ? static_cast<uint32_t>(clip.left - x) : 0;
    int32_t left = x + static_cast<int32_t>(cut);
    int32_t right = x + w < clip.right ? x + w : clip.right;
    for (int32_t row = firstRow; row < endRow; ++row) {
        auto* dest = reinterpret_cast<Pixel*>(frameBase + rowOffsets[y + row]) + left;
        glyphRow(dest, glyph + static_cast<uint32_t>(row) * rowBytes, cut, right - left, font);
    }
}

}  // namespace

void setTextPen(Font* font, int32_t x, int32_t y) {
    font->penX = x;
    font->penY = y;
}

void drawChar(Font* font, uint32_t c) {
    const uint8_t* data = deref(font->data);
    uint32_t i = c - font->first;
    if (!data || i >= font->count) return;
    int32_t w = data[6 + i];
    int32_t x = font->penX;
    // The pen moves even when nothing of the glyph shows.
    font->penX += w;
    const Rect& clip = clipRect;
    if (!frameBase || x >= clip.right || x + w <= clip.left || font->penY >= clip.bottom ||
        font->penY + static_cast<int32_t>(font->height) <= clip.top)
        return;
    const uint8_t* table = data + font->offsetTablePosition;
    const uint8_t* glyph = table + (table[2 * i] | table[2 * i + 1] << 8);
    uint32_t rowBytes = (static_cast<uint32_t>(w) + 1) / 2;
    if (pixelDepth == 8)
        drawGlyph<uint8_t>(font, glyph, rowBytes, x, w);
    else
        drawGlyph<uint16_t>(font, glyph, rowBytes, x, w);
}

void drawText(Font* font, const char* text) {
    for (; *text; ++text) drawChar(font, static_cast<uint8_t>(*text));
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
