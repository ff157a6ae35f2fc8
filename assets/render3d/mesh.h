// Triangle meshes for the 3D renderer. Every triangle belongs to a surface: a stretch
// of the mesh that is smooth, so a pixel that sees one surface is shaded once and a
// pixel on a crease between two is shaded once per surface.
#pragma once
#include <cstdint>
#include <vector>

#include "assets/render3d/vector_maths.h"

struct MeshVertex {
    Vec3 position;
    Vec3 normal;  // unit length, pointing out of the solid
};

struct MeshTriangle {
    uint32_t a, b, c;  // counter-clockwise seen from outside
    uint32_t surface;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<MeshTriangle> triangles;
    uint32_t surfaceCount = 0;

    uint32_t newSurface() { return surfaceCount++; }
    uint32_t addVertex(Vec3 position, Vec3 normal) {
        vertices.push_back({position, normal});
        return uint32_t(vertices.size() - 1);
    }
    void addTriangle(uint32_t a, uint32_t b, uint32_t c, uint32_t surface) { triangles.push_back({a, b, c, surface}); }
    // Another mesh moved by `place`, its surfaces numbered after this one's.
    void append(const Mesh& other, const Placement& place = {});
};

// The smallest box that holds every vertex.
struct Bounds {
    Vec3 low{1e300, 1e300, 1e300}, high{-1e300, -1e300, -1e300};
    void include(Vec3 p);
    bool empty() const { return low.x > high.x; }
    Vec3 centre() const { return (low + high) * 0.5; }
};
Bounds boundsOf(const Mesh& mesh, const Placement& place = {});
