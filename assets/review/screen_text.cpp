/*
 * Draws text by copying font glyphs pixel by pixel into an image. Measuring and drawing share one
 * test for which characters a font holds, so a centred line is measured just as it is drawn.
 */
#include "assets/review/screen_text.h"

#include <algorithm>
#include <stdexcept>

namespace {

bool inFont(const GameFont& font, char ch, int& index) {
    // Going through uint8_t keeps characters above 127 from turning negative where char is signed.
    index = int(uint8_t(ch)) - font.first;
    return index >= 0 && index < int(font.widths.size());
}

}  // namespace

const GameFont& gameFont(const std::vector<GameFont>& fonts, int number) {
    for (const GameFont& f : fonts)
        if (f.number == number) return f;
    throw std::logic_error("no font " + std::to_string(number));
}

int gameTextWidth(const GameFont& font, const std::string& text) {
    int w = 0, i = 0;
    for (char ch : text)
        if (inFont(font, ch, i)) w += font.widths[size_t(i)];
    return w;
}

void drawScreenText(RgbaImage& image, const std::vector<GameFont>& fonts, const ScreenText& text) {
    const GameFont& font = gameFont(fonts, text.font);
    // The halved width is rounded down: a text 15 wide starts 7 left of its centre.
    int x = text.centred ? text.x - int(unsigned(gameTextWidth(font, text.text)) >> 1) : text.x;
    const int right = std::min(text.clipRight, image.width);
    for (char ch : text.text) {
        int i = 0;
        if (!inFont(font, ch, i)) continue;
        const int w = font.widths[size_t(i)];
        for (int gy = 0; gy < font.height; ++gy)
            for (int gx = 0; gx < w; ++gx) {
                const uint8_t v = font.glyphs[size_t(i)][size_t(gy * w + gx)];
                const int px = x + gx, py = text.y + gy;
                // Value 0 is transparent, and clipping works by pixel, so a glyph may be cut
                // partway.
                if (v == 0 || px < 0 || py < 0 || px >= right || py >= image.height) continue;
                const Rgb c = font.colours[v];
                image.at(px, py) = {c.r, c.g, c.b, 255};
            }
        x += w;
    }
}
