// A camera turned into numbers for a grid of picture points: where world points land
// on the picture, how far from the eye they are, and the ray through a picture point.
#pragma once
#include "assets/render3d/primitives.h"
#include "assets/render3d/scene.h"

class CameraView {
public:
    // The grid is the picture at `pointsPerPixel` points per pixel along each side.
    CameraView(const Camera& camera, int width, int height, int pointsPerPixel = 1);

    // x to the right, y up, z the depth: the distance in front of the eye along the view.
    Vec3 toCamera(Vec3 world) const;
    // The grid position (x right, y down) of a point in camera coordinates in front of the eye.
    Point2 toGrid(Vec3 camera) const;
    // Grid position and depth of a world point.
    Vec3 project(Vec3 world) const;
    // The ray through a grid position: where it starts (the eye, or the eye's plane for an
    // orthographic camera) and its unit direction.
    void ray(double x, double y, Vec3& origin, Vec3& direction) const;
    // The world size of one grid point at a depth.
    double gridPointSize(double depth) const { return orthographic_ ? 1 / scale_ : depth / scale_; }
    // A unit vector from the world point to the eye.
    Vec3 towardsEye(Vec3 world) const;
    bool orthographic() const { return orthographic_; }
    Vec3 right() const { return right_; }
    Vec3 up() const { return up_; }
    Vec3 forward() const { return forward_; }

private:
    Vec3 eye_, right_, up_, forward_;
    bool orthographic_;
    double scale_;  // grid points per world unit (orthographic) or per unit of x / depth
    double centreX_, centreY_;
};
