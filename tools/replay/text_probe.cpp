/*
 * Decides whether a text is on screen by drawing it off screen and searching the last shown frame
 * for the result. render works out which pixels the text sets, and findShownText tries that mask
 * at one position after another until shownAt reports a full match. The drawing goes through the
 * engine's global frame buffer, pitch, row table and clip rectangle, which drawOffScreen borrows
 * and puts back before it returns.
 */
#include "tools/replay/text_probe.h"

#include <cstring>
#include <vector>

#include "graphics/display.h"
#include "graphics/fonts.h"
#include "platform/headless/harness.h"
#include "platform/software/frame_conversion.h"

namespace {

struct Rendering {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> rgb;   // width x height x 3
    std::vector<bool> written;  // the pixels the text sets
};

// The text drawn by the engine into a buffer of its own over a background of every byte
// equal to fill, in the current depth, as RGB.
std::vector<uint8_t> drawOffScreen(Font* font, const std::string& text, uint32_t width, uint32_t height, uint8_t fill) {
    const uint32_t bytes = pixelDepth == 8 ? 1 : 2;
    std::vector<uint8_t> pixels(size_t{width} * height * bytes, fill);
    uint8_t* savedBase = frameBase;
    uint32_t savedPitch = framePitch;
    uint32_t savedRows[MaxFrameRows];
    std::memcpy(savedRows, rowOffsets, sizeof rowOffsets);
    Rect savedClip = clipRect;
    frameBase = pixels.data();
    framePitch = width * bytes;
    // Rewrites one table entry per row, so height must not exceed MaxFrameRows; render caps it.
    for (uint32_t y = 0; y < height; ++y) rowOffsets[y] = y * framePitch;
    clipRect = Rect{0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height)};
    drawTextAt(font, 0, 0, text.c_str());
    frameBase = savedBase;
    framePitch = savedPitch;
    std::memcpy(rowOffsets, savedRows, sizeof rowOffsets);
    clipRect = savedClip;

    platform::FrameView view{pixels.data(), width * bytes, width, height, pixelDepth == 8 ? 8u : 16u,
                             pixelDepth == 16, screenPalette};
    std::vector<uint8_t> rgb(size_t{width} * height * 3);
    for (uint32_t y = 0; y < height; ++y) platform::frameRowToRgb(view, y, rgb.data() + size_t{y} * width * 3);
    return rgb;
}

Rendering render(Font* font, const std::string& text) {
    Rendering r;
    r.width = textWidth(font, text.c_str());
    r.height = font->height < MaxFrameRows ? font->height : MaxFrameRows;
    if (r.width == 0 || r.height == 0) return r;
    std::vector<uint8_t> overDark = drawOffScreen(font, text, r.width, r.height, 0x00);
    std::vector<uint8_t> overLight = drawOffScreen(font, text, r.width, r.height, 0xFF);
    r.rgb = overDark;
    r.written.resize(size_t{r.width} * r.height);
    // A pixel the text sets has the same colour over both backgrounds, while an untouched one
    // keeps the fill. At 16 bits that is 0x0000 against 0xFFFF, which differ as RGB, so it is left
    // out of the mask.
    for (size_t i = 0; i < r.written.size(); ++i)
        r.written[i] = std::memcmp(&overDark[i * 3], &overLight[i * 3], 3) == 0;
    return r;
}

bool shownAt(const Rendering& r, const uint8_t* frame, uint32_t frameWidth, uint32_t left, uint32_t top) {
    for (uint32_t y = 0; y < r.height; ++y) {
        for (uint32_t x = 0; x < r.width; ++x) {
            size_t i = size_t{y} * r.width + x;
            // Pixels outside the mask are skipped, so whatever lies behind the text cannot spoil a
            // match. With frameWidth 640, left 10, top 2, x 0 and y 1 the frame byte is (3 * 640 +
            // 10) * 3 = 5790.
            if (r.written[i] && std::memcmp(&r.rgb[i * 3], frame + ((size_t{top} + y) * frameWidth + left + x) * 3, 3))
                return false;
        }
    }
    return true;
}

}  // namespace

TextSearch findShownText(uint32_t fontId, const std::string& text) {
    if (fontId < FirstGameFont || fontId >= FirstGameFont + GameFontCount) return TextSearch::NoFont;
    Font* font = gameFont(fontId);
    if (!font || font->count == 0) return TextSearch::NoFont;
    const uint8_t* frame = headless::shownFrameRgb();
    uint32_t w = headless::shownFrameWidth(), h = headless::shownFrameHeight();
    Rendering r = render(font, text);
    if (!frame || r.width == 0 || r.width > w || r.height > h) return TextSearch::NotFound;
    // Both bounds are inclusive so that text touching the right or bottom edge is tried: 100
    // pixels in a 640 wide frame gives left 0 to 540.
    for (uint32_t top = 0; top + r.height <= h; ++top)
        for (uint32_t left = 0; left + r.width <= w; ++left)
            if (shownAt(r, frame, w, left, top)) return TextSearch::Found;
    return TextSearch::NotFound;
}
