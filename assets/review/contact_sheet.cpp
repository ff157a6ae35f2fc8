/*
 * Lays images out in rows by first finding every place, since the sheet's height is known only
 * then, and afterwards painting the ground and the images over it. The version taking picture
 * numbers converts them to images and hands them to the other.
 */
#include "assets/review/contact_sheet.h"

#include <algorithm>

RgbaImage contactSheet(const std::vector<RgbaImage>& images, int zoom) {
    constexpr int gap = 12;
    int sheetWidth = 640;
    // Widened for the widest image with a gap on each side, so any single image fits a row.
    for (const RgbaImage& image : images) sheetWidth = std::max(sheetWidth, image.width * zoom + 2 * gap);
    int x = gap, y = gap, rowHeight = 0, height = gap;
    std::vector<std::pair<int, int>> places;
    for (const RgbaImage& image : images) {
        if (x + image.width * zoom + gap > sheetWidth && x > gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += image.width * zoom + gap;
        rowHeight = std::max(rowHeight, image.height * zoom);
        height = y + rowHeight + gap;
    }
    RgbaImage sheet(sheetWidth, height);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < sheetWidth; ++px) {
            const bool check = ((px / 8) + (py / 8)) % 2 == 0;
            sheet.at(px, py) = check ? Rgba{92, 96, 92, 255} : Rgba{110, 114, 110, 255};
        }
    for (size_t i = 0; i < images.size(); ++i) {
        const RgbaImage& image = images[i];
        RgbaImage big(image.width * zoom, image.height * zoom);
        // Whole-number division repeats each source pixel: at zoom 2, px 6 and 7 both read column
        // 3.
        for (int py = 0; py < big.height; ++py)
            for (int px = 0; px < big.width; ++px) big.at(px, py) = image.at(px / zoom, py / zoom);
        drawOver(sheet, big, places[i].first, places[i].second);
    }
    return sheet;
}

RgbaImage contactSheet(const PictureSet& pictures, const std::vector<int>& numbers, int zoom) {
    std::vector<RgbaImage> images;
    for (int n : numbers) images.push_back(toRgba(pictures.at(n)));
    return contactSheet(images, zoom);
}
