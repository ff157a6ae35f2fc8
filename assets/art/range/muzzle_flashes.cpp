// The muzzle flashes (1684 to 1703, flash pictures 1 to 20), drawn at the muzzle point of
// the pose (or at the telescope's aim point) just before the firing frame, which covers
// them where the weapon lies over them. The weapon points into the range, up and to the
// left of its muzzle on the screen, so a flash blooms mostly that way.
// Pictures 1 to 10 serve the rifles and shotguns without flash hiders: broad ragged
// fireballs and bright many-pointed stars; 11 to 15 the handguns: compact bursts, some
// with the side jets of a revolver's cylinder gap; 16 to 20 the rifles with flash hiders:
// small cores with the narrow prongs a birdcage hider throws. The game shows a pixel
// wholly or not at all, so the thinning flame is stippled.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/art/stage_pictures.h"
#include "assets/draw/noise.h"
#include "assets/draw/canvas_pixels.h"
#include "assets/draw/dust.h"
#include "assets/stable_math.h"

namespace {

constexpr int firstFlash = 1684;

enum class Kind { Fireball, Star, Burst, Prongs };

struct Flash {
    Kind kind;
    double size;    // reach of the flame from the muzzle, pixels
    int points;     // petals, rays or prongs
    double turn;    // where the first of them points, radians
    bool sideJets;  // a revolver's gap: flame squirting out to both sides
};

// By flash picture 1 to 20.
constexpr Flash flashes[20] = {
    {Kind::Fireball, 62, 7, 0.3, false},  {Kind::Fireball, 70, 9, 1.1, false}, {Kind::Fireball, 56, 6, 2.0, false},
    {Kind::Fireball, 66, 8, 0.7, false},  {Kind::Fireball, 60, 7, 2.6, false}, {Kind::Star, 58, 5, 0.2, false},
    {Kind::Star, 64, 6, 0.9, false},      {Kind::Star, 52, 4, 0.5, false},     {Kind::Star, 60, 7, 1.7, false},
    {Kind::Star, 55, 5, 1.2, false},      {Kind::Burst, 40, 5, 0.4, false},    {Kind::Burst, 45, 6, 1.3, true},
    {Kind::Burst, 37, 4, 0.8, false},     {Kind::Burst, 43, 6, 2.2, true},     {Kind::Burst, 39, 5, 1.8, false},
    {Kind::Prongs, 44, 4, 0.78, false},   {Kind::Prongs, 40, 3, 0.3, false},   {Kind::Prongs, 46, 5, 1.0, false},
    {Kind::Prongs, 42, 4, 0.1, false},    {Kind::Prongs, 38, 3, 1.4, false},
};

// The way the bore points on the screen, from the muzzle: up and to the left.
constexpr double ahead = -0.75 * M_PI;
const double forwardX = stableCos(ahead), forwardY = stableSin(ahead);

// A soft blob along a ray from the muzzle: from `start` to `end` pixels out along the
// direction (dx, dy), `width` pixels across at its widest.
double plume(double x, double y, double dx, double dy, double start, double end, double width) {
    if (width <= 0) return 0;
    const double along = x * dx + y * dy, across = -x * dy + y * dx;
    if (along < start - width || along > end + width) return 0;
    const double t = std::clamp((along - start) / (end - start), 0.0, 1.0);
    const double w = width * (0.35 + 0.65 * stableSin(M_PI * std::min(1.0, t * 1.15)));
    const double beyond = along < start ? (start - along) / width : along > end ? (along - end) / width : 0;
    const double d = across * across / (w * w) + beyond * beyond * 4;
    return stableExp(-d * 2.2);
}

double gauss(double x, double y, double cx, double cy, double radius) {
    const double dx = x - cx, dy = y - cy;
    return stableExp(-(dx * dx + dy * dy) / (radius * radius));
}

// What a kind of flash is made of, in parts of its size: a cloud rolling forward, a cone
// along the bore, and rays (petals, spikes or prongs) round a point a little ahead.
struct Look {
    double cloudAt, cloudRadius, cloudHeat;
    double coneStart, coneEnd, coneWidth, coneHeat;
    double raysFrom, rayStart, rayReach, rayReachSpread, rayWidth, rayHeat;
};
constexpr Look looks[] = {
    // A broad cloud, its edge licked into tongues.
    {0.42, 0.42, 0.6, 0, 0, 0, 0, 0.3, 0, 0.55, 0.3, 0.17, 0.4},
    // Sharp rays round a forward cone.
    {0, 1, 0, 0.1, 0.95, 0.16, 0.6, 0.2, 0, 0.45, 0.4, 0.07, 0.55},
    // A compact ball with short petals.
    {0.35, 0.38, 0.6, 0, 0, 0, 0, 0.25, 0, 0.5, 0.25, 0.14, 0.45},
    // The hider's slots throw narrow prongs straight out; little fire goes forward.
    {0, 1, 0, 0.15, 0.6, 0.1, 0.35, 0.12, 0.05, 0.8, 0.2, 0.09, 0.7},
};

// The flame's heat at (x, y) from the muzzle: above about 0.9 white hot, fading through
// yellow and orange to nothing.
double heat(const Flash& f, double x0, double y0, uint32_t seed) {
    const double s = f.size;
    const Look& look = looks[int(f.kind)];
    // The flame writhes: each point takes its heat from a point pushed about by noise.
    const float u = float(x0 / (s * 0.35)), v = float(y0 / (s * 0.35));
    const double x = x0 + s * 0.16 * (fractalNoise(u, v, 2, seed + 11) - 0.5);
    const double y = y0 + s * 0.16 * (fractalNoise(u, v, 2, seed + 12) - 0.5);
    // The heart of the flash, a little ahead of the muzzle.
    double h = gauss(x, y, forwardX * s * 0.16, forwardY * s * 0.16, s * 0.17) * 1.05;
    h += gauss(x, y, forwardX * s * look.cloudAt, forwardY * s * look.cloudAt, s * look.cloudRadius) * look.cloudHeat;
    h += plume(x, y, forwardX, forwardY, s * look.coneStart, s * look.coneEnd, s * look.coneWidth) * look.coneHeat;
    const double rx = x - forwardX * s * look.raysFrom, ry = y - forwardY * s * look.raysFrom;
    for (int k = 0; k < f.points; ++k) {
        const double a = ahead + f.turn + 2 * M_PI * k / f.points;
        const double reach = s * (look.rayReach + look.rayReachSpread * latticeValue(k, int(f.kind) + 1, seed));
        h += plume(rx, ry, stableCos(a), stableSin(a), s * look.rayStart, reach, s * look.rayWidth) * look.rayHeat;
    }
    // A revolver's cylinder gap squirts flame out to both sides.
    if (f.sideJets)
        for (double side : {-1.0, 1.0})
            h += plume(x, y + s * 0.25, side * -forwardY, side * forwardX, s * 0.15, s * 0.6, s * 0.12) * 0.4;
    // Turbulence tears the edges.
    const double torn = fractalNoise(float(x / (s * 0.14)), float(y / (s * 0.14)), 3, seed);
    return h * (0.45 + 0.9 * torn);
}

// White hot, yellow, orange, a red edge: the crosshair's reds, so that the game palette
// gives 8-bit colour one red for both.
void flameColour(double h, double& r, double& g, double& b) {
    struct Stop {
        double at, r, g, b;
    };
    constexpr Stop ramp[] = {{0.1, 0.87, 0.22, 0.09}, {0.2, 1.0, 0.26, 0.13}, {0.35, 1.0, 0.5, 0.12}, {0.55, 1.0, 0.76, 0.28},
                             {0.8, 1.0, 0.92, 0.6}, {1.05, 1.0, 1.0, 0.92}};
    if (h <= ramp[0].at) {
        r = ramp[0].r, g = ramp[0].g, b = ramp[0].b;
        return;
    }
    for (size_t i = 1; i < std::size(ramp); ++i)
        if (h <= ramp[i].at) {
            const double t = (h - ramp[i - 1].at) / (ramp[i].at - ramp[i - 1].at);
            r = ramp[i - 1].r + (ramp[i].r - ramp[i - 1].r) * t;
            g = ramp[i - 1].g + (ramp[i].g - ramp[i - 1].g) * t;
            b = ramp[i - 1].b + (ramp[i].b - ramp[i - 1].b) * t;
            return;
        }
    r = ramp[std::size(ramp) - 1].r, g = ramp[std::size(ramp) - 1].g, b = ramp[std::size(ramp) - 1].b;
}

// Burning grains flung out ahead of a fireball or star.
void sparks(const Canvas& canvas, const Flash& f, uint32_t seed) {
    if (f.kind != Kind::Fireball && f.kind != Kind::Star) return;
    cairo_t* cr = canvas.cr();
    Dice dice(seed);
    for (int i = 0; i < 14; ++i) {
        const double a = ahead + dice.range(-1.1, 1.1), d = f.size * dice.range(0.7, 1.15);
        cairo_arc(cr, stableCos(a) * d, stableSin(a) * d, dice.range(0.7, 1.4), 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, dice.range(0.7, 0.95), 0.45);
        cairo_fill(cr);
    }
}

void drawFlash(const Canvas& canvas, const Flash& f, uint32_t seed) {
    rewritePixels(canvas, [&](int px, int py, uint32_t& pixel) {
        const double x = canvas.left() + px + 0.5, y = canvas.top() + py + 0.5;
        const double h = heat(f, x, y, seed);
        const double a = std::clamp((h - 0.06) * 2.6, 0.0, 1.0);
        if (a <= 0) return;
        double r, g, b;
        flameColour(h, r, g, b);
        auto channel = [&](double c) { return uint32_t(std::lround(c * a * 255)); };
        pixel = uint32_t(std::lround(a * 255)) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
    });
    sparks(canvas, f, seed + 7);
    stippleCanvas(canvas, seed);
}

}  // namespace

void addMuzzleFlashPictures(std::vector<PictureDesign>& out) {
    for (int n = 0; n < 20; ++n) {
        const Flash& f = flashes[n];
        // Round the muzzle, reaching furthest up and to the left.
        const int back = int(std::ceil(f.size * 0.55)), ahead = int(std::ceil(f.size * 1.3));
        const Area area{-ahead, -ahead, ahead + back, ahead + back};
        const uint32_t seed = uint32_t(firstFlash + n);
        out.push_back({firstFlash + n, area, {}, [&f, seed](const Canvas& c) { drawFlash(c, f, seed); }});
    }
}
