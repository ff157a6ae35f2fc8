// Which points of a grid a triangle covers: the points (x + 0.5, y + 0.5) inside it, in
// exact fixed-point arithmetic so that two triangles sharing an edge cover each point
// on it exactly once.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assets/render3d/primitives.h"

// Calls visit(x, y) for every covered point with x0 <= x < x1 and y0 <= y < y1.
template <typename Visit>
void rasteriseTriangle(Point2 a, Point2 b, Point2 c, int x0, int y0, int x1, int y1, Visit&& visit) {
    constexpr double one = 256;  // fixed point with 8 fractional bits
    int64_t X[3] = {int64_t(std::floor(a.x * one + 0.5)), int64_t(std::floor(b.x * one + 0.5)), int64_t(std::floor(c.x * one + 0.5))};
    int64_t Y[3] = {int64_t(std::floor(a.y * one + 0.5)), int64_t(std::floor(b.y * one + 0.5)), int64_t(std::floor(c.y * one + 0.5))};
    const int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0) return;
    if (area < 0) {
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
    }
    const int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    const int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    const int fromX = std::max(x0, int((minX - 128) >> 8)), toX = std::min(x1 - 1, int((maxX - 128) >> 8) + 1);
    const int fromY = std::max(y0, int((minY - 128) >> 8)), toY = std::min(y1 - 1, int((maxY - 128) >> 8) + 1);
    if (fromX > toX || fromY > toY) return;
    int64_t startEdge[3], stepX[3], stepY[3];
    const int64_t px = int64_t(fromX) * 256 + 128, py = int64_t(fromY) * 256 + 128;
    for (int e = 0; e < 3; ++e) {
        const int f = (e + 1) % 3;
        const int64_t dx = X[f] - X[e], dy = Y[f] - Y[e];
        // A point exactly on an edge belongs to one side only: the edge's direction decides.
        const int64_t onEdge = (dy < 0 || (dy == 0 && dx > 0)) ? 1 : 0;
        startEdge[e] = dx * (py - Y[e]) - dy * (px - X[e]) + onEdge;
        stepX[e] = -dy * 256;
        stepY[e] = dx * 256;
    }
    for (int y = fromY; y <= toY; ++y) {
        int64_t e0 = startEdge[0], e1 = startEdge[1], e2 = startEdge[2];
        for (int x = fromX; x <= toX; ++x) {
            if (e0 > 0 && e1 > 0 && e2 > 0) visit(x, y);
            e0 += stepX[0];
            e1 += stepX[1];
            e2 += stepX[2];
        }
        for (int e = 0; e < 3; ++e) startEdge[e] += stepY[e];
    }
}
