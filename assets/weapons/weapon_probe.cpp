#include "assets/weapons/weapon_probe.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Crossing {
    double t;
    bool entering;
};

// Where the ray from o along d crosses the triangle, if it does ahead of o.
bool crosses(Vec3 o, Vec3 d, Vec3 a, Vec3 b, Vec3 c, Crossing& out) {
    const Vec3 e1 = b - a, e2 = c - a, p = cross(d, e2);
    const double det = dot(e1, p);
    if (std::abs(det) < 1e-12) return false;
    const Vec3 s = o - a;
    const double u = dot(s, p) / det;
    if (u < 0 || u > 1) return false;
    const Vec3 q = cross(s, e1);
    const double v = dot(d, q) / det;
    if (v < 0 || u + v > 1) return false;
    const double t = dot(e2, q) / det;
    if (t <= 0) return false;
    out = {t, dot(cross(e1, e2), d) < 0};
    return true;
}

}  // namespace

double surfaceDistance(const WeaponModel& model, Vec3 inside, Vec3 direction, double reach) {
    std::vector<Crossing> hits;
    for (const auto& mesh : model.meshes) {
        if (!mesh) continue;
        for (const MeshTriangle& t : mesh->triangles) {
            Crossing c;
            if (crosses(inside, direction, mesh->vertices[t.a].position, mesh->vertices[t.b].position,
                        mesh->vertices[t.c].position, c) &&
                c.t <= reach)
                hits.push_back(c);
        }
    }
    std::sort(hits.begin(), hits.end(), [](const Crossing& a, const Crossing& b) { return a.t < b.t; });
    // Each solid the ray leaves lowers the count and each it enters raises it: the ray is
    // clear of every solid first where the count is lowest.
    int count = 0, lowest = 0;
    double at = 0;
    for (const Crossing& c : hits) {
        count += c.entering ? 1 : -1;
        if (count < lowest) {
            lowest = count;
            at = c.t;
        }
    }
    return at;
}

Section sectionAt(const WeaponModel& model, Vec3 inside, double reach) {
    return {surfaceDistance(model, inside, {1, 0, 0}, reach),  surfaceDistance(model, inside, {-1, 0, 0}, reach),
            surfaceDistance(model, inside, {0, 1, 0}, reach),  surfaceDistance(model, inside, {0, -1, 0}, reach),
            surfaceDistance(model, inside, {0, 0, -1}, reach), surfaceDistance(model, inside, {0, 0, 1}, reach)};
}
