// The maker's emblem, shared by the first start-up picture and the program's icons.
#include "assets/art/emblem.h"

#include <cmath>
#include <string>

#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/textures.h"
#include "assets/stable_math.h"

namespace {

// Letters set around a circle, centred on the top (or, below, on the bottom).
void arcText(cairo_t* cr, const std::string& text, double cx, double cy, double radius, bool bottom) {
    // Measured with the font already set on cr, so setType must come first. Dividing a length by
    // the radius turns it into an angle: text 99 wide at radius 99 spans 1 radian, half of it on
    // each side of the middle.
    const double total = measureText(cr, text);
    // Cairo's y axis points down, so angles grow clockwise and -M_PI / 2 is the top. The lower
    // text starts left of the bottom, at the larger angle, and counts down, so that it too reads
    // from left to right.
    double angle = bottom ? M_PI / 2 + total / 2 / radius : -M_PI / 2 - total / 2 / radius;
    // Goes byte by byte, so the text must be plain ASCII; a longer UTF-8 character would be split.
    for (char ch : text) {
        const std::string s(1, ch);
        const double w = measureText(cr, s);
        const double mid = bottom ? angle - w / 2 / radius : angle + w / 2 / radius;
        cairo_save(cr);
        cairo_translate(cr, cx + stableCos(mid) * radius, cy + stableSin(mid) * radius);
        // The turn is zero at the exact top or bottom, so the middle letter stands upright there
        // and the others lean with the circle.
        cairo_rotate(cr, bottom ? mid - M_PI / 2 : mid + M_PI / 2);
        // The outlines only gather in the path, which cairo_restore leaves alone; the caller fills
        // all letters at once.
        textPath(cr, s, 0, 0, Align::Centre);
        cairo_restore(cr);
        angle = bottom ? angle - w / radius : angle + w / radius;
    }
}

// A ring of metal whose face is lit from the top-left (raised) or shaded there (sunk).
void bevelRing(cairo_t* cr, double cx, double cy, double radius, double width, bool raised) {
    // The gradient runs corner to corner of the circle's square. The circle crosses that diagonal
    // at 0.5 - 0.354 = 0.146 and at 0.854, hence the stops at 0.15 and 0.85: the extremes fall on
    // the metal itself.
    cairo_pattern_t* light = cairo_pattern_create_linear(cx - radius, cy - radius, cx + radius, cy + radius);
    const double lit[4] = {1.0, 0.96, 0.78, 0.9}, shade[4] = {0.22, 0.12, 0.02, 0.85};
    const double* first = raised ? lit : shade;
    const double* last = raised ? shade : lit;
    cairo_pattern_add_color_stop_rgba(light, 0.15, first[0], first[1], first[2], first[3]);
    cairo_pattern_add_color_stop_rgba(light, 0.5, 0.75, 0.56, 0.22, 0.2);
    cairo_pattern_add_color_stop_rgba(light, 0.85, last[0], last[1], last[2], last[3]);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_set_source(cr, light);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_pattern_destroy(light);
    // A thin dark line on both edges parts the ring from its neighbours: radius 121 and width 6
    // give lines at 118 and 124.
    for (double edge : {radius - width / 2, radius + width / 2}) {
        cairo_arc(cr, cx, cy, edge, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.2, 0.11, 0.02, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// Letters cut into the brass round a circle: the lit lower lip, then the dark groove.
void engraveArcText(cairo_t* cr, const std::string& text, double cx, double cy, double radius, bool bottom) {
    // arcText appends to the current path, so anything left there would be filled with the
    // letters.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.9, 0.9);
    arcText(cr, text, cx, cy, radius, bottom);
    // Path points are stored already transformed, so the lip keeps its 0.9 shift after the
    // restore. The groove then covers all but a sliver at the lower right.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 0.95, 0.75, 0.55);
    cairo_fill(cr);
    arcText(cr, text, cx, cy, radius, bottom);
    cairo_set_source_rgba(cr, 0.16, 0.09, 0.02, 0.92);
    cairo_fill(cr);
}

}  // namespace

// Painted from the back forwards, with radii counted inwards from 124: rim 118 to 124, band 94 to
// 118, recess wall 90 to 95, centre 90. Moving one means moving its neighbours, or a gap opens.
void drawEmblem(const Canvas& canvas, double cx, double cy, const EmblemDetail& detail, double shadowBlur) {
    cairo_t* cr = canvas.cr();
    const double r = EmblemRadius;
    brassDisc(canvas, cx, cy, r, shadowBlur);
    // A raised, knurled rim.
    bevelRing(cr, cx, cy, r - 3, 6, true);
    if (detail.knurled) {
        // One stroke every 3 degrees, from radius 119 to 123, inside the rim's two dark edges.
        for (int k = 0; k < 120; ++k) {
            const double a = k * 2 * M_PI / 120;
            cairo_move_to(cr, cx + stableCos(a) * (r - 5), cy + stableSin(a) * (r - 5));
            cairo_line_to(cr, cx + stableCos(a) * (r - 1), cy + stableSin(a) * (r - 1));
        }
        cairo_set_source_rgba(cr, 0.25, 0.15, 0.03, 0.45);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Light on the lettering band, strongest towards the lamp.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r - 6, 0, 2 * M_PI);
    // Run backwards, the inner circle cuts a hole under cairo's default winding rule, so the light
    // falls only on the band.
    cairo_arc_negative(cr, cx, cy, r - 30, 2 * M_PI, 0);
    cairo_clip(cr);
    lightPool(cr, cx - r * 0.5, cy - r * 0.55, r, {1, 0.98, 0.88}, 0.55);
    cairo_restore(cr);
    if (detail.rivets)
        for (double side : {-1.0, 1.0})
            domedDisc(cr, cx + side * (r - 17), cy, 3.5, {{1.0, 0.9, 0.6}, {0.6, 0.42, 0.12}, {0.3, 0.18, 0.04}, 0.5, 0.6, 0.6});
    if (detail.lettered) {
        setType(cr, Typeface::SerifBold, 17);
        // Letters at the top rise outwards and those at the bottom inwards, so the two texts need
        // different radii, 99 and 112, to sit in the same band.
        engraveArcText(cr, "VARROW'S", cx, cy, r - 25, false);
        setType(cr, Typeface::SansBold, 12);
        engraveArcText(cr, "SHOOTING  SPORTS", cx, cy, r - 12, true);
    }
    // The steel centre sits in a recess whose lower wall catches the light.
    bevelRing(cr, cx, cy, r - 31.5, 5, false);
    // The centre: a blued-steel bullseye under a fine reticle.
    const double inner = r - 34;
    const Area face{int(cx - inner), int(cy - inner), int(2 * inner), int(2 * inner)};
    const Pattern blued = brushedSteel(face, {0.20, 0.23, 0.28}, 21);
    cairo_arc(cr, cx, cy, inner, 0, 2 * M_PI);
    cairo_set_source(cr, blued.get());
    cairo_fill(cr);
    for (int ring = 1; ring <= detail.rings; ++ring) {
        // The extra 0.6 holds the outermost ring off the edge: with 4 rings it lies at 90 * 4 /
        // 4.6 = 78.3. With no rings the loop is skipped.
        cairo_arc(cr, cx, cy, inner * ring / (detail.rings + 0.6), 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.85, 0.68, 0.32, 0.8);
        cairo_set_line_width(cr, 1.5 * detail.strokeScale);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, inner * detail.bull, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.74, 0.14, 0.09);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.95, 0.90, 0.75, 0.9);
    cairo_set_line_width(cr, 1.2 * detail.strokeScale);
    for (int k = 0; k < (detail.reticle ? 4 : 0); ++k) {
        const double a = k * M_PI / 2;
        // The arms run from radius 27 to 88, leaving the red centre, 15 by default, uncrossed.
        cairo_move_to(cr, cx + stableCos(a) * inner * 0.3, cy + stableSin(a) * inner * 0.3);
        cairo_line_to(cr, cx + stableCos(a) * inner * 0.98, cy + stableSin(a) * inner * 0.98);
        cairo_stroke(cr);
    }
}
