/*
 * Paints a stack of shapes onto a cairo context and, from the same stack, works out a score byte
 * for each pixel. Both walks take a shape at a time: set its clip, build its path, fill it, then
 * stroke its rim. drawPrint keeps the list's order, while zoneRaster sorts by score so that the
 * highest lands last. capsulePath and thickLine only build outlines, rounding their ends with
 * cubic arcs, and leave the painting to the caller.
 */
#include "assets/art/range/figure_print.h"

#include <algorithm>

#include <cmath>

#include "assets/draw/canvas.h"

namespace {

double lengthOf(Pt p) { return std::sqrt(p.x * p.x + p.y * p.y); }
Pt across(Pt d) { return {-d.y, d.x}; }
double dotOf(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }


// A circular arc round c of radius r from direction p to direction q (unit vectors less
// than a half turn apart), as one cubic curve; the path is already at c + p r.
void arcTo(cairo_t* cr, Pt c, double r, Pt p, Pt q) {
    const double sine = p.x * q.y - p.y * q.x, cosine = dotOf(p, q);
    // Half-angle identities spare any trigonometry, but hold only for unit vectors. For a quarter
    // turn the sine is 1 and the cosine 0, so halfTan is 1, quarterTan 0.414 and k 0.552 r.
    const double halfTan = std::abs(sine) / (1 + cosine);                  // tan of half the angle
    const double quarterTan = halfTan / (1 + std::sqrt(1 + halfTan * halfTan));  // tan of a quarter
    const double k = 4.0 / 3.0 * quarterTan * r;
    // The sign of the sine tells which way round q lies, so the tangents point along the shorter
    // way.
    const double turn = sine >= 0 ? 1 : -1;
    const Pt tp = across(p) * turn, tq = across(q) * turn;
    const Pt a = c + p * r + tp * k, b = c + q * r - tq * k, e = c + q * r;
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, e.x, e.y);
}

// The half turn round c from p to -p through m (three perpendicular unit vectors), in two arcs.
void capTo(cairo_t* cr, Pt c, double r, Pt p, Pt m, Pt q) {
    // A half turn in one piece would have a cosine of -1 and make arcTo divide by zero.
    arcTo(cr, c, r, p, m);
    arcTo(cr, c, r, m, q);
}

void setInk(cairo_t* cr, const PrintShape& s) {
    if (!s.shading) {
        cairo_set_source_rgb(cr, s.ink.r, s.ink.g, s.ink.b);
        return;
    }
    const Shading& g = *s.shading;
    cairo_pattern_t* p = cairo_pattern_create_linear(g.lit.x, g.lit.y, g.dark.x, g.dark.y);
    const Tone a = scaled(s.ink, g.highlight), m = s.ink, b = scaled(s.ink, g.shadow);
    cairo_pattern_add_color_stop_rgb(p, 0.0, std::min(1.0, a.r), std::min(1.0, a.g), std::min(1.0, a.b));
    cairo_pattern_add_color_stop_rgb(p, 0.45, m.r, m.g, m.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    // cairo_set_source took its own reference, so this only gives up ours.
    cairo_pattern_destroy(p);
}

}  // namespace

void capsulePath(cairo_t* cr, Pt a, double ra, Pt b, double rb) {
    const double l = lengthOf(b - a);
    // Ends this close give no direction to divide out, so the larger end is drawn as a full
    // circle.
    if (l < 1e-6) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, a.x, a.y, std::max(ra, rb), 0, 2 * M_PI);
        return;
    }
    const Pt d = (b - a) * (1 / l), n = across(d);
    // k is the cosine of the angle between the axis and the touching radii: ra 10, rb 4 and l 20
    // give 0.3. The clamp keeps the root real when one end swallows the other.
    const double k = std::clamp((ra - rb) / l, -0.95, 0.95), s = std::sqrt(1 - k * k);
    const Pt u1 = d * k + n * s, u2 = d * k - n * s;  // where the sides touch the ends
    const Pt start = a + u1 * ra;
    cairo_move_to(cr, start.x, start.y);
    const Pt b1 = b + u1 * rb;
    cairo_line_to(cr, b1.x, b1.y);
    // With unequal ends u1 and u2 are not opposite, yet each arc stays under a half turn, which is
    // what arcTo needs.
    capTo(cr, b, rb, u1, d, u2);
    const Pt a2 = a + u2 * ra;
    cairo_line_to(cr, a2.x, a2.y);
    capTo(cr, a, ra, u2, d * -1, u1);
    cairo_close_path(cr);
}


void thickLine(cairo_t* cr, const std::vector<Pt>& points, double width) {
    const double r = width / 2;
    const size_t n = points.size();
    // Needs at least two points, and no two neighbours at the same place, or the normals have no
    // length to divide by.
    std::vector<Pt> normal(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) normal[i] = across((points[i + 1] - points[i]) * (1 / lengthOf(points[i + 1] - points[i])));
    // Each corner's offset along its mitre, kept short at sharp turns.
    auto offset = [&](size_t i) {
        if (i == 0) return normal[0] * r;
        if (i == n - 1) return normal[n - 2] * r;
        Pt m = normal[i - 1] + normal[i];
        const double l = lengthOf(m);
        // The line doubles straight back here, so the two normals cancel and leave no mitre
        // direction.
        if (l < 1e-9) return normal[i] * r;
        m = m * (1 / l);
        // A right-angled corner has a dot product of 0.707 and reaches 1.41 r; the floor of 0.5
        // stops the reach at 2 r.
        return m * (r / std::max(0.5, dotOf(m, normal[i])));
    };
    const Pt first = points[0] + offset(0);
    cairo_move_to(cr, first.x, first.y);
    for (size_t i = 1; i < n; ++i) {
        const Pt p = points[i] + offset(i);
        cairo_line_to(cr, p.x, p.y);
    }
    // Turning the normal back a quarter gives the line's own direction, so the cap bulges past the
    // last point.
    const Pt endNormal = normal[n - 2], endAlong{endNormal.y, -endNormal.x};
    capTo(cr, points[n - 1], r, endNormal, endAlong, endNormal * -1);
    for (size_t i = n; i-- > 0;) {
        const Pt p = points[i] - offset(i);
        cairo_line_to(cr, p.x, p.y);
    }
    const Pt startNormal = normal[0], startBack{-startNormal.y, startNormal.x};
    capTo(cr, points[0], r, startNormal * -1, startBack, startNormal);
    cairo_close_path(cr);
}

void drawPrint(cairo_t* cr, const FigurePrint& print) {
    for (const PrintShape& s : print) {
        if (s.zoneOnly) continue;
        // Save and restore confine the clip to this shape; a clip can otherwise only shrink.
        cairo_save(cr);
        if (s.clip) {
            s.clip(cr);
            cairo_clip(cr);
        }
        cairo_new_path(cr);
        s.path(cr);
        setInk(cr, s);
        if (s.outline > 0) {
            cairo_fill_preserve(cr);
            const Tone rim = scaled(s.ink, 0.42);
            cairo_set_source_rgb(cr, rim.r, rim.g, rim.b);
            cairo_set_line_width(cr, s.outline);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        } else {
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

std::vector<uint8_t> zoneRaster(const FigurePrint& print, const Area& area) {
    std::vector<const PrintShape*> scoring;
    // Shapes of zone 0 are left out, so a detail lets the score beneath it through.
    for (const PrintShape& s : print)
        if (s.zone) scoring.push_back(&s);
    // Painting in rising order lets the higher score overwrite the lower, wherever each stands in
    // the print.
    std::stable_sort(scoring.begin(), scoring.end(), [](const PrintShape* a, const PrintShape* b) { return a->zone < b->zone; });
    Canvas canvas(area.left, area.top, area.width, area.height);
    cairo_t* cr = canvas.cr();
    // Smoothed edges would blend the red levels into scores that no shape has.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (const PrintShape* s : scoring) {
        cairo_save(cr);
        if (s->clip) {
            s->clip(cr);
            cairo_clip(cr);
        }
        cairo_new_path(cr);
        s->path(cr);
        // The red channel carries the score itself: zone 10 is stored as level 10.
        cairo_set_source_rgb(cr, s->zone / 255.0, 0, 0);
        // The rim is ink too: what it covers scores as the shape does.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, s->zoneOnly ? 0 : s->outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        if (!s->zoneOnly && s->outline > 0) cairo_stroke(cr);
        // The path was preserved for the rim; when no rim is stroked it must be dropped here, as
        // restore does not clear it.
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    const RgbaImage image = canvas.image();
    std::vector<uint8_t> zones(image.pixels.size());
    for (size_t i = 0; i < zones.size(); ++i) zones[i] = image.pixels[i].a ? image.pixels[i].r : 0;
    return zones;
}
