/*
 * Converts between 8-bit sRGB levels, linear light and OKLab. Levels are decoded through one
 * table, which levelOfLinear also searches in the opposite direction. fromLab undoes the steps of
 * toLab in reverse order and ends in toSrgb8, which clamps and rounds.
 */
#include "assets/image/oklab.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/stable_math.h"

namespace {

const std::array<float, 256>& linearTable() {
    // Built on the first call; the language guarantees a single initialisation even if several
    // threads arrive together.
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[size_t(i)] = float(c <= 0.04045 ? c / 12.92 : stablePow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

uint8_t toSrgb8(double linear) {
    // fromLab can produce channels below 0 or above 1 for colours sRGB cannot show; each is
    // clamped on its own.
    linear = std::clamp(linear, 0.0, 1.0);
    const double c = linear <= 0.0031308 ? linear * 12.92 : 1.055 * stablePow(linear, 1 / 2.4) - 0.055;
    return uint8_t(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
}

}  // namespace

float linearOfLevel(uint8_t level) { return linearTable()[level]; }

uint8_t levelOfLinear(double linear) {
    const auto& lin = linearTable();
    // The first level whose light passes the middle between it and the level below.
    int low = 0, high = 255;
    // Relies on the table rising. mid is rounded up so that low = mid always makes progress and
    // mid - 1 never falls below 0. Light below the range ends at 0, above it at 255.
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if ((double(lin[size_t(mid - 1)]) + lin[size_t(mid)]) / 2 <= linear)
            low = mid;
        else
            high = mid - 1;
    }
    return uint8_t(low);
}

Lab toLab(uint8_t r8, uint8_t g8, uint8_t b8) {
    const auto& lin = linearTable();
    const double r = lin[r8], g = lin[g8], b = lin[b8];
    // Each row of weights sums to 1, so a grey gives equal l, m and s, and a and b come out
    // practically 0.
    const double l = stableCbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = stableCbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = stableCbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {float(0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s),
            float(1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s),
            float(0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s)};
}

void fromLab(const Lab& c, uint8_t& r, uint8_t& g, uint8_t& b) {
    const double l = c.l + 0.3963377774 * c.a + 0.2158037573 * c.b;
    const double m = c.l - 0.1055613458 * c.a - 0.0638541728 * c.b;
    const double s = c.l - 0.0894841775 * c.a - 1.2914855480 * c.b;
    // Cubing undoes the cube roots of toLab and keeps the sign.
    const double l3 = l * l * l, m3 = m * m * m, s3 = s * s * s;
    r = toSrgb8(4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3);
    g = toSrgb8(-1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3);
    b = toSrgb8(-0.0041960863 * l3 - 0.7034186147 * m3 + 1.7076147010 * s3);
}
