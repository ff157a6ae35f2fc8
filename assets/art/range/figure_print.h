// A printed target figure as a stack of shapes, bottom first: each a path with its ink
// and shading and the points a hit on it scores, so that the picture and its score zones
// come from the same shapes.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "assets/draw/area.h"
#include "assets/draw/plane_point.h"
#include "assets/draw/textures.h"

using PathOf = std::function<void(cairo_t*)>;

// Light across a shape: full at `lit`, darkening towards `dark` (picture points).
struct Shading {
    Pt lit, dark;
    double highlight = 1.16, shadow = 0.64;
};

struct PrintShape {
    PathOf path;
    Tone ink;
    std::optional<Shading> shading{};
    double outline = 1.6;  // width of its darker rim (0: none)
    uint8_t zone = 0;      // points of a hit on it; 0: the shapes beneath decide
    bool zoneOnly = false; // a scoring region that prints nothing (the centre of mass)
    PathOf clip{};         // when set, the shape lies only within this path
};

using FigurePrint = std::vector<PrintShape>;

// A capsule round the segment from a to b, ra wide at a and rb at b (half widths).
void capsulePath(cairo_t* cr, Pt a, double ra, Pt b, double rb);
// A line through the points, `width` wide with round ends, as a shape to fill.
void thickLine(cairo_t* cr, const std::vector<Pt>& points, double width);

void drawPrint(cairo_t* cr, const FigurePrint& print);
// The zone of every pixel of the area, row by row: the highest zone among the shapes
// that cover the pixel's centre, 0 where none does.
std::vector<uint8_t> zoneRaster(const FigurePrint& print, const Area& area);
