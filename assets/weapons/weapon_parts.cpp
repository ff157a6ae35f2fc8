#include "assets/weapons/weapon_parts.h"

#include <algorithm>
#include <cmath>

#include "assets/stable_math.h"

namespace {

constexpr int roundSegments = 28;

Placement lean(Point2 top, double angle) {
    // The grip's own x axis runs down it.
    return translation({top.x, top.y, 0}).after(rotationAbout({0, 0, 1}, -quarterTurn - angle));
}

}  // namespace

WeaponModel WeaponParts::finish(Vec3 muzzle, Vec3 grip, Vec3 support) const {
    WeaponModel model;
    for (size_t m = 0; m < weaponMaterialCount; ++m) {
        if (meshes_[m].triangles.empty()) continue;
        model.meshes[m] = std::make_shared<const Mesh>(meshes_[m]);
        const Bounds b = boundsOf(meshes_[m]);
        model.bounds.include(b.low);
        model.bounds.include(b.high);
    }
    model.muzzle = muzzle;
    model.grip = grip;
    model.support = support;
    return model;
}

void addBarrel(Mesh& mesh, double x0, double x1, double rearRadius, double muzzleRadius, double boreRadius, double y) {
    const double crown = std::min(0.25, muzzleRadius * 0.2);
    addLathe(mesh,
             {{x0, 0},
              {x0, rearRadius},
              {x1 - crown, muzzleRadius},
              {x1, muzzleRadius - crown},
              {x1, boreRadius},
              {x1 - std::min(4.0, (x1 - x0) * 0.3), boreRadius},
              {x1 - std::min(4.0, (x1 - x0) * 0.3), 0}},
             roundSegments, translation({0, y, 0}));
}

void addRod(Mesh& mesh, double x0, double x1, double y, double radius, double z) {
    addCylinder(mesh, x0, x1, radius, radius, radius < 0.3 ? 12 : roundSegments, translation({0, y, z}));
}

void addSidePiece(Mesh& mesh, const std::vector<Point2>& outline, double halfWidth, double round, double z) {
    addExtrusion(mesh, outline, z - halfWidth, z + halfWidth, round);
}

void addGrip(Mesh& mesh, Point2 top, double angle, double length, double depthTop, double depthBottom, double halfWidth) {
    std::vector<LoftSection> sections;
    constexpr int steps = 8;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double depth = depthTop + (depthBottom - depthTop) * t;
        // Rounded at the bottom, a little fuller in the palm.
        const double swell = 1 + 0.08 * stableSin(t * pi);
        const double end = i == steps ? 0.8 : 1;
        sections.push_back({length * t, depth / 2 * swell * end, -depth / 2 * swell * end, halfWidth * swell * end, 2.6});
    }
    addLoft(mesh, sections, roundSegments, lean(top, angle));
}

void addTriggerGuard(Mesh& mesh, double xBack, double xFront, double yTop, double depth, double thickness) {
    const double r = std::min(depth * 0.6, (xFront - xBack) * 0.3);
    std::vector<Point2> path{{xFront, yTop + 0.2}};
    for (int i = 0; i <= 6; ++i) {  // the front bend
        const double a = quarterTurn * i / 6;
        path.push_back({xFront - r + r * stableCos(a), yTop - depth + r - r * stableSin(a)});
    }
    for (int i = 0; i <= 6; ++i) {  // the rear bend, gentler
        const double a = quarterTurn * i / 6;
        path.push_back({xBack + r * 1.4 - r * 1.4 * stableSin(a), yTop - depth + r * 0.7 - r * 0.7 * stableCos(a)});
    }
    path.push_back({xBack, yTop + 0.2});
    addBar(mesh, path, thickness / 2, thickness * 0.9, 3, 12);
}

void addTrigger(Mesh& mesh, double x, double yTop, double length) {
    std::vector<Point2> blade;
    constexpr int steps = 6;
    for (int i = 0; i <= steps; ++i) {  // the front face, curved back
        const double t = double(i) / steps;
        blade.push_back({x + 0.35 - 0.55 * t * t - 0.1 * t, yTop - length * t});
    }
    for (int i = steps; i >= 0; --i) {
        const double t = double(i) / steps;
        blade.push_back({x - 0.25 - 0.55 * t * t + 0.05 * t, yTop - length * t * 0.96});
    }
    addSidePiece(mesh, blade, 0.28, 0.1);
}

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
    addCylinder(body, 0, tube * 1.0, tube * 0.62, tube * 0.62, 24, translation({middle, y + tube * 0.8, 0}).after(rotationAbout({0, 0, 1}, quarterTurn)));
    addCylinder(body, 0, tube * 1.0, tube * 0.62, tube * 0.62, 24, translation({middle, y, tube * 0.8}).after(rotationAbout({0, 1, 0}, -quarterTurn)));
    // The lenses, set a little into each end.
    Mesh& glass = parts[WeaponMaterial::Glass];
    addCylinder(glass, xFront - 0.2, xFront + 0.02, objective * 0.82, objective * 0.82, 32, translation({0, y, 0}));
    addCylinder(glass, xEye - 0.02, xEye + 0.2, eyeBell * 0.72, eyeBell * 0.72, 32, translation({0, y, 0}));
    // Rings and their bases.
    for (double x : {xEye + length * 0.3, xEye + length * 0.56}) {
        addCylinder(body, x - 0.9, x + 0.9, tube * 1.18, tube * 1.18, 28, translation({0, y, 0}));
        addBox(body, {x - 0.8, yMount, -tube * 0.7}, {x + 0.8, y - tube * 0.9, tube * 0.7}, 0.15);
    }
}

void addKnob(Mesh& mesh, Vec3 centre, double radius) { addSphere(mesh, centre, radius, 20); }

void addCartridge(WeaponParts& parts, Vec3 base, Vec3 direction, double length, double radius) {
    const Vec3 d = normalised(direction);
    const Vec3 side = std::abs(d.y) < 0.9 ? normalised(cross(d, {0, 1, 0})) : Vec3{1, 0, 0};
    const Placement place{d, cross(side, d), side, base};
    const double caseLength = length * 0.68;
    addLathe(parts[WeaponMaterial::Brass],
             {{0, 0}, {0, radius * 1.02}, {radius * 0.25, radius * 1.02}, {radius * 0.3, radius * 0.85},
              {radius * 0.45, radius * 0.85}, {radius * 0.5, radius}, {caseLength * 0.82, radius},
              {caseLength * 0.9, radius * 0.72}, {caseLength, radius * 0.72}, {caseLength, 0}},
             24, place);
    addLathe(parts[WeaponMaterial::Copper],
             {{caseLength - 0.3, 0}, {caseLength - 0.3, radius * 0.7}, {caseLength + (length - caseLength) * 0.45, radius * 0.66},
              {length - radius * 0.2, radius * 0.2}, {length, 0}},
             24, place);
}

void addCurvedMagazine(Mesh& mesh, double xBack, double xFront, double yTop, double length, double curve,
                       double halfWidth) {
    constexpr int steps = 10;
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
        addBox(mesh, {x0 + l * 0.3, radius * 0.75, -0.12}, {x1 - l * 0.15, radius * 1.01, 0.12}, 0, turn);
    }
}

void addSporterStock(Mesh& mesh, const SporterStock& s) {
    const double w = s.halfWidth;
    const bool pistolGrip = s.gripCap != 0;
    const double wrist = pistolGrip ? s.action - 2.4 : s.action - 3.4;
    std::vector<LoftSection> sections{
        {s.butt, s.heel, s.toe, w * 0.98, 3.2},
        {s.butt + 3, s.heel + 0.15, s.toe + 0.6, w, 3.0},
        {s.butt + (s.grip - s.butt) * 0.45, s.comb, s.toe + (wrist - s.toe) * 0.55, w * 0.98, 2.8},
        {s.grip - 8, s.comb + 0.15, wrist - 1.2, w * 0.9, 2.6},
        {s.grip - 3.5, s.comb - 0.5, wrist, w * 0.78, 2.4},
    };
    if (pistolGrip) {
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

void addVentRib(Mesh& mesh, double x0, double x1, double yBarrelTop, double halfWidth) {
    addBox(mesh, {x0, yBarrelTop + 0.45, -halfWidth}, {x1, yBarrelTop + 0.65, halfWidth}, 0.05);
    for (double x = x0 + 0.5; x < x1; x += 2.4) addBox(mesh, {x, yBarrelTop - 0.1, -0.12}, {x + 0.6, yBarrelTop + 0.5, 0.12}, 0);
}

void addBoltHandle(Mesh& stem, Mesh& knob, double x, double y, double reach) {
    // In the handle's own plane x runs out to the right, swept back a little.
    const Placement out = Placement{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, {x, y, 0.6}}.after(rotationAbout({0, 1, 0}, 0.35));
    addBar(stem, {{0, 0}, {reach * 0.5, -reach * 0.15}, {reach, -reach * 0.55}}, 0.42, 0.42, 2, 12, out);
    addKnob(knob, out.point({reach, -reach * 0.55, 0}), 0.95);
}

void addRevolverCylinder(Mesh& steel, Mesh& dark, double x0, double x1, double y, double radius, int chambers,
                         bool fluted) {
    std::vector<Point2> outline;
    const int perChamber = 8;
    for (int k = 0; k < chambers * perChamber; ++k) {
        const double a = 2 * pi * k / (chambers * perChamber);
        // The flutes lie between the chambers.
        const double between = (double(k % perChamber) - perChamber / 2.0) / (perChamber / 2.0);
        const double r = fluted ? radius * (1 - 0.13 * std::max(0.0, 1 - 4 * between * between)) : radius;
        outline.push_back({r * stableCos(a), r * stableSin(a)});
    }
    // The extrusion runs along its own z; turn it onto x.
    const Placement onX{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, y, 0}};
    addExtrusion(steel, outline, x0, x1, 0.12, onX);
    const double chamberRadius = radius * 0.24, ring = radius * 0.62;
    for (int c = 0; c < chambers; ++c) {
        const double a = pi / 2 + 2 * pi * c / chambers;  // the first in line with the bore, above the axis
        addCylinder(dark, x1 - 0.2, x1 + 0.02, chamberRadius, chamberRadius, 16,
                    translation({0, y + ring * stableSin(a), ring * stableCos(a)}));
    }
}

void addFoldedBipod(Mesh& mesh, double x, double y, double length) {
    addCylinder(mesh, x - 1.4, x + 1.4, 1.55, 1.55, 24, translation({0, y, 0}));
    for (double z : {-1.0, 1.0}) {
        addRod(mesh, x, x + length, y - 1.3, 0.5, z);
        addBox(mesh, {x + length - 0.3, y - 2.2, z - 0.8}, {x + length + 1.2, y - 0.5, z + 0.8}, 0.3);
    }
}

void addHangingBelt(WeaponParts& parts, double x, double y, int count) {
    for (int i = 0; i < count; ++i) {
        // Down and a little forward from the feed, on the weapon's left.
        const double t = double(i) / count;
        const Vec3 base{x - 3.5, y - 1.2 - i * 1.25, -2.2 - 1.5 * t * t};
        const double tilt = 0.15 * t;
        addCartridge(parts, base, {stableCos(tilt), -stableSin(tilt) * 0.3, stableSin(tilt)}, 7.0, 0.6);
        addBox(parts[WeaponMaterial::MatteBlack], {base.x + 1.2, base.y - 0.65, base.z - 0.66}, {base.x + 2.6, base.y + 0.65, base.z + 0.66}, 0.1);
    }
}

std::vector<Point2> gripOutline(Point2 frontTop, Point2 backTop, double reach, double length, double swell, double flare) {
    reach = std::min(reach, length * 0.9);
    const double dx = -reach / length, dy = -std::sqrt(1 - dx * dx);
    std::vector<Point2> out;
    constexpr int steps = 8;
    for (int i = 0; i <= steps; ++i) {  // the front edge, downwards, a little hollow for the fingers
        const double t = double(i) / steps;
        const double hollow = 0.15 * stableSin(t * pi);
        out.push_back({frontTop.x + dx * length * t + hollow, frontTop.y + dy * length * t});
    }
    const Point2 backBottom{backTop.x + dx * length, backTop.y + dy * length};
    for (int i = steps; i >= 0; --i) {  // the back edge, upwards, swelling into the palm
        const double t = double(i) / steps;
        const double bulge = -swell * stableSin(t * pi) - flare * t * t;
        out.push_back({backTop.x + (backBottom.x - backTop.x) * t + bulge, backTop.y + (backBottom.y - backTop.y) * t});
    }
    return out;
}

