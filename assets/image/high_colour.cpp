/*
 * Reduces channels to 5 or 6 bits by truncating or rounding, then widens them to 8.
 */
#include "assets/image/high_colour.h"

namespace {

// Repeating the top bits in the low ones makes the range full: 31 becomes 248 | 7 = 255.
uint8_t widen5(int v) { return uint8_t(v << 3 | v >> 2); }
uint8_t widen6(int v) { return uint8_t(v << 2 | v >> 4); }

}  // namespace

Rgb shownInHighColour(Rgb c) { return {widen5(c.r >> 3), widen6(c.g >> 2), widen5(c.b >> 3)}; }

Rgb onHighColourLattice(Rgb c) {
    auto round5 = [](uint8_t v) { return widen5((v * 31 + 127) / 255); };
    return {round5(c.r), round5(c.g), round5(c.b)};
}
