#include "assets/art/range/cartridge_profiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/stable_math.h"

namespace {

// A solid of revolution seen from the side: its half-width at each height.
struct Profile {
    std::vector<std::pair<double, double>> points;  // (height, radius), bottom up
};

// Lit from the left: a dark rim on each side, the highlight a third of the way across.
cairo_pattern_t* cylinderShading(double left, double right, Tone t) {
    auto clamp = [](double v) { return std::min(1.0, v); };
    cairo_pattern_t* p = cairo_pattern_create_linear(left, 0, right, 0);
    cairo_pattern_add_color_stop_rgb(p, 0.0, t.r * 0.45, t.g * 0.45, t.b * 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0.22, clamp(t.r * 1.35), clamp(t.g * 1.35), clamp(t.b * 1.35));
    cairo_pattern_add_color_stop_rgb(p, 0.34, clamp(t.r * 1.12), clamp(t.g * 1.12), clamp(t.b * 1.12));
    cairo_pattern_add_color_stop_rgb(p, 0.7, t.r * 0.8, t.g * 0.8, t.b * 0.8);
    cairo_pattern_add_color_stop_rgb(p, 1.0, t.r * 0.32, t.g * 0.32, t.b * 0.32);
    return p;
}

// Fills the profile between two heights with the material, outlined in its own dark.
void fillProfile(cairo_t* cr, const Profile& profile, double x, double baseY, double scale, double widen, Tone t) {
    if (profile.points.empty()) return;
    double widest = 0;
    for (const auto& [h, r] : profile.points) {
        cairo_line_to(cr, x + r * scale * widen, baseY - h * scale);
        widest = std::max(widest, r);
    }
    for (auto it = profile.points.rbegin(); it != profile.points.rend(); ++it)
        cairo_line_to(cr, x - it->second * scale * widen, baseY - it->first * scale);
    cairo_close_path(cr);
    cairo_pattern_t* shade = cylinderShading(x - widest * scale * widen, x + widest * scale * widen, t);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    cairo_set_source_rgba(cr, t.r * 0.2, t.g * 0.2, t.b * 0.2, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

constexpr Tone brassTone{0.88, 0.68, 0.32}, nickelTone{0.78, 0.79, 0.80};

// The bullet above the case mouth, its nose drawn as a curve of the shape's kind.
Profile bulletProfile(const MetallicCartridge& c, double from, double to) {
    const double r = c.neckDiameter / 2 - 0.3, length = to - from;
    Profile p;
    auto nose = [&](double start, double tipRadius, double curve) {
        // From full radius at `start` to tipRadius at the top, bulging by `curve`.
        for (int i = 0; i <= 8; ++i) {
            const double t = i / 8.0;
            const double radius = tipRadius + (r - tipRadius) * stablePow(1 - t, curve);
            p.points.push_back({start + (to - start) * t, radius});
        }
    };
    p.points.push_back({from, r});
    switch (c.bullet) {
    case BulletShape::Spitzer: nose(from + length * 0.25, 0.35, 0.55); break;
    case BulletShape::RoundNose: nose(from + length * 0.3, r * 0.3, 0.35); break;
    case BulletShape::FlatNose: nose(from + length * 0.3, r * 0.5, 0.6); break;
    case BulletShape::HollowPoint: nose(from + length * 0.35, r * 0.62, 0.6); break;
    case BulletShape::SemiWadcutter:
        p.points.push_back({from + length * 0.35, r});
        p.points.push_back({from + length * 0.35, r * 0.72});
        p.points.push_back({to, r * 0.55});
        break;
    }
    return p;
}

Profile caseProfile(const MetallicCartridge& c) {
    const double base = c.baseDiameter / 2, rim = c.rimDiameter / 2;
    Profile p{{{0, rim}, {1.3, rim}}};
    double h = 1.3;
    if (!c.rimmed) {
        p.points.push_back({h, base * 0.82});
        p.points.push_back({h + 1.1, base * 0.82});
        h += 1.1;
    }
    if (c.belted) {
        p.points.push_back({h, base});
        p.points.push_back({h + 4.5, base});
        h += 4.5;
        p.points.push_back({h, base * 0.96});
    } else {
        p.points.push_back({h, base});
    }
    if (c.shoulderHeight > 0) {
        p.points.push_back({c.shoulderHeight, c.shoulderDiameter / 2});
        p.points.push_back({c.neckHeight, c.neckDiameter / 2});
        p.points.push_back({c.caseLength, c.neckDiameter / 2});
    } else {
        p.points.push_back({c.caseLength, base * 0.985});
    }
    return p;
}

}  // namespace

void drawCartridge(cairo_t* cr, const MetallicCartridge& c, double x, double baseY, double scale, double widen) {
    cairo_save(cr);
    // The bullet sits a little into the case mouth.
    const double seat = c.caseLength - 0.6;
    const Profile bullet = bulletProfile(c, seat, c.overallLength);
    if (c.tipLength > 0) {
        Profile body, tip;
        for (const auto& point : bullet.points)
            (point.first <= c.overallLength - c.tipLength ? body : tip).points.push_back(point);
        // Both parts share the height where they meet.
        tip.points.insert(tip.points.begin(), body.points.back());
        fillProfile(cr, body, x, baseY, scale, widen, c.jacket);
        fillProfile(cr, tip, x, baseY, scale, widen, c.tip);
    } else {
        fillProfile(cr, bullet, x, baseY, scale, widen, c.jacket);
    }
    if (c.bullet == BulletShape::HollowPoint) {
        const double r = (c.neckDiameter / 2 - 0.3) * 0.35 * scale * widen;
        cairo_save(cr);
        cairo_translate(cr, x, baseY - c.overallLength * scale + 1.2);
        cairo_scale(cr, 1, 0.45);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.18, 0.09, 0.04);
        cairo_fill(cr);
    }
    fillProfile(cr, caseProfile(c), x, baseY, scale, widen, c.metal == CaseMetal::Brass ? brassTone : nickelTone);
    cairo_restore(cr);
}

void drawShell(cairo_t* cr, const ShotgunShell& s, double x, double baseY, double scale, double widen) {
    cairo_save(cr);
    const double r = s.diameter / 2, top = s.length;
    // The hull, closed at the top by its crimp, which rounds in a little.
    Profile hull{{{s.headHeight - 0.5, r * 0.99}, {top - 3.0, r * 0.99}, {top - 1.2, r * 0.93}, {top, r * 0.8}}};
    fillProfile(cr, hull, x, baseY, scale, widen, s.hull);
    // The fold lines of the crimp meet at the middle of the top.
    const double crimpTop = baseY - top * scale, crimpLow = baseY - (top - 3.2) * scale;
    cairo_set_line_width(cr, 1);
    for (double f : {-0.55, 0.0, 0.55}) {
        cairo_move_to(cr, x + f * r * scale * widen, crimpLow);
        cairo_line_to(cr, x + f * 0.4 * r * scale * widen, crimpTop + 0.6);
        cairo_set_source_rgba(cr, s.hull.r * 0.35, s.hull.g * 0.35, s.hull.b * 0.35, 0.8);
        cairo_stroke(cr);
    }
    // Fine ribs along the hull.
    for (double f : {-0.6, -0.2, 0.2, 0.6}) {
        cairo_move_to(cr, x + f * r * scale * widen, baseY - (s.headHeight + 1) * scale);
        cairo_line_to(cr, x + f * r * scale * widen, crimpLow - 1);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
        cairo_stroke(cr);
    }
    // The brass head with its rim.
    const double rim = s.rimDiameter / 2;
    Profile head{{{0, rim}, {1.5, rim}, {1.5, r * 1.01}, {s.headHeight, r * 1.01}}};
    fillProfile(cr, head, x, baseY, scale, widen, brassTone);
    cairo_restore(cr);
}
