// Bitmap fonts: proportional glyphs of 4 bits per pixel from the resource file, whose 16
// values index the font's own colour list (value 0 is not drawn). A font holds a pen;
// drawing a character puts its glyph at the pen, clipped to clipRect, and moves the pen
// right by the glyph's width. Text drawing writes through the frame pointers as they
// stand: it belongs inside a frame whose drawing began with a shape draw.
#pragma once
#include <cstdint>

#include "core/memory.h"

struct ResourceFile;

struct Font {
    uint16_t colours[16];  // pixel value per nibble value (bytes' worth in 8-bit depth)
    ResourceFile* resourceFile;  // null when no font is loaded
    int32_t penX, penY;
    Handle data;  // the font resource, held while loaded
    uint32_t offsetTablePosition;  // 6 + count
    uint32_t height;
    uint32_t first;  // first character code
    uint32_t count;  // glyphs; 0 when no font is loaded
    uint32_t resourceId;
    uint32_t transparentValue;
};

// The game's four fonts, resources 6 to 9.
constexpr uint32_t FirstGameFont = 6;
constexpr uint32_t GameFontCount = 4;
extern Font gameFonts[GameFontCount];
// The game font of that resource number (6 to 9).
Font* gameFont(uint32_t id);
void loadGameFonts();
// Converts the game fonts' colours again for the pixel depth and palette of the moment.
void convertGameFontColours();
void releaseGameFonts();

void initFont(Font* font, ResourceFile* file, uint32_t id, const uint8_t* palette);
// Nothing when id is the loaded one; id 0 only releases. With a palette the colours are
// converted for the current pixel depth.
void loadFont(Font* font, ResourceFile* file, uint32_t id, const uint8_t* palette);
void releaseFont(Font* font);
// Converts the colour list of a loaded font again, for a new depth or palette.
void convertFontColours(Font* font, const uint8_t* palette);

void setTextPen(Font* font, int32_t x, int32_t y);
void drawChar(Font* font, uint32_t c);
void drawText(Font* font, const char* text);
void drawTextAt(Font* font, int32_t x, int32_t y, const char* text);
void drawTextCentred(Font* font, int32_t centreX, int32_t y, const char* text);
void drawNumber(Font* font, int32_t n);
void drawUnsigned(Font* font, uint32_t n);

uint32_t textWidth(const Font* font, const char* text);
uint32_t charWidth(const Font* font, uint32_t c);
uint32_t textWidthN(const Font* font, const char* text, uint32_t n);
