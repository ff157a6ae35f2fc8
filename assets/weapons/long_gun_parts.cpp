/*
 * Turns a few measurements of a long gun's piece into solid geometry added to the mesh the caller
 * passes in. Round pieces are profiles in x and radius spun about the bore's direction, stocks and
 * pump fore-ends are lofts through cross-sections listed from back to front, and flat pieces are
 * side outlines given a thickness. Most sizes are fractions of the measurements passed in, so the
 * same shape serves guns of different size. Nothing is kept between calls; the telescope alone
 * takes the whole set of parts, since its lenses need a second material.
 */
#include "assets/weapons/long_gun_parts.h"

#include <algorithm>
#include <cmath>

#include "assets/stable_math.h"

void addScope(WeaponParts& parts, double xEye, double xFront, double y, double tube, double objective, double yMount) {
    Mesh& body = parts[WeaponMaterial::MatteBlack];
    const double length = xFront - xEye;
    const double eyeBell = tube * 1.45;
    addLathe(body,
             {{xEye, 0},
              {xEye, eyeBell * 0.85},
              {xEye + 0.4, eyeBell},
              {xEye + length * 0.14, eyeBell},
              {xEye + length * 0.24, tube},
              {xEye + length * 0.62, tube},
              {xEye + length * 0.78, objective},
              {xFront - 0.3, objective},
              {xFront, objective * 0.9},
              {xFront, 0}},
             40, translation({0, y, 0}));
    // Turrets on top and on the right.
    const double middle = xEye + length * 0.43;
    // Each turret starts 0.8 of the tube's radius from the axis, so its foot is buried in the tube
    // and no gap shows; it ends at 1.8 radii.
    addCylinder(body, 0, tube * 1.0, tube * 0.62, tube * 0.62, 24, translation({middle, y + tube * 0.8, 0}).after(rotationAbout({0, 0, 1}, quarterTurn)));
    addCylinder(body, 0, tube * 1.0, tube * 0.62, tube * 0.62, 24, translation({middle, y, tube * 0.8}).after(rotationAbout({0, 1, 0}, -quarterTurn)));
    // The lenses, set a little into each end.
    Mesh& glass = parts[WeaponMaterial::Glass];
    // The body's profile closes in a flat disc at both ends, so each lens stands 0.02 beyond it;
    // flush or deeper, the disc would hide it.
    addCylinder(glass, xFront - 0.2, xFront + 0.02, objective * 0.82, objective * 0.82, 32, translation({0, y, 0}));
    addCylinder(glass, xEye - 0.02, xEye + 0.2, eyeBell * 0.72, eyeBell * 0.72, 32, translation({0, y, 0}));
    // Rings and their bases.
    for (double x : {xEye + length * 0.3, xEye + length * 0.56}) {
        // Both rings must sit on the plain tube, which runs from 0.24 to 0.62 of the length. The
        // margin is 0.06 of the length against a half breadth of 0.9, so a telescope shorter than
        // 15 would have its rings overhang the tapers.
        addCylinder(body, x - 0.9, x + 0.9, tube * 1.18, tube * 1.18, 28, translation({0, y, 0}));
        addBox(body, {x - 0.8, yMount, -tube * 0.7}, {x + 0.8, y - tube * 0.9, tube * 0.7}, 0.15);
    }
}

void addCurvedMagazine(Mesh& mesh, double xBack, double xFront, double yTop, double length, double curve,
                       double halfWidth) {
    constexpr int steps = 10;
    // The shift grows with the square of the depth, so the magazine leaves the gun straight down
    // and bends more towards its foot. With length 15 and curve 0.05 it is 0.19 halfway and 0.75
    // at the bottom. The length must not be zero.
    auto shift = [&](double d) { return curve * d * d / length; };
    std::vector<Point2> outline;
    for (int i = 0; i <= steps; ++i) {  // the front edge, downwards
        const double d = length * i / steps;
        outline.push_back({xFront + shift(d), yTop - d});
    }
    for (int i = steps; i >= 0; --i) {  // the back edge, upwards
        const double d = length * i / steps;
        outline.push_back({xBack + shift(d), yTop - d});
    }
    addSidePiece(mesh, outline, halfWidth, std::min(0.35, halfWidth * 0.4));
    // The floor plate, a little proud of the body.
    const double bottom = yTop - length, s = shift(length);
    addBox(mesh, {xBack + s - 0.25, bottom - 0.45, -halfWidth - 0.15}, {xFront + s + 0.35, bottom + 0.5, halfWidth + 0.15}, 0.2);
}

void addHandguard(Mesh& mesh, double x0, double x1, double radius, double y) {
    std::vector<Point2> profile{{x0, 0}, {x0, radius * 0.92}};
    // A whole number of ribs is fitted by stretching the step: from 2.5 to 27 gives 18 ribs of
    // 1.36 each. Short handguards still get four.
    const int ribs = std::max(4, int((x1 - x0) / 1.3));
    const double step = (x1 - x0) / ribs;
    for (int i = 0; i < ribs; ++i) {
        const double a = x0 + step * i;
        profile.push_back({a + step * 0.15, radius});
        profile.push_back({a + step * 0.6, radius});
        profile.push_back({a + step * 0.75, radius * 0.93});
        profile.push_back({a + step * 0.95, radius * 0.93});
    }
    profile.push_back({x1, radius * 0.92});
    profile.push_back({x1, 0});
    addLathe(mesh, profile, 36, translation({0, y, 0}));
}

void addFlashHider(Mesh& mesh, double x0, double x1, double radius) {
    const double l = x1 - x0;
    addLathe(mesh,
             {{x0, 0}, {x0, radius * 0.8}, {x0 + l * 0.12, radius}, {x1 - l * 0.08, radius}, {x1, radius * 0.86},
              {x1, radius * 0.55}, {x1 - l * 0.4, radius * 0.45}, {x1 - l * 0.4, 0}},
             28);
    // Slots round the hider, dark against its face.
    for (int k = 0; k < 5; ++k) {
        const double a = pi * (0.1 + 0.4 * k);
        const Placement turn = rotationAbout({1, 0, 0}, a);
        // These are added boxes, not cuts; they rise 1% above the full radius so that the surface
        // does not cover them.
        addBox(mesh, {x0 + l * 0.3, radius * 0.75, -0.12}, {x1 - l * 0.15, radius * 1.01, 0.12}, 0, turn);
    }
}

void addSporterStock(Mesh& mesh, const SporterStock& s) {
    const double w = s.halfWidth;
    const bool pistolGrip = s.gripCap != 0;
    const double wrist = pistolGrip ? s.action - 2.4 : s.action - 3.4;
    // Sections must follow one another in rising x or the loft folds back on itself, so the grip
    // has to lie at least about 14.6 ahead of the butt.
    std::vector<LoftSection> sections{
        {s.butt, s.heel, s.toe, w * 0.98, 3.2},
        {s.butt + 3, s.heel + 0.15, s.toe + 0.6, w, 3.0},
        {s.butt + (s.grip - s.butt) * 0.45, s.comb, s.toe + (wrist - s.toe) * 0.55, w * 0.98, 2.8},
        {s.grip - 8, s.comb + 0.15, wrist - 1.2, w * 0.9, 2.6},
        {s.grip - 3.5, s.comb - 0.5, wrist, w * 0.78, 2.4},
    };
    if (pistolGrip) {
        // The underside dips to the cap and climbs steeply behind the guard: with a cap at -8.2
        // and action at -4.2 it runs -7.0, -8.2, -7.8, -5.0.
        sections.push_back({s.grip - 0.5, s.comb - 0.6, s.gripCap + 1.2, w * 0.8, 2.4});
        sections.push_back({s.grip + 2, s.comb - 0.6, s.gripCap, w * 0.82, 2.4});
        sections.push_back({s.grip + 3.6, s.comb - 0.5, s.gripCap + 0.4, w * 0.82, 2.4});
        sections.push_back({s.grip + 4.4, s.comb - 0.4, s.action - 0.8, w * 0.86, 2.6});
    } else {
        sections.push_back({s.grip + 2, s.comb - 0.6, wrist + 0.3, w * 0.8, 2.4});
        sections.push_back({s.grip + 4.4, s.comb - 0.4, s.action - 0.4, w * 0.86, 2.6});
    }
    sections.push_back({s.grip + 6, -0.5, s.action, w * 0.92, 2.8});
    if (s.foreEnd > 0) {
        sections.push_back({0, 0.1, s.foreEndBottom, w * 0.9, 2.6});
        sections.push_back({s.foreEnd * 0.6, 0.1, s.foreEndBottom + 0.4, w * 0.82, 2.4});
        sections.push_back({s.foreEnd - 1.2, 0.05, s.foreEndBottom + 0.8, w * 0.74, 2.3});
        sections.push_back({s.foreEnd, -0.3, s.foreEndBottom + 1.4, w * 0.5, 2.2});
    } else {
        // Without a fore-end, foreEnd still sets where the stock stops, and foreEndBottom is not
        // read.
        sections.push_back({s.foreEnd - 0.6, -0.5, s.action + 0.3, w * 0.88, 2.6});
        sections.push_back({s.foreEnd, -0.8, s.action + 0.9, w * 0.6, 2.4});
    }
    addLoft(mesh, sections, 36);
}

void addPumpForend(Mesh& mesh, double x0, double x1, double yTop, double yBottom, double halfWidth) {
    const double ribs = std::max(4.0, std::floor((x1 - x0) / 1.2));
    const double step = (x1 - x0) / ribs;
    std::vector<LoftSection> sections{{x0, yTop - 0.4, yBottom + 0.4, halfWidth * 0.85, 3}};
    for (int i = 0; i < int(ribs); ++i) {
        const double a = x0 + step * i;
        sections.push_back({a + step * 0.2, yTop, yBottom, halfWidth, 3});
        sections.push_back({a + step * 0.6, yTop, yBottom, halfWidth, 3});
        sections.push_back({a + step * 0.72, yTop - 0.12, yBottom + 0.2, halfWidth * 0.9, 3});
        sections.push_back({a + step * 0.92, yTop - 0.12, yBottom + 0.2, halfWidth * 0.9, 3});
    }
    sections.push_back({x1, yTop - 0.4, yBottom + 0.4, halfWidth * 0.85, 3});
    addLoft(mesh, sections, 32);
}
