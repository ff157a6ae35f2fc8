// A point (or direction) of a drawing's plane, in pixels, with the arithmetic of drawing.
#pragma once

struct Pt {
    double x = 0, y = 0;
};
constexpr Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
constexpr Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
constexpr Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
constexpr Pt lerp(Pt a, Pt b, double t) { return a + (b - a) * t; }
