/*
 * Paints the pieces of a map onto a cairo context, at coordinates the caller chooses. Shapes are
 * layered from back to front: shadow first where there is one, then the body, then light and dark
 * details. Nothing is kept between calls except the context's own state, so the caller's drawing
 * order decides what covers what.
 */
#include "assets/art/menus/map_grounds.h"

#include <algorithm>
#include <cmath>

#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/noise.h"
#include "assets/stable_math.h"

// Needs at least one point, since the path starts at points[0]. cairo_stroke clears the path, so
// it is laid again for each stroke, and the strokes go from wide to narrow because each covers the
// middle of the one before. A width of 10 gives a dark edge stroke of 13, of which 1.5 shows on
// either side, and a pale centre of 3.5.
void mapRoad(cairo_t* cr, const std::vector<MapPoint>& points, double width) {
    auto path = [&] {
        cairo_move_to(cr, points[0].x, points[0].y);
        for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    };
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    path();
    cairo_set_source_rgba(cr, 0.16, 0.20, 0.08, 0.45);
    cairo_set_line_width(cr, width + 3);
    cairo_stroke(cr);
    path();
    cairo_set_source_rgb(cr, 0.72, 0.64, 0.48);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    path();
    cairo_set_source_rgba(cr, 0.84, 0.78, 0.64, 0.6);
    cairo_set_line_width(cr, width * 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void mapBuilding(const Canvas& canvas, const Area& a, Tone roof, bool pitched) {
    cairo_t* cr = canvas.cr();
    softShadow(canvas, [&](cairo_t* m) { cairo_rectangle(m, a.left, a.top, a.width, a.height); }, 5, 4, 5, 0.7);
    cairo_save(cr);
    cairo_rectangle(cr, a.left, a.top, a.width, a.height);
    cairo_set_source_rgb(cr, roof.r, roof.g, roof.b);
    cairo_fill(cr);
    if (pitched) {
        // Two slopes: the one facing the light bright, the other in shade.
        const bool alongX = a.width >= a.height;
        // A square footprint counts as wide: 40 by 40 gets a lit top half and a shaded bottom
        // half.
        if (alongX) {
            cairo_rectangle(cr, a.left, a.top, a.width, a.height / 2.0);
            cairo_set_source_rgba(cr, 1, 0.95, 0.85, 0.22);
        } else {
            cairo_rectangle(cr, a.left, a.top, a.width / 2.0, a.height);
            cairo_set_source_rgba(cr, 1, 0.95, 0.85, 0.22);
        }
        cairo_fill(cr);
        if (alongX) {
            cairo_rectangle(cr, a.left, a.centreY(), a.width, a.height / 2.0);
        } else {
            cairo_rectangle(cr, a.centreX(), a.top, a.width / 2.0, a.height);
        }
        cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
        cairo_fill(cr);
        if (alongX)
            cairo_rectangle(cr, a.left, std::round(a.centreY()) - 0.5, a.width, 1);
        else
            cairo_rectangle(cr, std::round(a.centreX()) - 0.5, a.top, 1, a.height);
        cairo_set_source_rgba(cr, 0.05, 0.04, 0.03, 0.5);
        cairo_fill(cr);
    } else {
        // A flat roof with a parapet: lit on its top and left edges.
        cairo_rectangle(cr, a.left + 2, a.top + 2, a.width - 4, a.height - 4);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
        cairo_fill(cr);
        // Both strips go into one path and one fill, so the corner they share is lightened once,
        // not twice.
        cairo_rectangle(cr, a.left, a.top, a.width, 2);
        cairo_rectangle(cr, a.left, a.top, 2, a.height);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
        cairo_fill(cr);
    }
    // Inset by half a unit, the one-unit line stays wholly inside the footprint.
    cairo_rectangle(cr, a.left + 0.5, a.top + 0.5, a.width - 1, a.height - 1);
    cairo_set_source_rgba(cr, 0.05, 0.04, 0.03, 0.85);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void mapTree(const Canvas& canvas, double x, double y, double radius, uint32_t seed) {
    cairo_t* cr = canvas.cr();
    Dice dice(seed);
    auto crown = [&](cairo_t* c) {
        radialPolygon(c, x, y, 9, dice.range(0, 1), [&](int) { return radius * dice.range(0.88, 1.05); });
    };
    // Laying the crown uses up dice rolls, so the dice are put back after the shadow; otherwise
    // the crown and its shadow would differ in outline. The tint is rolled after the crown, so
    // changing the number of rolls in the outline also changes the colour.
    Dice shape = dice;
    softShadow(canvas, crown, radius * 0.5, radius * 0.45, radius * 0.55, 0.65);
    dice = shape;
    crown(cr);
    cairo_pattern_t* leaf = cairo_pattern_create_radial(x - radius * 0.35, y - radius * 0.35, radius * 0.1, x, y, radius);
    const double tint = dice.range(-0.03, 0.03);
    cairo_pattern_add_color_stop_rgb(leaf, 0, 0.50 + tint, 0.66, 0.28);
    cairo_pattern_add_color_stop_rgb(leaf, 0.55, 0.22 + tint, 0.42, 0.15);
    cairo_pattern_add_color_stop_rgb(leaf, 1, 0.11, 0.25, 0.09);
    cairo_set_source(cr, leaf);
    cairo_fill(cr);
    cairo_pattern_destroy(leaf);
}

void mapPlaque(const Canvas& canvas, const std::string& name, double centreX, double top, double size) {
    cairo_t* cr = canvas.cr();
    setType(cr, Typeface::SansBold, size);
    // The font must already be set, as the name is measured with it. At size 20, a name 100 wide
    // gives a plate 124 by 31, with the baseline 22.7 below its top.
    const double w = std::round(measureText(cr, name) + size * 1.2), h = std::round(size * 1.55);
    const Area plate{int(std::round(centreX - w / 2)), int(std::round(top)), int(w), int(h)};
    softShadow(canvas, [&](cairo_t* m) { roundedRectangle(m, plate.left, plate.top, plate.width, plate.height, 2); }, 3,
               1.5, 2, 0.7);
    const Pattern wood = walnut(plate, uint32_t(centreX * 7 + top));
    bevelledPlate(cr, plate, 2, wood.get(), 1.2);
    setType(cr, Typeface::SansBold, size);
    printText(cr, name, plate.centreX(), plate.top + h * 0.5 + size * 0.36, Align::Centre, {0.95, 0.90, 0.74}, 0.8);
}
