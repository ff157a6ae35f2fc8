#include "assets/art/range/clay_pigeon_model.h"

#include <algorithm>
#include <cmath>

#include "assets/draw/noise.h"
#include "assets/render3d/primitives.h"
#include "assets/render3d/solid_noise.h"
#include "assets/stable_math.h"

namespace {

struct RadiusHeight {
    double r, h;
};

// The outside from the skirt's lower edge up to the top of the dome: the skirt, the
// shoulder ring, the dome with a raised ring round its crown.
const std::vector<RadiusHeight> outside = {
    {54.6, 0},    {55.0, 1.0},  {55.0, 7.5},  {54.5, 11.5}, {53.6, 14.2}, {52.2, 15.6}, {50.2, 16.1},
    {48.7, 16.5}, {46.0, 18.1}, {40.0, 20.7}, {33.0, 22.6}, {27.0, 23.6}, {25.2, 24.3}, {21.8, 24.4},
    {20.2, 23.8}, {12.0, 24.1}, {0.0, 24.3}};
// The inside from the skirt's lower edge up under the crown.
const std::vector<RadiusHeight> inside = {{53.0, 0},    {52.7, 0.5},  {52.6, 4.0},  {52.1, 10.5},
                                          {50.6, 13.4}, {47.0, 15.2}, {40.0, 18.0}, {30.0, 20.0},
                                          {20.0, 21.1}, {10.0, 21.5}, {0.0, 21.6}};

constexpr double stripeHalfWidth = 0.985;  // cosine of the stripes' half width (10 degrees)
constexpr double bandGapHalfWidth = 0.978;  // cosine of half a gap in the band (12 degrees)
constexpr double bandInner = 37, bandOuter = 49.5;

// The height of a branch where its radius is r (branches run outwards to inwards).
double heightAt(const std::vector<RadiusHeight>& branch, double r) {
    for (size_t i = branch.size() - 1; i > 0; --i) {
        const RadiusHeight a = branch[i], b = branch[i - 1];
        if (r >= a.r && r <= b.r) return a.h + (b.h - a.h) * (r - a.r) / (b.r - a.r);
    }
    return branch.front().h;
}

// How far a point of the pigeon's (radius, height) plane lies from its outside.
double depthBelowOutside(double r, double h) {
    double best = 1e300;
    for (size_t i = 0; i + 1 < outside.size(); ++i) {
        const RadiusHeight a = outside[i], b = outside[i + 1];
        const double dx = b.r - a.r, dy = b.h - a.h;
        const double t = std::clamp(((r - a.r) * dx + (h - a.h) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        const double ex = a.r + dx * t - r, ey = a.h + dy * t - h;
        best = std::min(best, ex * ex + ey * ey);
    }
    return std::sqrt(best);
}

// Directions round the axis (in the pigeon's y, z plane) of the three marks that show it spin.
constexpr double markY[3] = {1.0, -0.5, -0.5}, markZ[3] = {0.0, 0.8660254037844386, -0.8660254037844386};

bool nearMark(Vec3 p, double cosine) {
    const double r = std::sqrt(p.y * p.y + p.z * p.z);
    if (r < 1e-9) return false;
    for (int k = 0; k < 3; ++k)
        if ((p.y * markY[k] + p.z * markZ[k]) / r > cosine) return true;
    return false;
}

const Vec3 pitchBlack{0.022, 0.021, 0.020};
const Vec3 glossBlack{0.012, 0.012, 0.013};
const Vec3 clayOrange{0.92, 0.17, 0.012};

// Broken faces and the underside: dull dark grey-black pitch with a granular fracture.
SurfacePoint bareClay(Vec3 p, double depth) {
    const double grain = solidNoise(p * 1.6, 9);
    const Vec3 colour = depth > 0.35 ? Vec3{0.045, 0.042, 0.038} * (0.75 + 0.5 * grain) : pitchBlack;
    return {colour, 0, depth > 0.35 ? 0.9 : 0.62, 0};
}

SurfacePoint paint(Vec3 colour) { return {colour, 0, 0.62, 0.06}; }

SurfacePoint orangeClayAt(const Material&, Vec3 p, double) {
    const double r = std::sqrt(p.y * p.y + p.z * p.z), depth = depthBelowOutside(r, p.x);
    if (depth > 0.3) return bareClay(p, depth);
    return paint(nearMark(p, stripeHalfWidth) ? glossBlack : clayOrange);
}

SurfacePoint bandedClayAt(const Material&, Vec3 p, double) {
    const double r = std::sqrt(p.y * p.y + p.z * p.z), depth = depthBelowOutside(r, p.x);
    if (depth > 0.3) return bareClay(p, depth);
    const bool band = r > bandInner && r < bandOuter && !nearMark(p, bandGapHalfWidth);
    return paint(band ? clayOrange : glossBlack);
}

constexpr double chipThickness = 2.0;

// A chip's outer face keeps its paint; the rest of it is broken clay.
SurfacePoint paintedChipAt(const Material& m, Vec3 p, double) {
    return p.z > chipThickness - 0.3 ? paint(m.colour) : bareClay(p, 1);
}

// The cross-section of the shell for the lathe, in (height, radius): under the crown from
// the axis out to the skirt's edge, then up the outside back to the axis.
std::vector<Point2> wholeOutline() {
    std::vector<Point2> profile;
    for (size_t i = inside.size(); i-- > 0;) profile.push_back({inside[i].h, inside[i].r});
    for (const RadiusHeight& o : outside) profile.push_back({o.h, o.r});
    return profile;
}

// The cross-section of the part of the shell outside a break at radius `cut` (slanted:
// `slant` further out on the inside than on the outside), or inside it.
std::vector<Point2> outlineBeyond(double cut, double slant, bool rim) {
    const double outer = cut - slant, inner = cut + slant;
    std::vector<Point2> out{{heightAt(outside, outer), outer}};
    if (rim) {
        for (const RadiusHeight& o : std::vector<RadiusHeight>(outside.rbegin(), outside.rend()))
            if (o.r > outer) out.push_back({o.h, o.r});
        for (const RadiusHeight& i : inside)
            if (i.r > inner) out.push_back({i.h, i.r});
    } else {
        for (const RadiusHeight& o : outside)
            if (o.r < outer) out.push_back({o.h, o.r});
        for (const RadiusHeight& i : std::vector<RadiusHeight>(inside.rbegin(), inside.rend()))
            if (i.r < inner) out.push_back({i.h, i.r});
    }
    out.push_back({heightAt(inside, inner), inner});
    return out;
}

ClayPiece pieceOf(std::shared_ptr<Mesh> mesh, int material, const Placement& rest = {}) {
    const Bounds b = boundsOf(*mesh, rest);
    const Vec3 extent = b.high - b.low;
    return {mesh, material, rest, b.centre(), std::max({extent.x, extent.y, extent.z})};
}

}  // namespace

std::shared_ptr<const Mesh> clayPigeonMesh() {
    static const std::shared_ptr<const Mesh> whole = [] {
        auto mesh = std::make_shared<Mesh>();
        addLathe(*mesh, wholeOutline(), 96);
        return mesh;
    }();
    return whole;
}

std::vector<ClayPiece> clayPieces(uint32_t seed) {
    Dice dice(seed);
    // Breaks run out from the middle at uneven angles; each wedge breaks again across,
    // its crown from its rim, and the longer rims once more along their length.
    std::vector<double> angles{0};
    while (angles.back() < 2 * pi - 1.4) angles.push_back(angles.back() + dice.range(0.8, 1.3));
    angles.push_back(2 * pi);
    const double turn = dice.range(0, 2 * pi);
    std::vector<ClayPiece> pieces;
    for (size_t k = 0; k + 1 < angles.size(); ++k) {
        const double a0 = angles[k] + turn, a1 = angles[k + 1] + turn;
        const double cut = dice.range(20, 33), slant = dice.range(-2.5, 2.5);
        auto crown = std::make_shared<Mesh>();
        addLatheSector(*crown, outlineBeyond(cut, slant, false), a0, a1, 24);
        pieces.push_back(pieceOf(crown, 0));
        const int parts = a1 - a0 > 1.05 ? 2 : 1;
        for (int part = 0; part < parts; ++part) {
            const double split = a0 + (a1 - a0) * dice.range(0.4, 0.6);
            auto rim = std::make_shared<Mesh>();
            addLatheSector(*rim, outlineBeyond(cut, slant, true), parts == 1 ? a0 : part == 0 ? a0 : split,
                           parts == 1 ? a1 : part == 0 ? split : a1, 24);
            pieces.push_back(pieceOf(rim, 0));
        }
    }
    // Chips: flakes of painted skin and crumbs of the body, from along the breaks.
    for (int i = 0; i < 26; ++i) {
        std::vector<Point2> outline;
        const int corners = 5 + int(dice.range(0, 3));
        const double size = dice.range(2.5, 6.5);
        for (int c = 0; c < corners; ++c) {
            const double a = 2 * pi * (c + dice.range(-0.3, 0.3)) / corners, d = size * dice.range(0.6, 1.0);
            outline.push_back({stableCos(a) * d, stableSin(a) * d});
        }
        auto chip = std::make_shared<Mesh>();
        addExtrusion(*chip, outline, 0, chipThickness, 0.4);
        // Its painted face (z) turned out along the axis (x), then round it to where it sat.
        const double a = dice.range(0, 2 * pi), r = dice.range(10, 46);
        Placement rest = rotationAbout({1, 0, 0}, a).after(rotationAbout({0, 1, 0}, quarterTurn));
        rest.origin = {heightAt(outside, r) - chipThickness, stableCos(a) * r, stableSin(a) * r};
        pieces.push_back(pieceOf(chip, dice.range(0, 1) < 0.6 ? 1 : 2, rest));
    }
    return pieces;
}

std::vector<Material> clayMaterials(ClaySeries series) {
    Material shell{.colour = clayOrange, .roughness = 0.45};
    shell.pattern = series == ClaySeries::Orange ? orangeClayAt : bandedClayAt;
    Material mainPaint{.colour = series == ClaySeries::Orange ? clayOrange : glossBlack, .roughness = 0.45};
    mainPaint.pattern = paintedChipAt;
    Material otherPaint{.colour = series == ClaySeries::Orange ? glossBlack : clayOrange, .roughness = 0.45};
    otherPaint.pattern = paintedChipAt;
    return {shell, mainPaint, otherPaint};
}
