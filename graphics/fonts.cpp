// Loading fonts, their colours and their measures.
#include "graphics/fonts.h"

#include "files/byte_order.h"
#include "files/resource_file.h"
#include "graphics/display.h"
#include "graphics/pixel_formats.h"

Font gameFonts[GameFontCount];

namespace {

// A font resource whose tables, glyphs or colour list would reach past its end is not
// used: drawing reads glyphs straight from it.
bool fontFits(const uint8_t* data, uint32_t size) {
    // The layout checked is a 6-byte head, one width byte per glyph, count + 1 offsets of two
    // bytes, then the data they point to. Offsets count from the start of their own table: with 2
    // glyphs it begins at byte 8 and ends at 14.
    if (size < 6) return false;
    uint32_t height = le16(data), count = le16(data + 2);
    uint64_t table = 6 + uint64_t{count};
    if (table + 2 * (uint64_t{count} + 1) > size) return false;
    for (uint32_t i = 0; i < count; ++i) {
        // Two pixels share a byte and each row starts on a new one, so a glyph 5 wide and 10 high
        // takes 3 * 10 = 30 bytes.
        uint64_t glyphEnd = table + le16(data + table + 2 * i) + uint64_t{height} * ((data[6 + i] + 1u) / 2);
        if (glyphEnd > size) return false;
    }
    // The extra offset after the last glyph's leads to the colour list, a count byte followed by
    // RGB triples.
    uint64_t list = table + le16(data + table + 2 * uint64_t{count});
    if (list >= size) return false;
    uint32_t n = data[list] < 16 ? data[list] : 16;
    return list + 1 + 3 * n <= size;
}

void loadColours(Font* font, const uint8_t* data, const uint8_t* palette) {
    const uint8_t* list = data + font->offsetTablePosition + le16(data + font->offsetTablePosition + 2 * font->count);
    uint32_t n = list[0] < 16 ? list[0] : 16;
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t* c = list + 1 + 3 * i;
        uint32_t value;
        // The search starts at the palette's second entry, so 1 is added to turn its result into
        // an index of the full palette.
        if (pixelDepth < 9)
            value = nearestColour(palette + 3, c[0], c[1], c[2], 254) + 1;
        else
            value = colourToPixel(c[0], c[1], c[2], pixelDepth == 16 ? 16 : 15);
        font->colours[i] = static_cast<uint16_t>(value);
    }
}

}  // namespace

// The subtraction is unsigned: id 5 wraps to a huge number and gives null, just as id 10 does.
Font* gameFont(uint32_t id) { return id - FirstGameFont < GameFontCount ? &gameFonts[id - FirstGameFont] : nullptr; }

void loadGameFonts() {
    for (uint32_t i = 0; i < GameFontCount; ++i) initFont(&gameFonts[i], &gameResources, FirstGameFont + i, screenPalette);
}

void convertGameFontColours() {
    for (Font& f : gameFonts) convertFontColours(&f, screenPalette);
}

void releaseGameFonts() {
    for (Font& f : gameFonts) releaseFont(&f);
}

// The old contents are overwritten without being released, so a font that is loaded must go
// through releaseFont first. The fields are cleared before loadFont because it reads resourceId
// and resourceFile.
void initFont(Font* font, ResourceFile* file, uint32_t id, const uint8_t* palette) {
    font->penX = font->penY = 0;
    font->data = nullptr;
    font->resourceFile = nullptr;
    font->resourceId = 0;
    font->count = 0;
    loadFont(font, file, id, palette);
    font->transparentValue = 0;
}

void loadFont(Font* font, ResourceFile* file, uint32_t id, const uint8_t* palette) {
    // The palette is not looked at when the id matches; new colours for a loaded font come from
    // convertFontColours.
    if (id == font->resourceId) return;
    releaseFont(font);
    if (id == 0) return;
    Handle h = getResource(file, id);
    if (!h) return;
    const uint8_t* data = deref(h);
    // A refused resource is given back at once, and the font stays empty because the previous one
    // has already been released.
    if (!fontFits(data, handleSize(h))) {
        releaseResource(file, id);
        return;
    }
    font->height = le16(data);
    font->count = le16(data + 2);
    font->first = le16(data + 4);
    font->offsetTablePosition = 6 + font->count;
    font->resourceFile = file;
    font->resourceId = id;
    font->data = h;
    if (palette) loadColours(font, data, palette);
}

void convertFontColours(Font* font, const uint8_t* palette) {
    if (const uint8_t* data = deref(font->data)) loadColours(font, data, palette);
}

void releaseFont(Font* font) {
    // resourceFile marks a loaded font, which makes a second release harmless.
    if (!font->resourceFile) return;
    releaseResource(font->resourceFile, font->resourceId);
    font->resourceFile = nullptr;
    font->resourceId = 0;
    font->data = nullptr;
    font->count = 0;
}

uint32_t charWidth(const Font* font, uint32_t c) {
    const uint8_t* data = deref(font->data);
    // A code below first wraps to a large index, so one comparison with count covers both ends.
    uint32_t i = c - font->first;
    if (!data || i >= font->count) return 0;
    return data[6 + i];
}

uint32_t textWidthN(const Font* font, const char* text, uint32_t n) {
    uint32_t width = 0;
    // Without the cast, a character above 127 could turn negative where char is signed and miss
    // its glyph.
    for (uint32_t i = 0; i < n && text[i]; ++i) width += charWidth(font, static_cast<uint8_t>(text[i]));
    return width;
}

uint32_t textWidth(const Font* font, const char* text) { return textWidthN(font, text, 0xFFFFFFFF); }
