/*
 * Converts between world points, camera coordinates and positions on a picture grid. The
 * constructor fixes the axes, scale and centre once; projecting goes through camera coordinates to
 * the grid, and ray undoes that from a grid position.
 */
#include "assets/render3d/camera_view.h"

#include "assets/stable_math.h"

CameraView::CameraView(const Camera& camera, int width, int height, int pointsPerPixel)
    : eye_(camera.eye), orthographic_(camera.orthographic) {
    forward_ = normalised(camera.target - camera.eye);
    // The camera's up must not lie along the view, or this cross product has no direction.
    right_ = normalised(cross(forward_, camera.up));
    up_ = cross(right_, forward_);
    const double gridHeight = double(height) * pointsPerPixel;
    // The focal length counts in picture heights: 2 on a grid 100 high gives a scale of 200.
    if (orthographic_)
        scale_ = gridHeight / camera.viewHeight;
    else
        scale_ = camera.focalLength > 0 ? gridHeight * camera.focalLength : (gridHeight / 2) / stableTan(camera.fieldOfView / 2);
    centreX_ = double(width) * pointsPerPixel / 2 + camera.axisX * gridHeight;
    centreY_ = gridHeight / 2 + camera.axisY * gridHeight;
}

Vec3 CameraView::toCamera(Vec3 world) const {
    const Vec3 d = world - eye_;
    return {dot(d, right_), dot(d, up_), dot(d, forward_)};
}

Point2 CameraView::toGrid(Vec3 c) const {
    if (orthographic_) return {centreX_ + c.x * scale_, centreY_ - c.y * scale_};
    return {centreX_ + c.x / c.z * scale_, centreY_ - c.y / c.z * scale_};
}

Vec3 CameraView::project(Vec3 world) const {
    const Vec3 c = toCamera(world);
    const Point2 p = toGrid(c);
    return {p.x, p.y, c.z};
}

void CameraView::ray(double x, double y, Vec3& origin, Vec3& direction) const {
    // Perspective reads these as slopes, the offsets at depth 1; orthographic reads them as world
    // units.
    const double cx = (x - centreX_) / scale_, cy = (centreY_ - y) / scale_;
    if (orthographic_) {
        origin = eye_ + right_ * cx + up_ * cy;
        direction = forward_;
    } else {
        origin = eye_;
        direction = normalised(forward_ + right_ * cx + up_ * cy);
    }
}

Vec3 CameraView::towardsEye(Vec3 world) const { return orthographic_ ? -forward_ : normalised(eye_ - world); }
