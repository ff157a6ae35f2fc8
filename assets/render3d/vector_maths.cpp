/*
 * Builds the two basic placements, a shift and a turn, for chaining with Placement::after.
 */
#include "assets/render3d/vector_maths.h"

#include "assets/stable_math.h"

Placement translation(Vec3 by) { return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, by}; }

Placement rotationAbout(Vec3 axis, double angle) {
    const Vec3 a = normalised(axis);
    const double c = stableCos(angle), s = stableSin(angle), t = 1 - c;
    // Rodrigues' formula; the turned unit vectors are the rotation's columns.
    auto column = [&](Vec3 e) { return e * c + cross(a, e) * s + a * (dot(a, e) * t); };
    return {column({1, 0, 0}), column({0, 1, 0}), column({0, 0, 1}), {0, 0, 0}};
}
