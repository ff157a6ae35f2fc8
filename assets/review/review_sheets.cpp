#include "assets/review/review_sheets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "assets/review/png_file.h"
#include "assets/review/screen_looks.h"
#include "menus/layouts/title_layout.h"

namespace {

constexpr int arrowCursor = 4;

struct ComposedScreen {
    std::string name;
    std::vector<int> order;
    int pointerX = -1, pointerY = -1;  // where the arrow cursor is shown; -1 for none
};

std::vector<int> titleMenu(int replaced = 0, int with = 0) {
    std::vector<int> order{titleBackgroundPicture, titleMenuPicture};
    for (const TitleButtonLayout& b : titleMenuButtons) order.push_back(b.normal == replaced ? with : b.normal);
    return order;
}

std::vector<int> plus(std::vector<int> order, std::initializer_list<int> more) {
    order.insert(order.end(), more);
    return order;
}

std::vector<ComposedScreen> screens() {
    const TitleButtonLayout& start = titleMenuButtons[0];
    const TitleButtonLayout& newPlayer = titleMenuButtons[1];
    const TitleButtonLayout& quit = titleMenuButtons[4];
    const TitleButtonLayout& no = quitButtons[0];
    const TitleButtonLayout& yes = quitButtons[1];
    auto inside = [](const Rect& b, int& x, int& y) {
        x = (b.left + b.right) / 2 + 20;
        y = (b.top + b.bottom) / 2;
    };
    std::vector<ComposedScreen> out;
    out.push_back({"startup-1", {2}});
    out.push_back({"startup-2", {3}});
    out.push_back({"title", {titleBackgroundPicture}});
    out.push_back({"title-menu", titleMenu(), 300, 420});
    ComposedScreen hover{"title-menu-hover", titleMenu(start.normal, start.highlighted)};
    inside(start.bounds, hover.pointerX, hover.pointerY);
    out.push_back(hover);
    ComposedScreen pressed{"title-menu-pressed", titleMenu(newPlayer.normal, newPlayer.pressed)};
    inside(newPlayer.bounds, pressed.pointerX, pressed.pointerY);
    out.push_back(pressed);
    const std::vector<int> underQuit = plus(titleMenu(quit.normal, quit.highlighted), {quitPanelPicture});
    out.push_back({"quit-confirmation", underQuit, 330, 350});
    ComposedScreen yesHover{"quit-confirmation-yes-hover", plus(underQuit, {yes.highlighted})};
    inside(yes.bounds, yesHover.pointerX, yesHover.pointerY);
    out.push_back(yesHover);
    ComposedScreen noPressed{"quit-confirmation-no-pressed", plus(underQuit, {no.pressed})};
    inside(no.bounds, noPressed.pointerX, noPressed.pointerY);
    out.push_back(noPressed);
    return out;
}

RgbaImage compose(const PictureSet& pictures, const ComposedScreen& screen) {
    RgbaImage image = composeScreen(pictures, screen.order, {0, 0, 640, 480});
    for (Rgba& p : image.pixels)
        if (p.a == 0) p = {0, 0, 0, 255};
    if (screen.pointerX >= 0) {
        const IndexedPicture& cursor = pictures.at(arrowCursor);
        drawOver(image, toRgba(cursor), screen.pointerX + cursor.x, screen.pointerY + cursor.y);
    }
    return image;
}

// Every picture of a set of numbers side by side in rows on a neutral ground, each at
// `zoom` times its size.
RgbaImage contactSheet(const PictureSet& pictures, const std::vector<int>& numbers, int zoom) {
    constexpr int gap = 12, sheetWidth = 640;
    int x = gap, y = gap, rowHeight = 0, height = gap;
    std::vector<std::pair<int, int>> places;
    for (int n : numbers) {
        const IndexedPicture& p = pictures.at(n);
        if (x + p.width * zoom + gap > sheetWidth && x > gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += p.width * zoom + gap;
        rowHeight = std::max(rowHeight, p.height * zoom);
        height = y + rowHeight + gap;
    }
    RgbaImage sheet(sheetWidth, height);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < sheetWidth; ++px) {
            const bool check = ((px / 8) + (py / 8)) % 2 == 0;
            sheet.at(px, py) = check ? Rgba{92, 96, 92, 255} : Rgba{110, 114, 110, 255};
        }
    for (size_t i = 0; i < numbers.size(); ++i) {
        const RgbaImage picture = toRgba(pictures.at(numbers[i]));
        RgbaImage big(picture.width * zoom, picture.height * zoom);
        for (int py = 0; py < big.height; ++py)
            for (int px = 0; px < big.width; ++px) big.at(px, py) = picture.at(px / zoom, py / zoom);
        drawOver(sheet, big, places[i].first, places[i].second);
    }
    return sheet;
}

void drawFontText(RgbaImage& image, const GameFont& font, int x, int y, const std::string& text) {
    for (char ch : text) {
        const int i = int(uint8_t(ch)) - font.first;
        if (i < 0 || i >= int(font.widths.size())) continue;
        const int w = font.widths[size_t(i)];
        for (int gy = 0; gy < font.height; ++gy)
            for (int gx = 0; gx < w; ++gx) {
                const uint8_t v = font.glyphs[size_t(i)][size_t(gy * w + gx)];
                const int px = x + gx, py = y + gy;
                if (v == 0 || px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
                const Rgb c = font.colours[v];
                image.at(px, py) = {c.r, c.g, c.b, 255};
            }
        x += w;
    }
}

RgbaImage fontSheet(const PictureSet& pictures, const std::vector<GameFont>& fonts) {
    RgbaImage sheet = composeScreen(pictures, {titleBackgroundPicture}, {0, 0, 640, 480});
    int y = 130;
    for (const GameFont& font : fonts) {
        drawFontText(sheet, font, 20, y, "Font " + std::to_string(font.number) + ": Score: 1250  Time: 0:45");
        y += font.height + 2;
        std::string all;
        for (int c = firstFontCode; c <= lastFontCode; ++c) {
            all.push_back(char(c));
            if (c == 79) {
                drawFontText(sheet, font, 20, y, all);
                y += font.height + 2;
                all.clear();
            }
        }
        drawFontText(sheet, font, 20, y, all);
        y += font.height + 10;
    }
    return sheet;
}

// Half-size copy (each pixel the mean of four).
RgbaImage halfSize(const RgbaImage& image) {
    RgbaImage out(image.width / 2, image.height / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const Rgba p = image.at(2 * x + dx, 2 * y + dy);
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                }
            out.at(x, y) = {uint8_t(sum[0] / 4), uint8_t(sum[1] / 4), uint8_t(sum[2] / 4), 255};
        }
    return out;
}

}  // namespace

void writeReviewSheets(const std::string& folder, const PictureSet& pictures, const Palette& gamePalette,
                       const std::vector<GameFont>& fonts) {
    std::filesystem::create_directories(folder + "/pictures");
    for (const auto& [number, picture] : pictures) {
        char name[32];
        std::snprintf(name, sizeof name, "/pictures/%04d.png", number);
        writePng(toRgba(picture), folder + name);
    }
    // Every screen in 16-bit and 8-bit colour, and all of them side by side at half size.
    const std::vector<ComposedScreen> all = screens();
    RgbaImage overview(640, 240 * int(all.size()));
    int row = 0;
    for (const ComposedScreen& screen : all) {
        const RgbaImage image = compose(pictures, screen);
        const RgbaImage high = asHighColour(image), paletted = asPaletted(image, gamePalette);
        writePng(high, folder + "/" + screen.name + ".png");
        writePng(paletted, folder + "/" + screen.name + "-8bit.png");
        drawOver(overview, halfSize(high), 0, 240 * row);
        drawOver(overview, halfSize(paletted), 320, 240 * row);
        ++row;
    }
    writePng(overview, folder + "/overview.png");
    std::vector<int> buttons;
    for (int n = 10; n <= 27; ++n) buttons.push_back(n);
    writePng(contactSheet(pictures, buttons, 1), folder + "/shared-buttons.png");
    writePng(contactSheet(pictures, {28, 29, 30, 31, 32, 33, 87, 88, 89, 90, 91, 92}, 2), folder + "/rank-insignia.png");
    writePng(contactSheet(pictures, {4, 5}, 4), folder + "/pointers.png");
    writePng(asHighColour(fontSheet(pictures, fonts)), folder + "/fonts.png");
}
