/*
 * Converts each pixel of a copied picture to the colour a 16-bit or 8-bit display would show, and
 * makes it opaque.
 */
#include "assets/review/screen_looks.h"

#include <map>

#include "assets/image/eight_bit_match.h"
#include "assets/image/high_colour.h"

RgbaImage asHighColour(const RgbaImage& screen) {
    RgbaImage out = screen;
    for (Rgba& p : out.pixels) {
        const Rgb shown = shownInHighColour({p.r, p.g, p.b});
        p = {shown.r, shown.g, shown.b, 255};
    }
    return out;
}

RgbaImage asPaletted(const RgbaImage& screen, const Palette& palette) {
    RgbaImage out = screen;
    // Each distinct colour is searched for in the palette once and then reused, under its packed
    // channels: red 1, green 2, blue 3 has key 66051.
    std::map<uint32_t, Rgb> matched;
    for (Rgba& p : out.pixels) {
        const uint32_t key = uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b;
        auto found = matched.find(key);
        if (found == matched.end()) {
            const Rgb colour{p.r, p.g, p.b};
            found = matched.emplace(key, palette[size_t(eightBitEntry(palette, colour))]).first;
        }
        p = {found->second.r, found->second.g, found->second.b, 255};
    }
    return out;
}
