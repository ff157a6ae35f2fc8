#include "assets/render3d/tone_curve.h"

#include <algorithm>
#include <array>

#include "assets/stable_math.h"

namespace {

constexpr int steps = 4096;
constexpr double knee = 0.72;

// sRGB levels of linear values 0 to 1 in `steps` steps.
const std::array<uint8_t, steps + 1> levels = [] {
    std::array<uint8_t, steps + 1> table{};
    for (int i = 0; i <= steps; ++i) {
        const double v = double(i) / steps;
        const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * stablePow(v, 1 / 2.4) - 0.055;
        table[size_t(i)] = uint8_t(s * 255 + 0.5);
    }
    return table;
}();

}  // namespace

uint8_t sRgbLevel(double linear) {
    if (!(linear > 0)) return 0;
    return levels[size_t(std::min(linear, 1.0) * steps + 0.5)];
}

uint8_t toPictureLevel(double linear) {
    if (!(linear > 0)) return 0;
    // Above the knee the rest of the range is approached but never reached.
    const double over = linear - knee;
    const double v = over <= 0 ? linear : knee + (1 - knee) * over / (over + (1 - knee));
    return levels[size_t(v * steps + 0.5)];
}
