#include "assets/scenes/ambient_occlusion.h"

#include <algorithm>
#include <cmath>

#include "assets/draw/noise.h"
#include "assets/render3d/camera_view.h"
#include "assets/stable_math.h"
#include "assets/work/parallel_jobs.h"

namespace {

constexpr int kernelSize = 16;
constexpr int turnCount = 8;

// Points in the unit hemisphere above z = 0, more of them close to the middle, and the
// same kernel turned by eight angles about z.
struct Kernel {
    Vec3 points[turnCount][kernelSize];
    Kernel() {
        for (int i = 0; i < kernelSize; ++i) {
            const double a = i * 2.399963229728653, up = 0.15 + 0.85 * ((i * 7) % kernelSize + 0.5) / kernelSize;
            const double across = std::sqrt(1 - up * up), length = 0.2 + 0.8 * double(i * i) / (kernelSize * kernelSize);
            const Vec3 p{across * stableCos(a) * length, across * stableSin(a) * length, up * length};
            for (int t = 0; t < turnCount; ++t) {
                const double turn = t * 3.14159265358979323846 * 2 / turnCount, c = stableCos(turn), s = stableSin(turn);
                points[t][i] = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
            }
        }
    }
};
const Kernel kernel;

struct Positions {
    int width, height;
    std::vector<Vec3> at;  // world position per pixel; valid only where the depth is finite
    const std::vector<float>& depth;
    bool has(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && std::isfinite(depth[size_t(y) * size_t(width) + size_t(x)]);
    }
    Vec3 point(int x, int y) const { return at[size_t(y) * size_t(width) + size_t(x)]; }
};

// The surface's normal from its neighbours, taking the nearer one on each side so that
// edges between things do not bend it; facing the eye.
bool normalAt(const Positions& p, int x, int y, Vec3 towardsEye, Vec3& normal) {
    const Vec3 c = p.point(x, y);
    auto side = [&](int dx, int dy, Vec3& d) {
        const bool a = p.has(x + dx, y + dy), b = p.has(x - dx, y - dy);
        if (!a && !b) return false;
        const Vec3 fore = a ? p.point(x + dx, y + dy) - c : Vec3{}, back = b ? c - p.point(x - dx, y - dy) : Vec3{};
        d = !b || (a && dot(fore, fore) < dot(back, back)) ? fore : back;
        return true;
    };
    Vec3 across, down;
    if (!side(1, 0, across) || !side(0, 1, down)) return false;
    normal = normalised(cross(across, down));
    if (dot(normal, normal) < 0.5) return false;
    if (dot(normal, towardsEye) < 0) normal = -normal;
    return true;
}

}  // namespace

std::vector<float> ambientOpenness(const Render& render, const Camera& camera, double reach) {
    const int w = render.width, h = render.height;
    const CameraView view(camera, w, h);
    Positions positions{w, h, std::vector<Vec3>(size_t(w) * size_t(h)), render.depth};
    runJobs(size_t(h), [&](size_t row) {
        const int y = int(row);
        for (int x = 0; x < w; ++x) {
            if (!positions.has(x, y)) continue;
            Vec3 origin, direction;
            view.ray(x + 0.5, y + 0.5, origin, direction);
            const double along = view.orthographic() ? 1 : dot(direction, view.forward());
            positions.at[size_t(y) * size_t(w) + size_t(x)] =
                view.orthographic() ? origin + direction * render.depth[size_t(y) * size_t(w) + size_t(x)]
                                    : origin + direction * (render.depth[size_t(y) * size_t(w) + size_t(x)] / along);
        }
    });
    std::vector<float> raw(size_t(w) * size_t(h), 1.0f);
    runJobs(size_t(h), [&](size_t row) {
        const int y = int(row);
        for (int x = 0; x < w; ++x) {
            if (!positions.has(x, y)) continue;
            const Vec3 p = positions.point(x, y);
            Vec3 n;
            if (!normalAt(positions, x, y, view.towardsEye(p), n)) continue;
            const Vec3 helper = std::abs(n.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
            const Vec3 t = normalised(cross(helper, n)), b = cross(n, t);
            const Vec3* points = kernel.points[hash32(uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u) % turnCount];
            // Lifted a little off the surface, so that it does not close itself in.
            const Vec3 base = p + n * (reach * 0.04);
            double shut = 0;
            for (int i = 0; i < kernelSize; ++i) {
                const Vec3 k = points[i];
                const Vec3 s = base + (t * k.x + b * k.y + n * k.z) * reach;
                const Vec3 g = view.project(s);
                const int sx = int(std::floor(g.x)), sy = int(std::floor(g.y));
                if (!positions.has(sx, sy)) continue;
                const double seen = render.depth[size_t(sy) * size_t(w) + size_t(sx)];
                const double inFront = g.z - seen;
                // Something nearer than the sample point covers it; far in front, it is
                // another thing altogether and closes nothing in.
                if (inFront > reach * 0.02 && inFront < reach * 1.5) shut += 1 - inFront / (reach * 1.5);
            }
            raw[size_t(y) * size_t(w) + size_t(x)] = float(1 - shut / kernelSize);
        }
    });
    // Smoothed over the turns of the kernel, among neighbours at about the same depth.
    std::vector<float> out(raw.size(), 1.0f);
    runJobs(size_t(h), [&](size_t row) {
        const int y = int(row);
        for (int x = 0; x < w; ++x) {
            if (!positions.has(x, y)) continue;
            const double d = render.depth[size_t(y) * size_t(w) + size_t(x)];
            double sum = 0, weight = 0;
            for (int dy = -2; dy <= 1; ++dy)
                for (int dx = -2; dx <= 1; ++dx) {
                    if (!positions.has(x + dx, y + dy)) continue;
                    const size_t i = size_t(y + dy) * size_t(w) + size_t(x + dx);
                    if (std::abs(render.depth[i] - d) > d * 0.02 + reach * 0.1) continue;
                    sum += raw[i];
                    weight += 1;
                }
            out[size_t(y) * size_t(w) + size_t(x)] = float(sum / weight);
        }
    });
    return out;
}
