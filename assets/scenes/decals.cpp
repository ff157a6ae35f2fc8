/*
 * Blends flat pictures into a finished render by casting rays back through its pixels. paintDecals
 * sets up one view from the picture's size and hands each decal to paintOne, which bounds it on
 * screen, meets its plane with nine rays a pixel and reads colours through sample. The render's
 * depth decides where paint may land, so it must have the same dimensions as the picture.
 */
#include "assets/scenes/decals.h"

#include <algorithm>
#include <cmath>

#include "assets/render3d/camera_view.h"
#include "assets/work/parallel_jobs.h"

namespace {

constexpr int subSamples = 3;  // along each side of a pixel

// The decal's picture at (u, v) in [0, 1], bilinear, premultiplied by its alpha.
Vec3 sample(const RgbaImage& image, double u, double v, double& alpha) {
    // Texel centres lie at half steps: at width 4, u = 0.5 gives x = 1.5, an even mix of texels 1
    // and 2.
    const double x = u * image.width - 0.5, y = v * image.height - 0.5;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    Vec3 sum{};
    alpha = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const int px = std::clamp(x0 + i, 0, image.width - 1), py = std::clamp(y0 + j, 0, image.height - 1);
            const Rgba c = image.at(px, py);
            // Weighting colour by alpha keeps the hidden colour of transparent texels out of the
            // blend.
            const double w = (i ? fx : 1 - fx) * (j ? fy : 1 - fy) * c.a / 255.0;
            sum = sum + Vec3{double(c.r), double(c.g), double(c.b)} * w;
            alpha += w;
        }
    return sum;
}

void paintOne(RgbaImage& picture, const Render& render, const CameraView& view, const Decal& d) {
    const Vec3 normal = normalised(cross(d.right, d.up));
    const double rr = dot(d.right, d.right), uu = dot(d.up, d.up);
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (const Vec3& corner : {d.centre - d.right - d.up, d.centre + d.right - d.up, d.centre - d.right + d.up, d.centre + d.right + d.up}) {
        const Vec3 g = view.project(corner);
        // One such corner drops the whole decal, as the bounds need all four projected.
        if (g.z <= 0) return;  // behind the eye
        left = std::min(left, g.x);
        right = std::max(right, g.x);
        top = std::min(top, g.y);
        bottom = std::max(bottom, g.y);
    }
    const int x0 = std::max(0, int(std::floor(left))), x1 = std::min(picture.width - 1, int(std::ceil(right)));
    const int y0 = std::max(0, int(std::floor(top))), y1 = std::min(picture.height - 1, int(std::ceil(bottom)));
    // Off the picture the range is empty; leaving here also keeps the unsigned row count below
    // from wrapping.
    if (x0 > x1 || y0 > y1) return;
    // Each job writes only its own row, so the rows need no lock.
    runJobs(size_t(y1 - y0 + 1), [&](size_t row) {
        const int y = y0 + int(row);
        for (int x = x0; x <= x1; ++x) {
            const size_t pixel = size_t(y) * size_t(picture.width) + size_t(x);
            const double seen = render.depth[pixel];
            if (!std::isfinite(seen)) continue;
            Vec3 sum{};
            double cover = 0;
            for (int j = 0; j < subSamples; ++j)
                for (int i = 0; i < subSamples; ++i) {
                    Vec3 origin, direction;
                    view.ray(x + (i + 0.5) / subSamples, y + (j + 0.5) / subSamples, origin, direction);
                    const double facing = dot(direction, normal);
                    if (facing == 0) continue;
                    const double t = dot(d.centre - origin, normal) / facing;
                    if (t <= 0) continue;
                    const Vec3 hit = origin + direction * t;
                    // Only where the render shows the decal's surface, not something in front of it.
                    const double depth = dot(hit - origin, view.forward());
                    // The depths must agree both ways, within 0.12 at depth 10. The slack admits
                    // decals set slightly off their surface, and rays that miss the depth sample's
                    // exact spot.
                    if (std::abs(depth - seen) > seen * 0.01 + 0.02) continue;
                    // right and up are half sides and must be perpendicular. With right 0.23 long,
                    // a hit 0.115 along it gives 0.115 * 0.23 / 0.0529 = 0.5.
                    const double u = dot(hit - d.centre, d.right) / rr, v = dot(hit - d.centre, d.up) / uu;
                    if (u < -1 || u > 1 || v < -1 || v > 1) continue;
                    double alpha = 0;
                    sum = sum + sample(d.picture, (u + 1) / 2, (1 - v) / 2, alpha);
                    cover += alpha;
                }
            if (cover <= 0) continue;
            const double n = subSamples * subSamples;
            Rgba& p = picture.pixels[pixel];
            // Rays that missed count as clear, which softens the edges. Three opaque hits of 255
            // over 90 give 765 / 9 + 90 * 2 / 3 = 145.
            const double a = cover / n;
            auto mix = [&](double paint, uint8_t under) { return uint8_t(std::clamp(paint / n + under * (1 - a), 0.0, 255.0) + 0.5); };
            p = {mix(sum.x, p.r), mix(sum.y, p.g), mix(sum.z, p.b), p.a};
        }
    });
}

}  // namespace

void paintDecals(RgbaImage& picture, const Render& render, const Camera& camera, const std::vector<Decal>& decals) {
    const CameraView view(camera, picture.width, picture.height);
    // Decals are painted in list order, so a later one covers an earlier one where they overlap.
    for (const Decal& d : decals) paintOne(picture, render, view, d);
}
