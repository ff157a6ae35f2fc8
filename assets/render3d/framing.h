// Aiming a camera so that what it shows fills a picture: the objects' points kept inside
// the picture with a margin, their middle in the picture's middle.
#pragma once
#include <vector>

#include "assets/render3d/scene.h"

// Every vertex of the scene's objects as placed in the world.
std::vector<Vec3> scenePoints(const Scene& scene);
// The few points of a set that lie furthest out in each of many directions: seen from
// anywhere, they span nearly the outline that the whole set spans.
std::vector<Vec3> outermostPoints(const std::vector<Vec3>& points);
// Moves an orthographic camera across its view and sets its height so that the points
// fill width × height pixels less `margin` pixels on every side.
void fitOrthographic(Camera& camera, const std::vector<Vec3>& points, int width, int height, double margin);
// Moves a perspective camera across its view and along it, keeping its direction, until
// the points fill the picture the same way (closely for things small against the distance).
void fitPerspective(Camera& camera, const std::vector<Vec3>& points, int width, int height, double margin);
