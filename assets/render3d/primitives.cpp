/*
 * Builds solid shapes out of triangles with normals and surface numbers. Shapes are made in a
 * local mesh and appended to the caller's at the end, so the placement is applied once. revolve
 * turns a profile about x, addConvexFace lays flat polygons, addRings skins a row of rings, and
 * addExtrusion joins its own side strips to two triangulated caps. Every triangle passes through
 * addFacing, which takes the winding from the vertex normals, so these have to be right before
 * triangles are added. Where an edge should show, vertices are repeated with different normals.
 */
#include "assets/render3d/primitives.h"

#include <algorithm>
#include <array>
#include <utility>

#include "assets/stable_math.h"

namespace {

// Neighbouring faces that turn by more than this (a third of a right angle) meet in a crease.
constexpr double creaseCosine = 0.866;

// A triangle wound so that its face agrees with its vertices' normals; slivers without
// area are left out.
void addFacing(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t surface) {
    const MeshVertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
    const Vec3 face = cross(vb.position - va.position, vc.position - va.position);
    // The length of face is twice the triangle's area, so triangles with a doubled area of at most
    // 1e-12 are dropped. The shapes count on this: a quad between a ring and a single point
    // becomes one real triangle and one without area.
    if (dot(face, face) <= 1e-24) return;
    if (dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    mesh.addTriangle(a, b, c, surface);
}

// A flat convex polygon facing away from `inside`, as one surface of its own.
void addConvexFace(Mesh& mesh, const std::vector<Vec3>& corners, Vec3 inside) {
    Vec3 normal{};
    Vec3 centre{};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 p = corners[i], q = corners[(i + 1) % corners.size()];
        // Round a closed loop the cross products add up to the normal times twice the area,
        // wherever the origin lies. Corners that fall in line or coincide do no harm, as they
        // could if a single corner gave the normal.
        normal = normal + cross(p, q);
        centre = centre + p / double(corners.size());
    }
    normal = normalised(normal);
    if (dot(normal, centre - inside) < 0) normal = -normal;
    const uint32_t surface = mesh.newSurface();
    const uint32_t first = uint32_t(mesh.vertices.size());
    for (const Vec3& p : corners) mesh.addVertex(p, normal);
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) addFacing(mesh, first, first + i, first + i + 1, surface);
}

// Rings of points around a spine (each ring closed, all of one size) joined into one
// smooth surface; normals come from the grid and point away from each ring's centre.
void addRings(Mesh& mesh, const std::vector<std::vector<Vec3>>& rings, const std::vector<Vec3>& centres) {
    const size_t n = rings.size(), count = rings[0].size();
    const uint32_t surface = mesh.newSurface();
    const uint32_t first = uint32_t(mesh.vertices.size());
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < count; ++j) {
            const Vec3 along = rings[std::min(i + 1, n - 1)][j] - rings[i > 0 ? i - 1 : 0][j];
            const Vec3 around = rings[i][(j + 1) % count] - rings[i][(j + count - 1) % count];
            Vec3 normal = normalised(cross(along, around));
            Vec3 outward = rings[i][j] - centres[i];
            // A ring shrunk to a point has no direction from its centre, so the step from the
            // neighbouring centre stands in. around is zero there as well, and the next line then
            // takes the normal from outward.
            if (dot(outward, outward) < 1e-18) outward = centres[i] - centres[i > 0 ? i - 1 : std::min<size_t>(1, n - 1)];
            if (dot(normal, normal) < 0.5) normal = normalised(outward);
            if (dot(normal, outward) < 0) normal = -normal;
            mesh.addVertex(rings[i][j], normal);
        }
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = 0; j < count; ++j) {
            const uint32_t a = first + uint32_t(i * count + j), b = first + uint32_t(i * count + (j + 1) % count);
            const uint32_t c = a + uint32_t(count), d = b + uint32_t(count);
            addFacing(mesh, a, c, d, surface);
            addFacing(mesh, a, d, b, surface);
        }
}

// A ring's flat end, facing away from `inside`.
void closeRing(Mesh& mesh, const std::vector<Vec3>& ring, Vec3 inside) {
    Vec3 extent{};
    for (const Vec3& p : ring) extent = extent + (p - ring[0]);
    if (dot(extent, extent) < 1e-18) return;  // the ring has shrunk to a point
    addConvexFace(mesh, ring, inside);
}

// Positive for counter-clockwise outlines, negative for clockwise ones. The square (0,0), (1,0),
// (1,1), (0,1) adds up 0 + 1 + 1 + 0, which halves to 1.
double signedArea(const std::vector<Point2>& outline) {
    double twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point2 p = outline[i], q = outline[(i + 1) % outline.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice / 2;
}

// Triangles of a simple counter-clockwise polygon, by clipping ears.
std::vector<std::array<size_t, 3>> triangulate(const std::vector<Point2>& polygon) {
    // left holds indices into polygon, so a caller can apply the triangles to other points kept in
    // the same order. A polygon of n corners, at least 3, gives n - 2 triangles.
    std::vector<size_t> left(polygon.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = i;
    auto turn = [&](Point2 a, Point2 b, Point2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    std::vector<std::array<size_t, 3>> out;
    while (left.size() > 3) {
        bool clipped = false;
        for (size_t k = 0; k < left.size() && !clipped; ++k) {
            const size_t ia = left[(k + left.size() - 1) % left.size()], ib = left[k], ic = left[(k + 1) % left.size()];
            const Point2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            // A corner that turns right or runs straight is no ear. The test below counts points
            // on the triangle's edges as inside, so no other remaining corner lies in or on a
            // clipped ear.
            if (turn(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t m : left) {
                if (m == ia || m == ib || m == ic) continue;
                const Point2 p = polygon[m];
                if (turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0) empty = false;
            }
            if (!empty) continue;
            out.push_back({ia, ib, ic});
            left.erase(left.begin() + long(k));
            clipped = true;
        }
        if (!clipped) {  // a degenerate outline: close what is left as a fan
            for (size_t k = 1; k + 1 < left.size(); ++k) out.push_back({left[0], left[k], left[k + 1]});
            return out;
        }
    }
    out.push_back({left[0], left[1], left[2]});
    return out;
}

}  // namespace

std::vector<Point2> insetOutline(const std::vector<Point2>& outline, double by) {
    const double turn = signedArea(outline) > 0 ? 1 : -1;  // outward normals lie right of counter-clockwise edges
    const size_t n = outline.size();
    std::vector<Point2> out(n);
    for (size_t i = 0; i < n; ++i) {
        const Point2 p = outline[(i + n - 1) % n], q = outline[i], r = outline[(i + 1) % n];
        const Vec3 e1 = normalised({q.x - p.x, q.y - p.y, 0}), e2 = normalised({r.x - q.x, r.y - q.y, 0});
        const Vec3 n1 = Vec3{e1.y, -e1.x, 0} * turn, n2 = Vec3{e2.y, -e2.x, 0} * turn;
        // This miter moves both edges by the full distance: at a square corner n1 + n2 is (1, -1)
        // and the divisor 1, so the corner (1, 0) inset by 0.1 becomes (0.9, 0.1). The floor of
        // 0.25 keeps the divisor from nearing 0 at needle-sharp corners, which then move less than
        // the exact miter would.
        const Vec3 miter = (n1 + n2) / std::max(0.25, 1 + dot(n1, n2));
        out[i] = {q.x - miter.x * by, q.y - miter.y * by};
    }
    return out;
}

namespace {

// The profile (x, radius) turned about the x axis from angle a0 to a1 in `segments` steps,
// split into smooth runs at its creases.
void revolve(Mesh& mesh, const std::vector<Point2>& profile, double a0, double a1, int segments) {
    const size_t n = profile.size();
    auto segmentNormal = [&](size_t i) {  // outward normal in (x, r) of the step from point i to i + 1
        const Point2 d{profile[i + 1].x - profile[i].x, profile[i + 1].y - profile[i].y};
        // (-dr, dx) lies to the left of the walk, so a profile has to run towards growing x where
        // its outside faces away from the axis. Walked the other way, its normals would point into
        // the solid.
        const Vec3 v = normalised({-d.y, d.x, 0});
        return Point2{v.x, v.y};
    };
    size_t start = 0;
    while (start + 1 < n) {
        size_t end = start + 1;
        while (end + 1 < n) {
            const Point2 a = segmentNormal(end - 1), b = segmentNormal(end);
            // A run grows while neighbouring steps turn gently. The next run starts at the point
            // where this one ends, so that ring is made twice, once with each side's normal, and
            // the edge shades sharp.
            if (a.x * b.x + a.y * b.y < creaseCosine) break;
            ++end;
        }
        const uint32_t surface = mesh.newSurface();
        const uint32_t first = uint32_t(mesh.vertices.size());
        for (size_t i = start; i <= end; ++i) {
            Point2 nrm;
            if (i == start)
                nrm = segmentNormal(i);
            else if (i == end)
                nrm = segmentNormal(i - 1);
            else {
                const Point2 a = segmentNormal(i - 1), b = segmentNormal(i);
                const Vec3 v = normalised({a.x + b.x, a.y + b.y, 0});
                nrm = {v.x, v.y};
            }
            // There is one more column than there are segments: on a full turn the last repeats
            // the first, and on a sector it forms the far edge.
            for (int j = 0; j <= segments; ++j) {
                const double angle = a0 + (a1 - a0) * j / segments;
                const double c = stableCos(angle), s = stableSin(angle);
                mesh.addVertex({profile[i].x, profile[i].y * c, profile[i].y * s}, {nrm.x, nrm.y * c, nrm.y * s});
            }
        }
        const uint32_t ring = uint32_t(segments + 1);
        for (size_t i = 0; i < end - start; ++i)
            for (uint32_t j = 0; j < uint32_t(segments); ++j) {
                const uint32_t a = first + uint32_t(i) * ring + j;
                addFacing(mesh, a, a + ring, a + ring + 1, surface);
                addFacing(mesh, a, a + ring + 1, a + 1, surface);
            }
        start = end;
    }
}

}  // namespace

void addLathe(Mesh& whole, const std::vector<Point2>& profile, int segments, const Placement& place) {
    Mesh mesh;
    revolve(mesh, profile, 0, 2 * pi, segments);
    whole.append(mesh, place);
}

void addLatheSector(Mesh& whole, const std::vector<Point2>& outline, double a0, double a1, int segments,
                    const Placement& place) {
    Mesh mesh;
    std::vector<Point2> polygon = outline;
    if (signedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
    // Walked counter-clockwise in (x, r), the outside lies to the left of the way for a
    // positive turn: the outline is walked the other way round.
    std::vector<Point2> loop(polygon.rbegin(), polygon.rend());
    loop.push_back(loop.front());
    revolve(mesh, loop, a0, a1, segments);
    // The two cut faces, flat, each facing away from the solid.
    const std::vector<std::array<size_t, 3>> triangles = triangulate(polygon);
    for (double a : {a0, a1}) {
        const double c = stableCos(a), s = stableSin(a);
        // The angle grows along (0, -s, c). The cut at a0 faces against that direction and the cut
        // at a1 along it, which is outward as long as a0 is below a1. With a0 = 0 the first normal
        // is (0, 0, -1).
        const double away = a == a0 ? -1 : 1;
        const Vec3 normal{0, -s * away, c * away};
        const uint32_t surface = mesh.newSurface(), first = uint32_t(mesh.vertices.size());
        for (const Point2& p : polygon) mesh.addVertex({p.x, p.y * c, p.y * s}, normal);
        for (const auto& t : triangles)
            addFacing(mesh, first + uint32_t(t[0]), first + uint32_t(t[1]), first + uint32_t(t[2]), surface);
    }
    whole.append(mesh, place);
}

void addCylinder(Mesh& mesh, double x0, double x1, double r0, double r1, int segments, const Placement& place) {
    // Starting and ending on the axis closes both ends with flat discs. x0 has to be smaller than
    // x1, or the normals turn inwards.
    addLathe(mesh, {{x0, 0}, {x0, r0}, {x1, r1}, {x1, 0}}, segments, place);
}

void addSphere(Mesh& mesh, Vec3 centre, double radius, int segments) {
    std::vector<Point2> profile;
    // The profile is half a circle, so it takes half as many steps. From 12 segments on a step
    // turns by 30 degrees at most, whose cosine 0.86603 just passes creaseCosine, and the sphere
    // is one smooth surface. With 10 segments the 5 steps turn by 36 degrees, and each band
    // becomes a surface of its own.
    const int steps = std::max(4, segments / 2);
    for (int i = 0; i <= steps; ++i) {
        const double a = pi * i / steps;
        profile.push_back({-radius * stableCos(a), radius * stableSin(a)});
    }
    profile.front().y = profile.back().y = 0;
    addLathe(mesh, profile, segments, translation(centre));
}

void addBox(Mesh& whole, Vec3 low, Vec3 high, double bevel, const Placement& place) {
    Mesh mesh;
    const Vec3 c = (low + high) * 0.5, h = (high - low) * 0.5;
    // The smallest half size is the limit, so chamfers from opposite sides can meet but not cross.
    // Half sizes of 2 with a bevel of 0.5 make e 1.5: each face lies 2 from the centre and reaches
    // 1.5 each way, leaving the rest to the chamfers.
    const double b = std::min({bevel, h.x, h.y, h.z});
    auto at = [&](double x, double y, double z) { return c + Vec3{x, y, z}; };
    const Vec3 e = h - Vec3{b, b, b};  // the inner box the chamfers start from
    const double sx[2] = {-1, 1};
    // The six faces.
    for (double s : sx) {
        addConvexFace(mesh, {at(s * h.x, -e.y, -e.z), at(s * h.x, e.y, -e.z), at(s * h.x, e.y, e.z), at(s * h.x, -e.y, e.z)}, c);
        addConvexFace(mesh, {at(-e.x, s * h.y, -e.z), at(e.x, s * h.y, -e.z), at(e.x, s * h.y, e.z), at(-e.x, s * h.y, e.z)}, c);
        addConvexFace(mesh, {at(-e.x, -e.y, s * h.z), at(e.x, -e.y, s * h.z), at(e.x, e.y, s * h.z), at(-e.x, e.y, s * h.z)}, c);
    }
    if (b > 0) {
        // Twelve edge chamfers and eight corner triangles.
        for (double s : sx)
            for (double t : sx) {
                addConvexFace(mesh, {at(-e.x, s * h.y, t * e.z), at(e.x, s * h.y, t * e.z), at(e.x, s * e.y, t * h.z), at(-e.x, s * e.y, t * h.z)}, c);
                addConvexFace(mesh, {at(s * h.x, -e.y, t * e.z), at(s * h.x, e.y, t * e.z), at(s * e.x, e.y, t * h.z), at(s * e.x, -e.y, t * h.z)}, c);
                addConvexFace(mesh, {at(s * h.x, t * e.y, -e.z), at(s * h.x, t * e.y, e.z), at(s * e.x, t * h.y, e.z), at(s * e.x, t * h.y, -e.z)}, c);
                for (double u : sx)
                    addConvexFace(mesh, {at(s * h.x, t * e.y, u * e.z), at(s * e.x, t * h.y, u * e.z), at(s * e.x, t * e.y, u * h.z)}, c);
            }
    }
    whole.append(mesh, place);
}

void addExtrusion(Mesh& whole, const std::vector<Point2>& given, double z0, double z1, double round, const Placement& place) {
    Mesh mesh;
    std::vector<Point2> outline = given;
    if (signedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    if (z1 < z0) std::swap(z0, z1);
    const size_t n = outline.size();
    const double r = std::min(round, (z1 - z0) / 2);
    // The rim from the back face round to the front: (inset, z, normal's share across, along z).
    struct Step {
        double inset, z, across, along;
    };
    std::vector<Step> steps;
    const int bends = r > 0 ? 3 : 0;
    for (int k = 0; k <= bends; ++k) {
        // a runs from 90 degrees down to 0. With r = 0.3 and z0 = 0 the insets are 0.3, 0.15, 0.04
        // and 0 at z 0, 0.04, 0.15 and 0.3, while the normal swings from straight back to straight
        // out. Without rounding a single step at z0 remains.
        const double a = bends ? (pi / 2) * (1 - double(k) / bends) : 0;
        steps.push_back({r * (1 - stableCos(a)), z0 + r - r * stableSin(a), stableCos(a), -stableSin(a)});
    }
    for (int k = bends; k >= 0; --k) {
        // This is a copy because push_back may move the vector's elements. Going backwards through
        // the steps keeps z growing towards the front.
        const Step s = steps[size_t(k)];
        steps.push_back({s.inset, z1 - (s.z - z0), s.across, -s.along});
    }
    std::vector<std::vector<Point2>> layers;
    for (const Step& s : steps) layers.push_back(insetOutline(outline, s.inset));
    // Outline corners sharper than a crease split the side into runs with their own normals.
    std::vector<Vec3> edgeNormal(n);
    for (size_t i = 0; i < n; ++i) {
        const Point2 p = outline[i], q = outline[(i + 1) % n];
        edgeNormal[i] = normalised({q.y - p.y, -(q.x - p.x), 0});
    }
    std::vector<bool> sharp(n);
    bool anySharp = false;
    for (size_t i = 0; i < n; ++i) {
        sharp[i] = dot(edgeNormal[(i + n - 1) % n], edgeNormal[i]) < creaseCosine;
        anySharp = anySharp || sharp[i];
    }
    // Starting at a sharp corner keeps each smooth run in one piece. A start in the middle of a
    // run would give its two parts different surfaces.
    size_t begin = 0;
    if (anySharp)
        while (!sharp[begin]) ++begin;
    uint32_t surface = mesh.newSurface();
    for (size_t e = 0; e < n; ++e) {
        const size_t i = (begin + e) % n, j = (i + 1) % n;
        if (e > 0 && sharp[i]) surface = mesh.newSurface();
        // Normals at both ends of edge i: its own at sharp corners, shared at smooth ones.
        auto cornerNormal = [&](size_t corner) {
            if (sharp[corner]) return edgeNormal[i];
            return normalised(edgeNormal[(corner + n - 1) % n] + edgeNormal[corner]);
        };
        const Vec3 ni = cornerNormal(i), nj = cornerNormal(j);
        uint32_t previousI = 0, previousJ = 0;
        for (size_t k = 0; k < steps.size(); ++k) {
            const Step s = steps[k];
            const Point2 pi2 = layers[k][i], pj2 = layers[k][j];
            const uint32_t vi = mesh.addVertex({pi2.x, pi2.y, s.z}, normalised(ni * s.across + Vec3{0, 0, s.along}));
            const uint32_t vj = mesh.addVertex({pj2.x, pj2.y, s.z}, normalised(nj * s.across + Vec3{0, 0, s.along}));
            if (k > 0) {
                addFacing(mesh, previousI, previousJ, vj, surface);
                addFacing(mesh, previousI, vj, vi, surface);
            }
            previousI = vi;
            previousJ = vj;
        }
    }
    // Flat back and front faces.
    const std::vector<std::array<size_t, 3>> triangles = triangulate(layers.front());
    // The first and last layers have the same inset, so one set of triangles fits both. The caps
    // get vertices of their own because the side's normals would not suit a flat face.
    for (int side = 0; side < 2; ++side) {
        const std::vector<Point2>& layer = side ? layers.back() : layers.front();
        const double z = side ? z1 : z0;
        const uint32_t capSurface = mesh.newSurface(), first = uint32_t(mesh.vertices.size());
        for (const Point2& p : layer) mesh.addVertex({p.x, p.y, z}, {0, 0, side ? 1.0 : -1.0});
        for (const auto& t : triangles)
            addFacing(mesh, first + uint32_t(t[0]), first + uint32_t(t[1]), first + uint32_t(t[2]), capSurface);
    }
    whole.append(mesh, place);
}

namespace {

// A superellipse point at `angle`: (cos, sin) bent towards a square by `squareness`.
Point2 superellipse(double angle, double squareness) {
    const double c = stableCos(angle), s = stableSin(angle);
    const double e = 2 / squareness;
    // A fractional power of a negative number is not real, so the sign is taken off and put back.
    // Squareness 2 gives exponent 1, a plain ellipse; 4 gives 0.5, which lifts the 0.707 at 45
    // degrees to 0.841.
    auto bend = [&](double v) { return v == 0 ? 0.0 : (v < 0 ? -1 : 1) * stablePow(v < 0 ? -v : v, e); };
    return {bend(c), bend(s)};
}

void addSpine(Mesh& whole, const std::vector<std::vector<Vec3>>& rings, const std::vector<Vec3>& centres,
              const Placement& place) {
    Mesh mesh;
    addRings(mesh, rings, centres);
    // The neighbouring ring's centre tells which side is inside. The end ring's own centre lies in
    // the plane of the face and could not settle it.
    closeRing(mesh, rings.front(), centres.size() > 1 ? centres[1] : centres[0]);
    closeRing(mesh, rings.back(), centres.size() > 1 ? centres[centres.size() - 2] : centres[0]);
    whole.append(mesh, place);
}

}  // namespace

void addLoft(Mesh& mesh, const std::vector<LoftSection>& sections, int segments, const Placement& place) {
    std::vector<std::vector<Vec3>> rings;
    std::vector<Vec3> centres;
    for (const LoftSection& s : sections) {
        const double cy = (s.top + s.bottom) / 2, hy = (s.top - s.bottom) / 2;
        std::vector<Vec3> ring;
        for (int j = 0; j < segments; ++j) {
            const Point2 p = superellipse(2 * pi * j / segments, s.squareness);
            // p.x goes to the height and p.y to the width, so angle 0 is the top: top 3 and bottom
            // 1 give cy 2, hy 1 and a first point at y = 3.
            ring.push_back({s.x, cy + hy * p.x, s.halfWidth * p.y});
        }
        rings.push_back(ring);
        centres.push_back({s.x, cy, 0});
    }
    addSpine(mesh, rings, centres, place);
}

void addBar(Mesh& mesh, const std::vector<Point2>& path, double halfThickness, double halfWidth, double squareness,
            int segments, const Placement& place) {
    std::vector<std::vector<Vec3>> rings;
    std::vector<Vec3> centres;
    const size_t n = path.size();
    for (size_t i = 0; i < n; ++i) {
        // At inner points the tangent follows the line between both neighbours, so the ring at a
        // bend leans between the two pieces and serves both. The two neighbours must not coincide,
        // or there is no direction to take.
        const Point2 a = path[i > 0 ? i - 1 : 0], b = path[std::min(i + 1, n - 1)];
        const Vec3 tangent = normalised({b.x - a.x, b.y - a.y, 0});
        const Vec3 across{-tangent.y, tangent.x, 0};
        const Vec3 centre{path[i].x, path[i].y, 0};
        std::vector<Vec3> ring;
        for (int j = 0; j < segments; ++j) {
            const Point2 p = superellipse(2 * pi * j / segments, squareness);
            ring.push_back(centre + across * (halfThickness * p.x) + Vec3{0, 0, halfWidth * p.y});
        }
        rings.push_back(ring);
        centres.push_back(centre);
    }
    addSpine(mesh, rings, centres, place);
}
