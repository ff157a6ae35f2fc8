// Vectors and rigid placements for the 3D renderer, in double precision with plain
// IEEE arithmetic (square roots only), so that every machine gets the same bits.
#pragma once
#include <cmath>

inline constexpr double pi = 3.14159265358979323846;
inline constexpr double quarterTurn = pi / 2;

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
constexpr Vec3 operator*(double k, Vec3 a) { return a * k; }
constexpr Vec3 operator/(Vec3 a, double k) { return {a.x / k, a.y / k, a.z / k}; }
constexpr Vec3 times(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 normalised(Vec3 a) {
    const double l = length(a);
    return l > 0 ? a / l : Vec3{0, 0, 0};
}
constexpr Vec3 lerp(Vec3 a, Vec3 b, double t) { return a + (b - a) * t; }

// A rotation (three orthonormal columns) followed by a translation.
struct Placement {
    Vec3 xAxis{1, 0, 0}, yAxis{0, 1, 0}, zAxis{0, 0, 1};
    Vec3 origin{0, 0, 0};

    constexpr Vec3 direction(Vec3 v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    constexpr Vec3 point(Vec3 p) const { return origin + direction(p); }
    // The placement that applies `first`, then this one.
    constexpr Placement after(const Placement& first) const {
        return {direction(first.xAxis), direction(first.yAxis), direction(first.zAxis), point(first.origin)};
    }
};

Placement translation(Vec3 by);
// Turns by `angle` radians about an axis through the origin, counter-clockwise when the
// axis points at the viewer.
Placement rotationAbout(Vec3 axis, double angle);
