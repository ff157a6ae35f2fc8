/*
 * Shapes the pieces of a weapon and gathers them into a finished model. Each helper works out an
 * outline, a profile or a row of sections from a few measurements and appends the resulting solid
 * to the mesh it is given. A weapon's builder picks those meshes by material, adds its pieces in
 * weapon coordinates, and calls finish last, because the model takes copies of the meshes as they
 * stand then.
 */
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
        // A mesh that was asked for but never filled stays null in the model and adds nothing to
        // the bounds, so a builder may fetch a material before knowing whether it needs it.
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
    // The crown is a fifth of the muzzle radius, at most 0.25: a radius of 0.85 gives 0.17. The
    // profile then turns back inside as a blind bore, 4 cm deep or 30% of a barrel shorter than
    // about 13.3 cm, so a 10 cm barrel gets 3 cm.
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
    // The sections are laid along x from the top of the grip and lean() then turns them downwards.
    // The swell peaks at 8% halfway down and is gone at both ends; the last section shrinks to 0.8
    // to soften the butt.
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
    // The front bend takes r of the span and the rear one 1.4 r. Holding r to 30% of the span
    // keeps the two within 72% of it, so the bottom run never doubles back. A span of 7 and a
    // depth of 3 give r = 1.8 and bends of 1.8 and 2.52.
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
    // The back face is walked upwards so that the two faces join into one closed outline. The
    // blade thins from 0.6 at the top to 0.45 at the tip.
    for (int i = steps; i >= 0; --i) {
        const double t = double(i) / steps;
        blade.push_back({x - 0.25 - 0.55 * t * t + 0.05 * t, yTop - length * t * 0.96});
    }
    addSidePiece(mesh, blade, 0.28, 0.1);
}

void addKnob(Mesh& mesh, Vec3 centre, double radius) { addSphere(mesh, centre, radius, 20); }

void addCartridge(WeaponParts& parts, Vec3 base, Vec3 direction, double length, double radius) {
    const Vec3 d = normalised(direction);
    // A direction close to vertical is nearly parallel to the y axis, and their cross product
    // would be too short to give a dependable sideways axis, so x is used instead.
    const Vec3 side = std::abs(d.y) < 0.9 ? normalised(cross(d, {0, 1, 0})) : Vec3{1, 0, 0};
    const Placement place{d, cross(side, d), side, base};
    const double caseLength = length * 0.68;
    addLathe(parts[WeaponMaterial::Brass],
             {{0, 0}, {0, radius * 1.02}, {radius * 0.25, radius * 1.02}, {radius * 0.3, radius * 0.85},
              {radius * 0.45, radius * 0.85}, {radius * 0.5, radius}, {caseLength * 0.82, radius},
              {caseLength * 0.9, radius * 0.72}, {caseLength, radius * 0.72}, {caseLength, 0}},
             24, place);
    // The bullet starts 0.3 inside the case mouth, so no gap shows between brass and copper.
    addLathe(parts[WeaponMaterial::Copper],
             {{caseLength - 0.3, 0}, {caseLength - 0.3, radius * 0.7}, {caseLength + (length - caseLength) * 0.45, radius * 0.66},
              {length - radius * 0.2, radius * 0.2}, {length, 0}},
             24, place);
}

std::vector<Point2> gripOutline(Point2 frontTop, Point2 backTop, double reach, double length, double swell, double flare) {
    // Keeps the square root below real and the grip pointing down. A length of 10 with a reach of
    // 6 gives a slope of (-0.6, -0.8), so the edge drops 8; a reach of 12 is cut to 9.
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

