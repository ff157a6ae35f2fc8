/*
 * Turns a print with clear surroundings into a picture of a cut-out card. The print's alpha
 * becomes a mask, a distance field widens that mask by the card's margin, and an optional foot is
 * filled in below it. A second distance field, measured from the pixels left off the board, then
 * finds the cut edge. The foot has to be in place before that second field is taken, or its sides
 * would get no dark edge.
 */
#include "assets/art/range/cut_out_board.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/draw/noise.h"
#include "assets/image/distance_field.h"

const CardStock kraftCard{{0.63, 0.49, 0.33}, {0.40, 0.29, 0.18}, 7, 31};
const CardStock whiteCard{{0.94, 0.93, 0.90}, {0.66, 0.65, 0.62}, 7, 37};

namespace {

// Pixels whose centre the print covers at least half.
std::vector<uint8_t> coverageOf(const RgbaImage& image) {
    std::vector<uint8_t> set(image.pixels.size());
    for (size_t i = 0; i < set.size(); ++i) set[i] = image.pixels[i].a >= 128;
    return set;
}

// The print's footprint in its lowest rows, cut straight down to the picture's bottom.
void addFoot(std::vector<uint8_t>& board, const std::vector<uint8_t>& print, int width, int height, int rows,
             double margin) {
    int lowest = -1;
    for (int y = height - 1; y >= 0 && lowest < 0; --y)
        for (int x = 0; x < width; ++x)
            if (print[size_t(y) * size_t(width) + size_t(x)]) lowest = y;
    // An empty print has nothing to stand on, so the board is left as it was.
    if (lowest < 0) return;
    int left = width, right = -1;
    for (int y = std::max(0, lowest - rows); y <= lowest; ++y)
        for (int x = 0; x < width; ++x)
            if (print[size_t(y) * size_t(width) + size_t(x)]) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    const int from = std::max(0, left - int(margin)), to = std::min(width - 1, right + int(margin));
    // The whole span is filled, gaps included, so two boots standing apart share one foot.
    for (int y = std::max(0, lowest - rows); y < height; ++y)
        for (int x = from; x <= to; ++x) board[size_t(y) * size_t(width) + size_t(x)] = 1;
}

}  // namespace

void drawCutOut(const Canvas& canvas, const CardStock& card, int footRows, const RgbaImage& ink) {
    const int w = canvas.width(), h = canvas.height();
    const std::vector<uint8_t> covered = coverageOf(ink);
    const std::vector<double> fromPrint = squaredDistanceToSet(covered, w, h);
    std::vector<uint8_t> board(covered.size());
    // Both sides are squared, which saves a root for each pixel: with a margin of 7, pixels up to
    // a squared distance of 49 join the board.
    for (size_t i = 0; i < board.size(); ++i) board[i] = fromPrint[i] <= card.margin * card.margin;
    if (footRows > 0) addFoot(board, covered, w, h, footRows, card.margin);
    std::vector<uint8_t> outside(board.size());
    for (size_t i = 0; i < board.size(); ++i) outside[i] = !board[i];
    const std::vector<double> fromOutside = squaredDistanceToSet(outside, w, h);

    RgbaImage out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            if (!board[i]) continue;
            // Fibres and the faint waves of the card, and the darker cut round it.
            const double fibre = 0.96 + 0.06 * fractalNoise(x / 3.0f, y / 14.0f, 2, card.seed) +
                                 0.03 * valueNoise(x / 40.0f, y / 40.0f, card.seed + 1);
            // A diagonal neighbour lies at squared distance 2, so the edge is one pixel thick and
            // includes pixels that meet the outside only at a corner.
            const bool edge = fromOutside[i] <= 2.0;
            const Tone t = edge ? card.cutEdge : card.face;
            const double k = edge ? 1 : fibre;
            Rgba c{uint8_t(std::lround(std::clamp(t.r * k, 0.0, 1.0) * 255)),
                   uint8_t(std::lround(std::clamp(t.g * k, 0.0, 1.0) * 255)),
                   uint8_t(std::lround(std::clamp(t.b * k, 0.0, 1.0) * 255)), 255};
            out.at(x, y) = blendOver(ink.at(x, y), c);
        }
    canvas.paint(out, canvas.left(), canvas.top());
}
