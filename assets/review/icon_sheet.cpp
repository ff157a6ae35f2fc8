/*
 * Lays the icons out in one row, first all at their own size and then enlarged copies of the small
 * ones, and repeats the row on a band of each ground colour. The sheet's size is measured from
 * that row before anything is drawn, and the result goes out as a PNG.
 */
#include "assets/review/icon_sheet.h"

#include <algorithm>

#include "assets/review/png_file.h"

namespace {

constexpr int Gap = 16;
constexpr int Zoom = 4;
constexpr int ZoomedUpTo = 48;  // sizes up to this are shown enlarged too
const Rgba grounds[] = {{250, 250, 250, 255}, {128, 128, 128, 255}, {24, 28, 36, 255}};

RgbaImage enlarged(const RgbaImage& image, int zoom) {
    RgbaImage out(image.width * zoom, image.height * zoom);
    // Integer division gives each source pixel a block of zoom by zoom pixels with hard edges,
    // without smoothing.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.at(x, y) = image.at(x / zoom, y / zoom);
    return out;
}

}  // namespace

void writeIconSheet(const std::string& path, const std::vector<RgbaImage>& icons) {
    std::vector<RgbaImage> shown;
    for (const RgbaImage& icon : icons) shown.push_back(icon);
    for (const RgbaImage& icon : icons)
        if (icon.width <= ZoomedUpTo) shown.push_back(enlarged(icon, Zoom));
    int width = Gap, height = 0;
    for (const RgbaImage& image : shown) {
        width += image.width + Gap;
        height = std::max(height, image.height);
    }
    const int bandHeight = height + 2 * Gap;
    RgbaImage sheet(width, bandHeight * int(std::size(grounds)));
    for (int band = 0; band < int(std::size(grounds)); ++band) {
        for (int y = band * bandHeight; y < (band + 1) * bandHeight; ++y)
            for (int x = 0; x < width; ++x) sheet.at(x, y) = grounds[band];
        int x = Gap;
        for (const RgbaImage& image : shown) {
            // Centres a shorter image on the tallest one's height.
            drawOver(sheet, image, x, band * bandHeight + Gap + (height - image.height) / 2);
            x += image.width + Gap;
        }
    }
    writePng(sheet, path);
}
