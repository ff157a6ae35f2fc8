// The scoped rifle lying on the bench of the title screen.
#include <algorithm>

#include "assets/art/props.h"
#include "assets/draw/effects.h"
#include "assets/draw/textures.h"

namespace {

// A horizontal cylinder's shading from its top edge to its bottom edge.
cairo_pattern_t* tube(double top, double bottom, Tone tone) {
    // The caller owns the returned pattern; here fillWith releases it. The light falls from above:
    // brightest 22% of the way down, darkest at the bottom edge. Top and bottom should be those of
    // the shape being filled.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(p, 0.0, tone.r * 0.6, tone.g * 0.6, tone.b * 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0.22, std::min(1.0, tone.r * 2.2), std::min(1.0, tone.g * 2.2), std::min(1.0, tone.b * 2.2));
    cairo_pattern_add_color_stop_rgb(p, 0.5, tone.r, tone.g, tone.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, tone.r * 0.25, tone.g * 0.25, tone.b * 0.25);
    return p;
}

// Takes over the pattern and destroys it, so each call needs a fresh one, and uses up the current
// path. The last argument is the outline's opacity; its width stays 1 pixel at any scale.
void fillWith(cairo_t* cr, cairo_pattern_t* p, double outline) {
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.02, 0.02, 0.02, outline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

void scopedRifle(const Canvas& canvas, double x0, double y, double length) {
    cairo_t* cr = canvas.cr();
    // A length of 310 gives k = 0.5, and the barrel, which runs to 700 units, then ends 350 pixels
    // from x0.
    const double k = length / 620;  // drawn at 620 pixels, scaled
    auto X = [&](double v) { return x0 + v * k; };
    // The barrel spans -3 to 3, so y is its middle line; negative values lie above it.
    auto Y = [&](double v) { return y + v * k; };
    // Traces on the context it is given, or on the canvas's own when given null, so the shadow and
    // the wood share one outline.
    auto stockPath = [&](cairo_t* c) {
        c = c ? c : cr;
        cairo_move_to(c, X(0), Y(-18));
        cairo_curve_to(c, X(60), Y(-20), X(120), Y(-12), X(150), Y(-6));
        cairo_line_to(c, X(200), Y(-4));
        cairo_line_to(c, X(360), Y(-3));
        cairo_curve_to(c, X(372), Y(-2), X(374), Y(8), X(362), Y(9));
        cairo_line_to(c, X(232), Y(10));
        cairo_curve_to(c, X(200), Y(12), X(186), Y(34), X(168), Y(36));
        cairo_curve_to(c, X(150), Y(38), X(146), Y(22), X(128), Y(18));
        cairo_curve_to(c, X(90), Y(16), X(40), Y(26), X(0), Y(30));
        cairo_close_path(c);
    };
    // Drawn first, so that the rifle covers it. Plain boxes stand in for the barrel and the
    // telescope; move them if those parts move.
    softShadow(canvas, [&](cairo_t* m) {
        stockPath(m);
        cairo_rectangle(m, X(200), Y(-4), X(700) - X(200), 7 * k);
        cairo_rectangle(m, X(140), Y(-30), X(360) - X(140), 14 * k);
    }, 10, 5, 9, 0.7);
    // Walnut stock with a dark butt pad.
    const Pattern wood = walnut({int(X(0)), int(Y(-40)), int(X(380) - X(0)) + 1, int(80 * k) + 1}, 4401);
    stockPath(nullptr);
    cairo_set_source(cr, wood.get());
    cairo_fill_preserve(cr);
    // Oiled finish: warmer and lighter than the wall, a highlight along the top.
    cairo_set_source_rgba(cr, 0.85, 0.42, 0.16, 0.30);
    // The path is kept through the wood and the stain, so that the sheen lies on the same outline;
    // fillWith then clears it.
    cairo_fill_preserve(cr);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, Y(-20), 0, Y(36));
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 0.85, 0.6, 0.50);
    cairo_pattern_add_color_stop_rgba(sheen, 0.3, 1, 0.85, 0.6, 0.08);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 0, 0, 0, 0.45);
    fillWith(cr, sheen, 0.85);
    // Matches the height of the stock's butt, -18 to 30, and covers its outline there.
    cairo_rectangle(cr, X(-2), Y(-18), 8 * k, 48 * k);
    cairo_set_source_rgb(cr, 0.07, 0.06, 0.06);
    cairo_fill(cr);
    // Chequering on the grip.
    cairo_save(cr);
    cairo_rectangle(cr, X(150), Y(0), 40 * k, 14 * k);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 0.05, 0.03, 0.01, 0.45);
    cairo_set_line_width(cr, 0.7);
    // The grip's window is only d = 0 to 40; starting before it and ending after it fills its
    // corners with slanted lines, and the clip cuts off the rest.
    for (double d = -20; d < 60; d += 3.2) {
        cairo_move_to(cr, X(150 + d), Y(0));
        cairo_line_to(cr, X(150 + d + 14), Y(14));
        cairo_move_to(cr, X(150 + d + 14), Y(0));
        cairo_line_to(cr, X(150 + d), Y(14));
    }
    // One stroke for all the lines keeps the translucent ink from darkening where they cross.
    cairo_stroke(cr);
    cairo_restore(cr);
    // Barrel and receiver in blued steel.
    const Tone blued{0.20, 0.22, 0.26};
    cairo_rectangle(cr, X(330), Y(-3), X(700) - X(330), 6 * k);
    fillWith(cr, tube(Y(-3), Y(3), blued), 0.9);
    roundedRectangle(cr, X(196), Y(-9), 120 * k, 13 * k, 3 * k);
    fillWith(cr, tube(Y(-9), Y(4), blued), 0.9);
    // Bolt handle with its knob.
    cairo_move_to(cr, X(262), Y(0));
    cairo_line_to(cr, X(270), Y(16));
    cairo_set_source_rgb(cr, 0.12, 0.13, 0.15);
    cairo_set_line_width(cr, 3 * k);
    cairo_stroke(cr);
    // Covers the end of the handle's line at (270, 16).
    domedDisc(cr, X(271), Y(19), 5 * k, {{0.7, 0.72, 0.76}, {0.22, 0.24, 0.28}, {0.06, 0.06, 0.07}, 0.5, 0.8, 0.8});
    // Telescope: eyepiece, tube, objective bell and turret, on two rings.
    for (double ring : {214.0, 300.0}) {
        cairo_rectangle(cr, X(ring), Y(-22), 10 * k, 14 * k);
        fillWith(cr, tube(Y(-22), Y(-8), blued), 0.9);
    }
    cairo_rectangle(cr, X(180), Y(-29), 150 * k, 11 * k);
    fillWith(cr, tube(Y(-29), Y(-18), {0.13, 0.14, 0.16}), 0.95);
    // The eyepiece and the bell each overlap the tube by 2 units, so no gap shows at the joins.
    // All three are centred on -23.5, which must hold if one is resized.
    cairo_move_to(cr, X(150), Y(-32));
    cairo_line_to(cr, X(182), Y(-29));
    cairo_line_to(cr, X(182), Y(-18));
    cairo_line_to(cr, X(150), Y(-15));
    cairo_close_path(cr);
    fillWith(cr, tube(Y(-32), Y(-15), {0.13, 0.14, 0.16}), 0.95);
    cairo_move_to(cr, X(328), Y(-29));
    cairo_line_to(cr, X(362), Y(-35));
    cairo_line_to(cr, X(366), Y(-35));
    cairo_line_to(cr, X(366), Y(-12));
    cairo_line_to(cr, X(362), Y(-12));
    cairo_line_to(cr, X(328), Y(-18));
    cairo_close_path(cr);
    // The shading spans the bell's wide end, 23 units, so the narrow end shows only the middle of
    // it.
    fillWith(cr, tube(Y(-35), Y(-12), {0.13, 0.14, 0.16}), 0.95);
    cairo_rectangle(cr, X(250), Y(-38), 14 * k, 10 * k);
    fillWith(cr, tube(Y(-38), Y(-28), {0.16, 0.17, 0.19}), 0.95);
    // The objective lens catching the light.
    cairo_rectangle(cr, X(364), Y(-34), 2 * k, 21 * k);
    cairo_set_source_rgba(cr, 0.45, 0.60, 0.75, 0.8);
    cairo_fill(cr);
}
