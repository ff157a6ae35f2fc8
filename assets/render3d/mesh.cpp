/*
 * Joins meshes and measures their extent, both with the vertices moved by a placement on the way.
 */
#include "assets/render3d/mesh.h"

#include <algorithm>

void Mesh::append(const Mesh& other, const Placement& place) {
    const uint32_t firstVertex = uint32_t(vertices.size());
    for (const MeshVertex& v : other.vertices) vertices.push_back({place.point(v.position), place.direction(v.normal)});
    // The offsets are the counts from before the append, so surfaceCount may grow only after this
    // loop.
    for (const MeshTriangle& t : other.triangles)
        triangles.push_back({t.a + firstVertex, t.b + firstVertex, t.c + firstVertex, t.surface + surfaceCount});
    surfaceCount += other.surfaceCount;
}

void Bounds::include(Vec3 p) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
}

Bounds boundsOf(const Mesh& mesh, const Placement& place) {
    // A mesh without vertices leaves the box empty().
    Bounds b;
    for (const MeshVertex& v : mesh.vertices) b.include(place.point(v.position));
    return b;
}
