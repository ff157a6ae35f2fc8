/*
 * Gathers a scene's points and moves a camera until they fill a picture. The points can first be
 * thinned to the outermost ones, since only the extremes decide a fit. Both fits measure the
 * points' extent across the view; the orthographic one solves for the camera directly, while the
 * perspective one repeats its correction because moving the camera changes the slopes it measured.
 */
#include "assets/render3d/framing.h"

#include <algorithm>
#include <cmath>

#include "assets/render3d/camera_view.h"
#include "assets/stable_math.h"

namespace {

struct Extent {
    // Starts inside out, so the first point sets all four sides.
    double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
};

// Where the points lie across the camera's view, in world units (orthographic) or as
// grid positions of a one-pixel-high picture (perspective).
Extent extentOf(const Camera& camera, const std::vector<Vec3>& points) {
    const CameraView view(camera, 1, 1);
    Extent e;
    for (const Vec3& p : points) {
        const Vec3 c = view.toCamera(p);
        double x = c.x, y = c.y;
        if (!camera.orthographic) {
            // Slopes only make sense for points in front of the eye, where z is above zero.
            x /= c.z;
            y /= c.z;
        }
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.bottom = std::min(e.bottom, y);
        e.top = std::max(e.top, y);
    }
    return e;
}

}  // namespace

std::vector<Vec3> scenePoints(const Scene& scene) {
    std::vector<Vec3> points;
    for (const SceneObject& o : scene.objects)
        for (const MeshVertex& v : o.mesh->vertices) points.push_back(o.place.point(v.position));
    return points;
}

std::vector<Vec3> outermostPoints(const std::vector<Vec3>& points) {
    // Directions spread evenly over the sphere, on a golden-angle spiral.
    constexpr int directions = 200;
    std::vector<size_t> chosen;
    for (int i = 0; i < directions; ++i) {
        // y steps evenly from 0.995 to -0.995, which gives each band of the sphere equal area, and
        // r makes d a unit vector.
        const double y = 1 - 2 * (i + 0.5) / directions, r = std::sqrt(1 - y * y), a = i * 2.399963229728653;
        const Vec3 d{r * stableCos(a), y, r * stableSin(a)};
        // Needs at least one point, as index 0 is the starting choice.
        size_t best = 0;
        for (size_t k = 1; k < points.size(); ++k)
            if (dot(points[k], d) > dot(points[best], d)) best = k;
        chosen.push_back(best);
    }
    // Sorting brings repeats together for unique, and leaves the points in their input order.
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    std::vector<Vec3> out;
    for (size_t k : chosen) out.push_back(points[k]);
    return out;
}

void fitOrthographic(Camera& camera, const std::vector<Vec3>& points, int width, int height, double margin) {
    const CameraView view(camera, 1, 1);
    const Extent e = extentOf(camera, points);
    const Vec3 shift = view.right() * ((e.left + e.right) / 2) + view.up() * ((e.bottom + e.top) / 2);
    camera.eye = camera.eye + shift;
    camera.target = camera.target + shift;
    const double usableWidth = width - 2 * margin, usableHeight = height - 2 * margin;
    // The tighter side decides: points 4 by 1 in 100 by 50 pixels with margin 5 need 4/90 units
    // per pixel, not 1/40, so the view is about 2.22 high.
    const double unitsPerPixel = std::max((e.right - e.left) / usableWidth, (e.top - e.bottom) / usableHeight);
    camera.viewHeight = unitsPerPixel * height;
}

void fitPerspective(Camera& camera, const std::vector<Vec3>& points, int width, int height, double margin) {
    const CameraView pixels(camera, width, height);
    const CameraView unit(camera, 1, 1);
    // A point at slope s from the view's middle lands s * focal pixels from the picture's.
    const double focal = height / 2.0 - pixels.project(camera.eye + unit.forward() + unit.up()).y;
    Vec3 centroid{};
    for (const Vec3& p : points) centroid = centroid + p / double(points.size());
    for (int round = 0; round < 40; ++round) {
        const CameraView view(camera, 1, 1);
        const Extent e = extentOf(camera, points);
        const double distance = dot(centroid - camera.eye, view.forward());
        const double scale = std::max((e.right - e.left) * focal / (width - 2 * margin),
                                      (e.top - e.bottom) * focal / (height - 2 * margin));
        // Slide across to centre the points, then along the view by how much too big they are.
        const Vec3 across = view.right() * ((e.left + e.right) / 2 * distance) + view.up() * ((e.bottom + e.top) / 2 * distance);
        // Size falls roughly with distance: at distance 8 and scale 1.25 the camera backs off 2,
        // to the 10 that 8 times 1.25 asks for.
        const Vec3 along = view.forward() * (distance * (1 - scale));
        camera.eye = camera.eye + across + along;
        camera.target = camera.target + across + along;
    }
}
