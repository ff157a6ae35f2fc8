// The recurring construction pieces of the art: plates with bevelled edges, screws and
// rivets, soft shadows and glows.
#pragma once
#include <cairo.h>

#include <functional>

#include "assets/draw/area.h"
#include "assets/draw/canvas.h"
#include "assets/draw/textures.h"

void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius);

// A shadow of whatever `shape` fills, blurred by `blur` pixels, moved by (dx, dy).
void softShadow(const Canvas& canvas, const std::function<void(cairo_t*)>& shape, double blur, double dx,
                double dy, double opacity);
// The same spread as a coloured glow around the shape.
void softGlow(const Canvas& canvas, const std::function<void(cairo_t*)>& shape, double blur, Tone colour,
              double opacity);

// A plate of the given material: fill, a lit top-left and a shaded bottom-right edge,
// and a dark outline.
void bevelledPlate(cairo_t* cr, const Area& area, double radius, cairo_pattern_t* material, double bevel);
// A sunken version: shade at the top-left, light at the bottom-right.
void sunkenPlate(cairo_t* cr, const Area& area, double radius, cairo_pattern_t* material, double bevel);

// A disc lit from the top-left: light, mid and dark tones from the highlight outwards,
// with a dark rim when rimAlpha is above 0.
struct Dome {
    Tone light, mid, dark;
    double midStop;
    double rimAlpha, rimWidth;
};
void domedDisc(cairo_t* cr, double x, double y, double radius, const Dome& dome);

// Darkens towards the edges of the area: clear within clearRadius of its centre, fully
// `strength` from fullRadius out.
void vignette(cairo_t* cr, const Area& area, double clearRadius, double fullRadius, double strength);

// A closed path through `points` corners at equal angles round (cx, cy), the first at
// `startAngle`, corner i at distance radius(i).
void radialPolygon(cairo_t* cr, double cx, double cy, int points, double startAngle,
                   const std::function<double(int)>& radius);

// Light falling on a spot: `colour` at `alpha` in its middle, fading out at `radius`,
// painted over the current clip.
void lightPool(cairo_t* cr, double x, double y, double radius, Tone colour, double alpha);
// Covers the canvas with a material that darkens towards the edges as `vignette` does.
void backdrop(const Canvas& canvas, const Pattern& material, double clearRadius, double fullRadius, double strength);
// A polished brass disc, with a soft shadow when shadowBlur is above 0.
void brassDisc(const Canvas& canvas, double cx, double cy, double radius, double shadowBlur);

// A slotted steel screw head, the slot turned by `angle` radians.
void screwHead(cairo_t* cr, double x, double y, double radius, double angle);
// A domed brass rivet.
void rivet(cairo_t* cr, double x, double y, double radius);
