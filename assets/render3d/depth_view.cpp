/*
 * Draws triangles into a grid of nearest depths along one direction, then answers shading
 * questions by sampling it. The constructor builds the axes, the depth grid and a coarser grid of
 * block minima, in that order; the queries change nothing, so several threads may ask at once.
 * Each query first asks the coarse grid whether a closer look can matter, then reads the fine grid
 * at a turned pattern of taps.
 */
#include "assets/render3d/depth_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/render3d/triangle_raster.h"
#include "assets/stable_math.h"

namespace {

// Being infinite, an empty texel loses every minimum and counts as further than any real depth.
constexpr float nothing = std::numeric_limits<float>::infinity();

// Sixteen taps spread evenly over the unit disc.
constexpr Point2 disc[16] = {
    {-0.942, -0.399}, {0.946, -0.769}, {-0.094, -0.929}, {0.345, 0.294},   {-0.916, 0.458}, {-0.815, -0.879},
    {-0.383, 0.277},  {0.975, 0.756},  {0.443, -0.975},  {0.538, -0.474},  {-0.265, -0.419}, {0.792, 0.191},
    {-0.242, 0.997},  {-0.814, 0.914}, {0.200, 0.786},   {0.144, -0.141},
};

// The disc turned by one of eight angles.
struct Turns {
    // Some taps reach about 1.23 from the middle; the factor 0.7 brings them under 0.87, so no tap
    // passes the radius it is multiplied by.
    Point2 taps[8][16];
    Turns() {
        for (int k = 0; k < 8; ++k) {
            const double a = k * pi / 8, c = stableCos(a), s = stableSin(a);
            for (int i = 0; i < 16; ++i)
                taps[k][i] = {(disc[i].x * c - disc[i].y * s) * 0.7, (disc[i].x * s + disc[i].y * c) * 0.7};
        }
    }
};
const Turns turns;

}  // namespace

DepthView::DepthView(const std::vector<WorldTriangle>& triangles, Vec3 direction, double texel, int maxSide) {
    w_ = normalised(direction);
    // An axis well away from the direction is needed, as a parallel one would give a zero cross
    // product.
    const Vec3 helper = std::abs(w_.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    u_ = normalised(cross(helper, w_));
    v_ = cross(w_, u_);
    double highU = -1e300, highV = -1e300;
    lowU_ = lowV_ = 1e300;
    for (const WorldTriangle& t : triangles)
        for (Vec3 p : {t.a, t.b, t.c}) {
            lowU_ = std::min(lowU_, dot(p, u_));
            highU = std::max(highU, dot(p, u_));
            lowV_ = std::min(lowV_, dot(p, v_));
            highV = std::max(highV, dot(p, v_));
        }
    // The depth grid stays empty here, which both shading queries test for first.
    if (triangles.empty()) return;
    const double extent = std::max(highU - lowU_, highV - lowV_);
    // With texel 0.01, extent 5 and maxSide 260 the scale is the smaller of 100 and 51.2. The tiny
    // floor keeps a single point from dividing by zero.
    scale_ = std::min(1 / texel, (maxSide - 4) / std::max(extent, 1e-9));
    // A border of empty texels round the edge.
    lowU_ -= 2 / scale_;
    lowV_ -= 2 / scale_;
    // An extent of 10 at scale 1 now puts points from 2 to 12 in a width of 15, so the far side
    // has empty texels too.
    width_ = int((highU - lowU_) * scale_) + 3;
    height_ = int((highV - lowV_) * scale_) + 3;
    depth_.assign(size_t(width_) * size_t(height_), nothing);
    for (const WorldTriangle& t : triangles) {
        const Vec3 a = toView(t.a), b = toView(t.b), c = toView(t.c);
        // Depth across the triangle as a plane over the texel grid.
        const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        // A triangle seen edge-on covers no area and would divide by zero.
        if (det == 0) continue;
        const double dzdx = ((b.z - a.z) * (c.y - a.y) - (c.z - a.z) * (b.y - a.y)) / det;
        const double dzdy = ((c.z - a.z) * (b.x - a.x) - (b.z - a.z) * (c.x - a.x)) / det;
        rasteriseTriangle({a.x, a.y}, {b.x, b.y}, {c.x, c.y}, 0, 0, width_, height_, [&](int x, int y) {
            const float z = float(a.z + (x + 0.5 - a.x) * dzdx + (y + 0.5 - a.y) * dzdy);
            float& d = depth_[size_t(y) * size_t(width_) + size_t(x)];
            d = std::min(d, z);
        });
    }
    blocksAcross_ = (width_ + block - 1) / block;
    blocksDown_ = (height_ + block - 1) / block;
    blockNearest_.assign(size_t(blocksAcross_) * size_t(blocksDown_), nothing);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float& b = blockNearest_[size_t(y / block) * size_t(blocksAcross_) + size_t(x / block)];
            b = std::min(b, depth_[size_t(y) * size_t(width_) + size_t(x)]);
        }
}

bool DepthView::anythingNearer(double u, double v, double radius, double depth) const {
    const int x0 = std::max(0, int(std::floor(u - radius)) / block), x1 = std::min(blocksAcross_ - 1, int(std::floor(u + radius)) / block);
    const int y0 = std::max(0, int(std::floor(v - radius)) / block), y1 = std::min(blocksDown_ - 1, int(std::floor(v + radius)) / block);
    // Division rounds towards zero, so an edge at -3 would land in block 0; boxes wholly before
    // the grid must leave here. Past the far side x0 exceeds x1 and the loop does not run.
    if (u + radius < 0 || v + radius < 0) return false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (blockNearest_[size_t(y) * size_t(blocksAcross_) + size_t(x)] < depth) return true;
    return false;
}

Vec3 DepthView::toView(Vec3 p) const {
    return {(dot(p, u_) - lowU_) * scale_, (dot(p, v_) - lowV_) * scale_, dot(p, w_)};
}

float DepthView::nearestAt(double u, double v) const {
    const int x = int(std::floor(u)), y = int(std::floor(v));
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return nothing;
    return depth_[size_t(y) * size_t(width_) + size_t(x)];
}

double DepthView::lightReaching(Vec3 p, double size, uint32_t turn) const {
    if (depth_.empty()) return 1;
    const Vec3 q = toView(p);
    // Nothing closer than a texel's worth of slope counts as a blocker.
    const double bias = 1.5 / scale_;
    const Point2* taps = turns.taps[turn & 7];
    // Find the blockers round p and how far in front of it they are on average.
    const double search = std::clamp(size * 30 * scale_, 1.5, 12.0);
    // The box holds every tap of the search, so finding nothing here gives the answer the taps
    // would, only sooner.
    if (!anythingNearer(q.x, q.y, search + 1, q.z - bias)) return 1;
    double blockerSum = 0;
    int blockers = 0;
    for (int i = 0; i < 16; ++i) {
        const float d = nearestAt(q.x + taps[i].x * search, q.y + taps[i].y * search);
        if (d < q.z - bias) {
            blockerSum += d;
            ++blockers;
        }
    }
    if (blockers == 0) return 1;
    const double gap = q.z - blockerSum / blockers;
    // The half-shadow widens with the gap: a gap of 5, size 0.02 and 20 texels per unit give a
    // radius of 2 texels.
    const double radius = std::clamp(gap * size * scale_, 1.0, 16.0);
    int lit = 0;
    for (int i = 0; i < 16; ++i)
        if (nearestAt(q.x + taps[i].x * radius, q.y + taps[i].y * radius) >= q.z - bias) ++lit;
    return lit / 16.0;
}

double DepthView::contactShade(Vec3 p, Vec3 groundPoint, double reach, uint32_t turn) const {
    if (depth_.empty()) return 0;
    const Vec3 q = toView(p);
    const double groundDepth = dot(groundPoint, w_);
    if (!anythingNearer(q.x, q.y, reach * scale_ + 1, groundDepth)) return 0;
    const Point2* taps = turns.taps[turn & 7];
    // Only what comes within `reach` of the ground darkens it, the more the nearer it comes.
    double hidden = 0;
    // Ring 0 has no radius, so its sixteen taps all read the texel at p, giving what is straight
    // above a third of the samples.
    for (int ring = 0; ring <= 2; ++ring) {
        const double r = reach * ring / 2;
        for (int i = 0; i < 16; ++i) {
            const double du = taps[i].x * r, dv = taps[i].y * r;
            const float d = nearestAt(q.x + du * scale_, q.y + dv * scale_);
            const double height = groundDepth - d;
            // Empty texels give minus infinity and drop out here.
            if (height <= 0 || height >= reach) continue;
            const double distance = std::sqrt(du * du + dv * dv);
            hidden += (1 - height / reach) * (1 - distance / (reach * 1.2));
        }
    }
    // A sum of 19.2 from the 48 samples is already fully dark.
    return std::min(1.0, hidden / 48 * 2.5);
}
