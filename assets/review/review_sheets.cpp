/*
 * Turns lists of pictures, texts and fills into finished 640 by 480 screens and saves them as PNG
 * files. everyScreen gathers the screens of the game, compose paints each in full colour, and the
 * result is then reduced to the 16-bit and 8-bit looks. The caret goes on after that reduction,
 * because its colour is set separately for each depth. writeReviewSheets saves everything with an
 * overview and contact sheets, while writeScreens saves just the named screens in 16-bit colour.
 */
#include "assets/review/review_sheets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "assets/image/game_palette.h"
#include "assets/review/composed_screen.h"
#include "assets/review/contact_sheet.h"
#include "assets/review/half_size.h"
#include "assets/review/png_file.h"
#include "assets/review/screen_looks.h"
#include "menus/layouts/title_layout.h"

namespace {

constexpr int arrowCursor = 4;

// A picture scaled into a box of the image, each pixel the mean of the source pixels
// under it.
void drawScaled(RgbaImage& image, const RgbaImage& source, const Rect& box) {
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            // Each box pixel covers the source from x0 up to but not including x1. With 640 source
            // pixels in a box 320 wide, pixel 5 covers 10 and 11.
            const int x0 = (x - box.left) * source.width / box.width(), x1 = (x + 1 - box.left) * source.width / box.width();
            const int y0 = (y - box.top) * source.height / box.height(), y1 = (y + 1 - box.top) * source.height / box.height();
            int sum[3] = {0, 0, 0}, n = 0;
            // When the box is larger than the source, both ends of a span can coincide. Taking at
            // least one pixel keeps n above zero for the division below.
            for (int sy = y0; sy < std::max(y1, y0 + 1); ++sy)
                for (int sx = x0; sx < std::max(x1, x0 + 1); ++sx, ++n) {
                    const Rgba p = source.at(sx, sy);
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                }
            image.at(x, y) = {uint8_t(sum[0] / n), uint8_t(sum[1] / n), uint8_t(sum[2] / n), 255};
        }
}

// Whether the scenery under a screen pixel lets a target at the masking's depth show.
bool showsThrough(const DepthMasking& m, int x, int y) {
    if (!m.map) return true;
    // Turns the screen point back into a scene point by undoing the view's offset and then the
    // zoom.
    const int wx = (x - m.viewX) / m.zoom, wy = (y - m.viewY) / m.zoom;
    if (wx < 0 || wy < 0 || wx >= sceneWidth || wy >= sceneHeight) return true;
    // The depths begin at index 8 and follow row by row, one per scene pixel. A larger value does
    // not hide the target, and an equal one lets it show too.
    return (*m.map)[8 + size_t(wy) * sceneWidth + size_t(wx)] >= m.depth;
}

// Stretched as the game stretches a shape: each pixel of the rectangle takes the source
// pixel its 16.16 step lands on, and clear pixels leave what lies beneath, as do those
// nearer scenery hides.
void drawStretched(RgbaImage& image, const RgbaImage& source, const Rect& to, const DepthMasking& masking = {}) {
    // An empty rectangle draws nothing, and leaving here also avoids dividing by zero below.
    if (to.width() <= 0 || to.height() <= 0) return;
    // A source 100 wide stretched to 40 has a step of 2.5, stored as 163840. Pixel 3 then reads (3
    // * 163840) >> 16, which is source column 7.
    const uint64_t xstep = (uint64_t(source.width) << 16) / uint64_t(to.width());
    const uint64_t ystep = (uint64_t(source.height) << 16) / uint64_t(to.height());
    // The loops are clipped to the image, but the source position is still counted from the
    // rectangle's own edge. A target partly off the screen therefore keeps its scale and is simply
    // cut.
    for (int y = std::max(0, to.top); y < std::min(image.height, to.bottom); ++y)
        for (int x = std::max(0, to.left); x < std::min(image.width, to.right); ++x) {
            const Rgba p = source.at(int((uint64_t(x - to.left) * xstep) >> 16), int((uint64_t(y - to.top) * ystep) >> 16));
            if (p.a != 0 && showsThrough(masking, x, y)) image.at(x, y) = p;
        }
}

RgbaImage compose(const PictureSet& pictures, const std::vector<GameFont>& fonts, const ComposedScreen& screen) {
    RgbaImage image(640, 480);
    for (Rgba& p : image.pixels) p = {0, 0, 0, 255};
    if (screen.backdrop.width > 0) drawOver(image, screen.backdrop, 0, 0);
    auto draw = [&](const std::vector<DrawnPicture>& drawn) {
        for (const DrawnPicture& d : drawn) {
            const IndexedPicture& p = pictures.at(d.number);
            // A stretched picture goes exactly where its rectangle says and ignores its own
            // position. Otherwise the picture's position is used, shifted by dx and dy.
            if (d.stretchedTo.width() > 0)
                drawStretched(image, toRgba(p), d.stretchedTo, d.masking);
            else
                drawOver(image, toRgba(p), p.x + d.dx, p.y + d.dy);
        }
    };
    draw(screen.order);
    const RgbaImage standIn = composeScreen(pictures, {titleBackgroundPicture}, {0, 0, 640, 480});
    for (const Rect& box : screen.standIns) drawScaled(image, standIn, box);
    for (const StretchedImage& s : screen.images) drawStretched(image, s.image, s.to);
    // The fills are not clipped, so their rectangles must lie within the 640 by 480 image.
    for (const FilledRect& f : screen.fills)
        for (int y = f.area.top; y < f.area.bottom; ++y)
            for (int x = f.area.left; x < f.area.right; ++x) image.at(x, y) = {f.colour.r, f.colour.g, f.colour.b, 255};
    for (const ScreenText& text : screen.texts) drawScreenText(image, fonts, text);
    draw(screen.overText);
    // A negative x means that the screen has no pointer.
    if (screen.pointerX >= 0) {
        const IndexedPicture& cursor = pictures.at(arrowCursor);
        drawOver(image, toRgba(cursor), screen.pointerX + cursor.x, screen.pointerY + cursor.y);
    }
    return image;
}

// The text caret is pixel value 31: pure blue in 16-bit colour, entry 31 in 8-bit.
void drawCaret(RgbaImage& image, const Rect& caret, Rgb colour) {
    // An empty rectangle paints nothing, so screens without a caret can pass through here as well.
    for (int y = caret.top; y < caret.bottom; ++y)
        for (int x = caret.left; x < caret.right; ++x) image.at(x, y) = {colour.r, colour.g, colour.b, 255};
}

std::vector<ComposedScreen> everyScreen(const PictureSet& pictures, const std::vector<GameFont>& fonts,
                                        const std::vector<RgbaImage>& samples, const std::vector<SceneArt>& scenes) {
    // This order decides the rows of the overview. It also decides which screen writeScreens finds
    // first if two share a name.
    std::vector<ComposedScreen> all = titleScreens();
    for (ComposedScreen& screen : menuScreens(pictures, fonts)) all.push_back(std::move(screen));
    for (ComposedScreen& screen : rangeScreens(pictures, samples)) all.push_back(std::move(screen));
    for (ComposedScreen& screen : fieldTargetScreens(pictures, scenes)) all.push_back(std::move(screen));
    return all;
}

// A composed screen as the game shows it in 16-bit colour.
RgbaImage inHighColour(const RgbaImage& composed, const ComposedScreen& screen) {
    RgbaImage high = asHighColour(composed);
    drawCaret(high, screen.caret, {0, 0, 255});
    return high;
}

RgbaImage fontSheet(const PictureSet& pictures, const std::vector<GameFont>& fonts) {
    RgbaImage sheet = composeScreen(pictures, {titleBackgroundPicture}, {0, 0, 640, 480});
    int y = 130;
    for (const GameFont& font : fonts) {
        drawScreenText(sheet, fonts, {font.number, 20, y, "Font " + std::to_string(font.number) + ": Score: 1250  Time: 0:45"});
        y += font.height + 2;
        std::string all;
        for (int c = firstFontCode; c <= lastFontCode; ++c) {
            all.push_back(char(c));
            // The characters are split after code 79 so that each font's set takes two lines, and
            // the rest is drawn after the loop.
            if (c == 79) {
                drawScreenText(sheet, fonts, {font.number, 20, y, all});
                y += font.height + 2;
                all.clear();
            }
        }
        drawScreenText(sheet, fonts, {font.number, 20, y, all});
        y += font.height + 10;
    }
    return sheet;
}


}  // namespace

void writeReviewSheets(const std::string& folder, const PictureSet& pictures, const Palette& gamePalette,
                       const std::vector<GameFont>& fonts, const std::vector<RgbaImage>& samples,
                       const std::vector<SceneArt>& scenes) {
    // The pictures folder lies inside the main one, so this creates both before anything is
    // written.
    std::filesystem::create_directories(folder + "/pictures");
    for (const auto& [number, picture] : pictures) {
        char name[32];
        // Four digits with leading zeros, as in 0005.png, keep the files in number order when
        // sorted by name.
        std::snprintf(name, sizeof name, "/pictures/%04d.png", number);
        writePng(toRgba(picture), folder + name);
    }
    // Every screen in 16-bit and 8-bit colour, and all of them side by side at half size.
    const std::vector<ComposedScreen> all = everyScreen(pictures, fonts, samples, scenes);
    // Each screen takes a row 240 pixels high, with its 16-bit half in the left 320 columns and
    // its 8-bit half in the right.
    RgbaImage overview(640, 240 * int(all.size()));
    int row = 0;
    for (const ComposedScreen& screen : all) {
        const RgbaImage image = compose(pictures, fonts, screen);
        const RgbaImage high = inHighColour(image, screen);
        RgbaImage paletted = asPaletted(image, gamePalette);
        // In 8-bit colour the caret takes whatever colour the palette holds at its entry, not a
        // fixed blue.
        drawCaret(paletted, screen.caret, gamePalette[caretEntry]);
        writePng(high, folder + "/" + screen.name + ".png");
        writePng(paletted, folder + "/" + screen.name + "-8bit.png");
        drawOver(overview, halfSize(high), 0, 240 * row);
        drawOver(overview, halfSize(paletted), 320, 240 * row);
        ++row;
    }
    writePng(overview, folder + "/overview.png");
    std::vector<int> buttons;
    // This run includes the numbers 18, 22, 24 and 26 that the menu screens use for their shared
    // buttons.
    for (int n = 10; n <= 27; ++n) buttons.push_back(n);
    writePng(contactSheet(pictures, buttons, 1), folder + "/shared-buttons.png");
    writePng(contactSheet(pictures, {28, 29, 30, 31, 32, 33, 87, 88, 89, 90, 91, 92}, 2), folder + "/rank-insignia.png");
    writePng(contactSheet(pictures, {4, 5}, 4), folder + "/pointers.png");
    std::vector<int> icons;
    for (int n = 262; n <= 275; ++n) icons.push_back(n);
    writePng(contactSheet(pictures, icons, 2), folder + "/cartridge-icons.png");
    std::vector<int> marks;
    for (int n = 1672; n <= 1683; ++n) marks.push_back(n);
    writePng(contactSheet(pictures, marks, 3), folder + "/holes-and-hit-effects.png");
    writePng(asHighColour(fontSheet(pictures, fonts)), folder + "/fonts.png");
}

void writeScreens(const std::string& folder, const std::vector<std::string>& names, const PictureSet& pictures,
                  const std::vector<GameFont>& fonts, const std::vector<RgbaImage>& samples,
                  const std::vector<SceneArt>& scenes) {
    // All screens are described, but just the named ones are composed and written.
    const std::vector<ComposedScreen> all = everyScreen(pictures, fonts, samples, scenes);
    std::filesystem::create_directories(folder);
    for (const std::string& name : names) {
        auto screen = std::find_if(all.begin(), all.end(), [&](const ComposedScreen& s) { return s.name == name; });
        // An unknown name stops the run with an exception. Screens named before it have already
        // been written by then.
        if (screen == all.end()) throw std::logic_error("no screen is named " + name);
        writePng(inHighColour(compose(pictures, fonts, *screen), *screen), folder + "/" + name + ".png");
    }
}
