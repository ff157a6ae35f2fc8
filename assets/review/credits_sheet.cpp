/*
 * Gathers the review frames of movies whose file name starts with "Credits" and draws them at half
 * size, two across, in the order given.
 */
#include "assets/review/credits_sheet.h"

#include "assets/movies/credits.h"
#include "assets/review/half_size.h"
#include "assets/review/png_file.h"

void writeCreditsSheet(const std::string& folder, const std::vector<Movie>& movies) {
    // Points into movies, so no frame is copied here.
    std::vector<const RgbaImage*> frames;
    for (const Movie& movie : movies)
        if (movie.fileName.rfind("Credits", 0) == 0)
            for (const RgbaImage& frame : movie.reviewFrames) frames.push_back(&frame);
    const int w = creditsWidth / 2, h = creditsHeight / 2, across = 2, gap = 8;
    // Rounded up, so that 5 frames get 3 rows.
    const int rows = int(frames.size() + across - 1) / across;
    RgbaImage sheet(across * (w + gap) + gap, rows * (h + gap) + gap);
    for (Rgba& p : sheet.pixels) p = {40, 42, 44, 255};
    for (size_t i = 0; i < frames.size(); ++i)
        drawOver(sheet, halfSize(*frames[i]), gap + int(i % across) * (w + gap), gap + int(i / across) * (h + gap));
    writePng(sheet, folder + "/credits.png");
}
