// Solids for the 3D renderer's scenes, each added to a mesh with smooth normals where
// the solid is smooth and creases where it turns sharply. Lengths are in the scene's
// own units; a placement moves the solid from its own coordinates into the mesh's.
#pragma once
#include <vector>

#include "assets/render3d/mesh.h"

struct Point2 {
    double x = 0, y = 0;
};

// A solid of revolution about the x axis. The profile gives (x, radius) from the end
// at lower x, along the outside, to the other end; a radius of 0 closes an end, and a
// corner that turns by more than a third of a right angle is a crease.
void addLathe(Mesh& mesh, const std::vector<Point2>& profile, int segments, const Placement& place = {});
// A closed outline in (x, radius), radius at least 0, turned about the x axis from angle
// a0 to a1 (a1 > a0, less than a whole turn): a wedge of a solid of revolution, closed by
// the outline's flat faces at both angles (a piece broken from a turned part).
void addLatheSector(Mesh& mesh, const std::vector<Point2>& outline, double a0, double a1, int segments,
                    const Placement& place = {});
// A closed cylinder along x from x0 to x1, of radius r0 at x0 and r1 at x1 (a cone when
// one of them is 0).
void addCylinder(Mesh& mesh, double x0, double x1, double r0, double r1, int segments, const Placement& place = {});
void addSphere(Mesh& mesh, Vec3 centre, double radius, int segments);
// A box from low to high whose edges are chamfered by `bevel` (0: sharp).
void addBox(Mesh& mesh, Vec3 low, Vec3 high, double bevel, const Placement& place = {});
// A simple polygon (either winding) moved inwards by `by` along its corners' bisectors.
std::vector<Point2> insetOutline(const std::vector<Point2>& outline, double by);
// A flat outline in the xy plane (a simple polygon, either winding) made solid from z0
// to z1, its rims rounded with radius `round` (0: sharp).
void addExtrusion(Mesh& mesh, const std::vector<Point2>& outline, double z0, double z1, double round,
                  const Placement& place = {});

// A cross-section of a loft at x: it spans top to bottom in y and ±halfWidth in z, as a
// superellipse of exponent `squareness` (2: an ellipse; larger: squarer).
struct LoftSection {
    double x, top, bottom, halfWidth, squareness = 2.5;
};
// A solid through its cross-sections, which run in increasing x; the ends are closed.
void addLoft(Mesh& mesh, const std::vector<LoftSection>& sections, int segments, const Placement& place = {});
// A bar bent along a path in the xy plane, of superellipse section: ±halfThickness in
// the plane across the path and ±halfWidth in z; the ends are closed.
void addBar(Mesh& mesh, const std::vector<Point2>& path, double halfThickness, double halfWidth, double squareness,
            int segments, const Placement& place = {});
