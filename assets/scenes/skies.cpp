#include "assets/scenes/skies.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/draw/noise.h"
#include "assets/stable_math.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// The angle of (x, y) from the x axis, from plain arithmetic (within 1e-5 radians).
double angleOf(double y, double x) {
    const double ax = std::abs(x), ay = std::abs(y);
    if (ax == 0 && ay == 0) return 0;
    const double t = std::min(ax, ay) / std::max(ax, ay), t2 = t * t;
    double a = t * (0.9998660 + t2 * (-0.3302995 + t2 * (0.1801410 + t2 * (-0.0851330 + t2 * 0.0208351))));
    if (ay > ax) a = pi / 2 - a;
    if (x < 0) a = pi - a;
    return y < 0 ? -a : a;
}

double fractal1(double x, int octaves, uint32_t seed) { return fractalNoise(float(x), 0.5f, octaves, seed); }

// The outline's height above the horizon at an azimuth.
double outlineAt(const FarCountry& c, double azimuth) {
    if (!c.blocks) return c.height + c.rise * (fractal1(azimuth * c.grain, 5, c.seed) - 0.5) * 2;
    // Roofs: blocks of hashed widths, each of one height.
    const double cell = azimuth * c.grain;
    const int k = int(std::floor(cell));
    const double h = double(hash32(uint32_t(k) * 2654435761u + c.seed) >> 8) / 16777216.0;
    return c.height + c.rise * (h - 0.5) * 2;
}

Vec3 clouds(const SkyLook& s, Vec3 d, Vec3 sky) {
    if (s.cloudCover <= 0 || d.y <= 0.02) return sky;
    const double u = d.x / d.y * 0.6, v = d.z / d.y * 0.6;
    const double n = fractalNoise(float(u), float(v), 5, s.seed);
    const double cover = std::clamp((n - (1 - s.cloudCover) * 0.7 - 0.15) * 4, 0.0, 1.0);
    if (cover <= 0) return sky;
    // Lit where the cloud thins towards the sun.
    const double toward = fractalNoise(float(u + s.sunTowards.x * 0.05), float(v + s.sunTowards.z * 0.05), 5, s.seed);
    const Vec3 cloud = lerp(s.cloudShade, s.cloudLit, std::clamp(0.5 + (n - toward) * 6, 0.0, 1.0));
    // Thinner and hazier towards the horizon.
    const double fade = std::clamp(d.y * 4, 0.0, 1.0);
    return lerp(sky, lerp(s.horizon, cloud, fade), cover * (0.4 + 0.6 * fade));
}

// How far up from the horizon to the zenith the sky's colour has gone, by the sine of
// the elevation: quickly at first, so the horizon's haze stays a band.
constexpr int riseSteps = 1024;
const std::array<double, riseSteps + 1> skyRise = [] {
    std::array<double, riseSteps + 1> t{};
    for (int i = 0; i <= riseSteps; ++i) t[size_t(i)] = stablePow(double(i) / riseSteps, 0.45);
    return t;
}();

double riseAt(double y) {
    const double f = std::clamp(y, 0.0, 1.0) * riseSteps;
    const int i = std::min(int(f), riseSteps - 1);
    return skyRise[size_t(i)] + (skyRise[size_t(i + 1)] - skyRise[size_t(i)]) * (f - i);
}

Vec3 skyAt(const SkyLook& s, Vec3 d) {
    if (d.y < 0) return s.below;
    Vec3 sky = lerp(s.horizon, s.zenith, riseAt(d.y));
    const double g = std::max(0.0, dot(d, normalised(s.sunTowards)));
    // The glow round the sun, and the sun's disc: g to the 16th and about the 300th.
    const double g2 = g * g, g4 = g2 * g2, g8 = g4 * g4, g16 = g8 * g8, g32 = g16 * g16, g256 = g32 * g32 * g32 * g32 * g32 * g32 * g32 * g32;
    sky = sky + s.sunGlow * (g16 * 0.5 + g256 * g32 * g8 * 3);
    sky = clouds(s, d, sky);
    if (s.stars > 0) {
        // A star where a fine grid of directions draws one.
        const double cells = 900;
        const int a = int(std::floor(d.x * cells)), b = int(std::floor(d.y * cells)), c = int(std::floor(d.z * cells));
        const uint32_t h = hash32(uint32_t(a) * 73856093u ^ uint32_t(b) * 19349663u ^ uint32_t(c) * 83492791u ^ s.seed);
        if (double(h & 0xFFFF) / 65536.0 < s.stars * 0.004) {
            const double bright = double(h >> 24) / 255.0;
            sky = sky + Vec3{0.9, 0.92, 1.0} * (0.2 + bright * bright * 1.5) * std::clamp(d.y * 5, 0.0, 1.0);
        }
    }
    return sky;
}

}  // namespace

SkyFunction skyWith(const SkyLook& look, const std::vector<FarCountry>& country) {
    return [look, country](Vec3 direction) {
        const Vec3 d = normalised(direction);
        const double across = std::sqrt(d.x * d.x + d.z * d.z);
        if (across > 1e-9 && !country.empty()) {
            const double elevation = d.y / across, azimuth = angleOf(d.x, -d.z);
            for (auto band = country.rbegin(); band != country.rend(); ++band) {
                const double top = outlineAt(*band, azimuth);
                if (elevation > top) continue;
                const double t = std::clamp(elevation / std::max(top, 1e-6), 0.0, 1.0);
                const double grain = fractalNoise(float(azimuth * 400), float(elevation * 400), 2, band->seed + 5);
                return lerp(band->bottom, band->top, t) * (0.92 + 0.16 * grain);
            }
        }
        return skyAt(look, d);
    };
}
