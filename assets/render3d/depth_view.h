// The scene seen along one direction without perspective, keeping only the nearest
// depth per texel: a light's shadow map, or the heights of everything above a ground.
#pragma once
#include <cstdint>
#include <vector>

#include "assets/render3d/vector_maths.h"

struct WorldTriangle {
    Vec3 a, b, c;
};

class DepthView {
public:
    // Looks along `direction` at the triangles, with texels of about `texel` world units
    // (fewer when the view would pass `maxSide` texels a side).
    DepthView(const std::vector<WorldTriangle>& triangles, Vec3 direction, double texel, int maxSide);

    // How much of a light of angular radius `size` behind the view reaches p (0 to 1):
    // a penumbra that widens with the distance to what casts it. `turn` varies the
    // pattern of taps from pixel to pixel.
    double lightReaching(Vec3 p, double size, uint32_t turn) const;
    // For a ground plane facing back along the view, through `groundPoint`: how dark
    // things that come within `reach` of it make the ground at p (0 to 1).
    double contactShade(Vec3 p, Vec3 groundPoint, double reach, uint32_t turn) const;

private:
    // Texel coordinates and depth of a world point.
    Vec3 toView(Vec3 p) const;
    float nearestAt(double u, double v) const;  // +inf outside or where nothing is
    // Whether anything in the texel box round (u, v) out to `radius` is nearer than `depth`.
    bool anythingNearer(double u, double v, double radius, double depth) const;

    Vec3 u_, v_, w_;
    double lowU_ = 0, lowV_ = 0, scale_ = 1;  // texels per world unit
    int width_ = 0, height_ = 0;
    std::vector<float> depth_;
    // The nearest depth of each block of texels, to pass over empty surroundings quickly.
    static constexpr int block = 8;
    int blocksAcross_ = 0, blocksDown_ = 0;
    std::vector<float> blockNearest_;
};
