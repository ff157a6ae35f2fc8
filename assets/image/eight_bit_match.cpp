/*
 * Scans the entries upwards and replaces the best only on a strictly smaller distance, so the
 * lowest entry wins a tie.
 */
#include "assets/image/eight_bit_match.h"

int eightBitEntry(const Palette& palette, Rgb colour) {
    // 1 << 30 exceeds the largest possible distance, 3 * 255 * 255 = 195075.
    int best = 1, bestDistance = 1 << 30;
    for (int e = 1; e <= 254; ++e) {
        const int d = rgbDistance(colour, palette[size_t(e)]);
        if (d < bestDistance) {
            best = e;
            bestDistance = d;
            if (d == 0) break;
        }
    }
    return best;
}
