/*
 * Works out how dark shadow and contact make a ground plane under each pixel. Darkness is found on
 * a coarse grid of every second pixel, a row to a job, by casting a view ray onto the plane and
 * asking the depth views there; a second pass blends those values up to full size as bytes.
 */
#include "assets/render3d/ground_shade.h"

#include <algorithm>

#include "assets/draw/noise.h"
#include "assets/work/parallel_jobs.h"

namespace {

double darknessAt(const ShadowGround& g, const CameraView& view, const DepthView& heights, GroundLight light, double lift,
                  double x, double y, uint32_t turn) {
    Vec3 origin, direction;
    view.ray(x, y, origin, direction);
    const Vec3 n = normalised(g.normal);
    const double along = dot(direction, n);
    if (along == 0) return 0;
    const double t = dot(g.point - origin, n) / along;
    if (t <= 0) return 0;
    const Vec3 p = origin + direction * t;
    // Without a light view only contact darkens. The lift holds the tested point off the plane.
    const double shadow = light.view ? g.shadowStrength * (1 - light.view->lightReaching(p + n * lift, light.size, turn)) : 0;
    const double contact = g.contactStrength * heights.contactShade(p, g.point, g.contactReach, turn);
    // What each lets through is multiplied: 0.5 and 0.4 give 0.7, not 0.9.
    return 1 - (1 - shadow) * (1 - contact);
}

}  // namespace

std::vector<uint8_t> groundShade(const ShadowGround& ground, const CameraView& view, const DepthView& heights,
                                 GroundLight light, double lift, int width, int height, int samplesPerSide) {
    // The coarse grid: every other pixel's middle, one more each way to close the edges.
    const int across = width / 2 + 1, down = height / 2 + 1;
    std::vector<double> coarse(size_t(across) * size_t(down));
    runJobs(size_t(down), [&](size_t j) {
        for (int i = 0; i < across; ++i) {
            // The turn depends only on the grid position, so results do not vary with the threads.
            const uint32_t turn = hash32(uint32_t(i) * 73856093u ^ uint32_t(j) * 19349663u);
            coarse[j * size_t(across) + size_t(i)] = darknessAt(ground, view, heights, light, lift, (2 * i + 0.5) * samplesPerSide,
                                                                (2 * double(j) + 0.5) * samplesPerSide, turn);
        }
    });
    std::vector<uint8_t> out(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int i = x / 2, j = y / 2;
            // Even pixels sit on a coarse value, odd ones halfway to the next.
            const double fx = (x % 2) * 0.5, fy = (y % 2) * 0.5;
            // With width 5 the last pixel asks for column 3 of columns 0 to 2, so the index is
            // held at 2.
            auto at = [&](int a, int b) { return coarse[size_t(std::min(b, down - 1)) * size_t(across) + size_t(std::min(a, across - 1))]; };
            const double top = at(i, j) + (at(i + 1, j) - at(i, j)) * fx;
            const double bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * fx;
            const double dark = top + (bottom - top) * fy;
            out[size_t(y) * size_t(width) + size_t(x)] = uint8_t(std::clamp(dark, 0.0, 1.0) * 255 + 0.5);
        }
    return out;
}
