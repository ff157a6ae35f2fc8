/*
 * Builds plates, discs, shadows and light falloffs from cairo paths and gradients. Shadows and
 * glows share spread, which renders a shape into a separate mask, blurs it and pours colour
 * through it; raised and sunken plates share plate, and screws and rivets start from domedDisc.
 * Helpers that fill or stroke expect no leftover path, because cairo's save and restore do not
 * cover the current path. lightPool, vignette, backdrop and brassDisc also leave their own source
 * set on the context.
 */
#include "assets/draw/effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/stable_math.h"

namespace {

// Three box blurs of an A8 surface approximate a gaussian.
void blurAlpha(cairo_surface_t* s, int radius) {
    // Pending drawing has to reach the pixel memory before it is read directly.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Holds an untouched copy of the current row or column, since the results overwrite the
    // surface while later pixels still need the old values.
    std::vector<int> line(size_t(std::max(w, h)));
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            unsigned char* row = data + y * stride;
            for (int x = 0; x < w; ++x) line[size_t(x)] = row[x];
            int sum = 0;
            // The first window is centred on pixel 0; positions outside the surface repeat the
            // edge pixel, so the divisor is the same everywhere.
            for (int x = -radius; x <= radius; ++x) sum += line[size_t(std::clamp(x, 0, w - 1))];
            for (int x = 0; x < w; ++x) {
                row[x] = uint8_t(sum / (2 * radius + 1));
                // Sliding the window costs one addition and one subtraction whatever the radius.
                // With radius 2, going from x = 5 to 6 adds pixel 8 and drops pixel 3.
                sum += line[size_t(std::clamp(x + radius + 1, 0, w - 1))] - line[size_t(std::clamp(x - radius, 0, w - 1))];
            }
        }
        // The columns work on the rows' output, which makes the blur two-dimensional.
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) line[size_t(y)] = data[y * stride + x];
            int sum = 0;
            for (int y = -radius; y <= radius; ++y) sum += line[size_t(std::clamp(y, 0, h - 1))];
            for (int y = 0; y < h; ++y) {
                data[y * stride + x] = uint8_t(sum / (2 * radius + 1));
                sum += line[size_t(std::clamp(y + radius + 1, 0, h - 1))] - line[size_t(std::clamp(y - radius, 0, h - 1))];
            }
        }
    }
    cairo_surface_mark_dirty(s);
}

// The callback should only build a path, as the fill happens here. It receives a fresh context, so
// a font or transform set on the canvas must be set again inside it. The mask records coverage
// alone; colour and opacity enter when it is applied to the canvas.
void spread(const Canvas& canvas, const std::function<void(cairo_t*)>& shape, double blur, double dx, double dy,
            Tone colour, double opacity) {
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, canvas.width(), canvas.height());
    cairo_surface_set_device_offset(mask, -canvas.left() - dx, -canvas.top() - dy);
    cairo_t* m = cairo_create(mask);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    shape(m);
    cairo_fill(m);
    cairo_destroy(m);
    // Three passes of radius blur / 3 spread the shadow about `blur` pixels.
    blurAlpha(mask, std::max(1, int(std::lround(blur / 3))));
    cairo_surface_set_device_offset(mask, -canvas.left(), -canvas.top());
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, opacity);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

// Lit edges face the top-left light; a sunken plate swaps light and shade.
void edgeStroke(cairo_t* cr, const Area& a, double radius, double bevel, bool raised) {
    // A stroke straddles its path, so moving the path in by half the bevel puts the stroke's outer
    // side on the plate's edge. The corner radius shrinks by the same amount to stay concentric.
    const double inset = bevel / 2;
    const double top = raised ? 1 : 0, bottom = raised ? 0 : 1;
    const double topAlpha = raised ? 0.55 : 0.65, bottomAlpha = raised ? 0.55 : 0.35;
    // The gradient runs from the top-left corner down to the bottom edge, leaning right by 0.35 of
    // the width. Both tones are fully transparent between 0.45 and 0.55, so light and shade never
    // meet.
    cairo_pattern_t* edge = cairo_pattern_create_linear(a.left, a.top, a.left + a.width * 0.35, a.bottom());
    cairo_pattern_add_color_stop_rgba(edge, 0.0, top, top, top, topAlpha);
    cairo_pattern_add_color_stop_rgba(edge, 0.45, top, top, top, 0);
    cairo_pattern_add_color_stop_rgba(edge, 0.55, bottom, bottom, bottom, 0);
    cairo_pattern_add_color_stop_rgba(edge, 1.0, bottom, bottom, bottom, bottomAlpha);
    roundedRectangle(cr, a.left + inset, a.top + inset, a.width - bevel, a.height - bevel, std::max(0.0, radius - inset));
    cairo_set_source(cr, edge);
    cairo_set_line_width(cr, bevel);
    cairo_stroke(cr);
    cairo_pattern_destroy(edge);
}

void plate(cairo_t* cr, const Area& a, double radius, cairo_pattern_t* material, double bevel, bool raised) {
    cairo_save(cr);
    roundedRectangle(cr, a.left, a.top, a.width, a.height, radius);
    cairo_set_source(cr, material);
    cairo_fill(cr);
    edgeStroke(cr, a, radius, bevel, raised);
    // The half-pixel inset lets the one-pixel outline fill whole pixels instead of blurring across
    // two. It is drawn last, over the outer part of the bevel.
    roundedRectangle(cr, a.left + 0.5, a.top + 0.5, a.width - 1, a.height - 1, radius);
    cairo_set_source_rgba(cr, 0.05, 0.04, 0.03, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Corners may not exceed half of either side, or the arcs would cross: a 40 by 10 rectangle
    // asked for radius 8 gets 5.
    r = std::min({r, w / 2, h / 2});
    // Without a new subpath, the first arc would be joined by a line to any existing current
    // point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void softShadow(const Canvas& canvas, const std::function<void(cairo_t*)>& shape, double blur, double dx, double dy,
                double opacity) {
    spread(canvas, shape, blur, dx, dy, {0.02, 0.015, 0.01}, opacity);
}

void softGlow(const Canvas& canvas, const std::function<void(cairo_t*)>& shape, double blur, Tone colour,
              double opacity) {
    spread(canvas, shape, blur, 0, 0, colour, opacity);
}

void bevelledPlate(cairo_t* cr, const Area& area, double radius, cairo_pattern_t* material, double bevel) {
    plate(cr, area, radius, material, bevel, true);
}

void sunkenPlate(cairo_t* cr, const Area& area, double radius, cairo_pattern_t* material, double bevel) {
    plate(cr, area, radius, material, bevel, false);
}

void domedDisc(cairo_t* cr, double x, double y, double radius, const Dome& dome) {
    cairo_save(cr);
    // The small inner circle sits up and left of the centre, which places the highlight there; the
    // outer circle matches the disc, so the dark tone arrives at its rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(x - radius * 0.38, y - radius * 0.38, radius * 0.1, x, y, radius);
    cairo_pattern_add_color_stop_rgb(p, 0, dome.light.r, dome.light.g, dome.light.b);
    cairo_pattern_add_color_stop_rgb(p, dome.midStop, dome.mid.r, dome.mid.g, dome.mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dome.dark.r, dome.dark.g, dome.dark.b);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    // The path is kept for the rim. When no rim is wanted it must be cleared below, or it would
    // leak into the caller's next drawing.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, 0, 0, 0, dome.rimAlpha);
    cairo_set_line_width(cr, dome.rimWidth);
    if (dome.rimAlpha > 0)
        cairo_stroke(cr);
    else
        cairo_new_path(cr);
    cairo_restore(cr);
}

void lightPool(cairo_t* cr, double x, double y, double radius, Tone colour, double alpha) {
    // Beyond the radius the gradient continues its last stop, which is transparent, so painting
    // the whole clip changes nothing there.
    cairo_pattern_t* pool = cairo_pattern_create_radial(x, y, 1, x, y, radius);
    cairo_pattern_add_color_stop_rgba(pool, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(pool, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, pool);
    cairo_paint(cr);
    cairo_pattern_destroy(pool);
}

void backdrop(const Canvas& canvas, const Pattern& material, double clearRadius, double fullRadius, double strength) {
    cairo_t* cr = canvas.cr();
    // The material goes down first because the vignette only darkens what is already painted.
    cairo_set_source(cr, material.get());
    cairo_paint(cr);
    vignette(cr, {canvas.left(), canvas.top(), canvas.width(), canvas.height()}, clearRadius, fullRadius, strength);
}

void brassDisc(const Canvas& canvas, double cx, double cy, double radius, double shadowBlur) {
    cairo_t* cr = canvas.cr();
    // Drawn before the metal so that the disc covers the middle of its own shadow. Offsets grow
    // with the blur: 12 gives 4 and 6.6 pixels.
    if (shadowBlur > 0)
        softShadow(canvas, [&](cairo_t* m) { cairo_arc(m, cx, cy, radius, 0, 2 * M_PI); }, shadowBlur, shadowBlur / 3,
                   shadowBlur * 0.55, 0.85);
    const Pattern metal = brass({int(cx - radius), int(cy - radius), int(2 * radius), int(2 * radius)});
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_set_source(cr, metal.get());
    cairo_fill(cr);
}

void radialPolygon(cairo_t* cr, double cx, double cy, int points, double startAngle,
                   const std::function<double(int)>& radius) {
    for (int i = 0; i < points; ++i) {
        // Since y points down, corners advance clockwise on screen: 4 points from angle 0 go
        // right, bottom, left, top. An alternating radius(i) makes a star. The path is left for
        // the caller to fill or stroke.
        const double a = startAngle + i * 2 * M_PI / points, d = radius(i);
        const double x = cx + stableCos(a) * d, y = cy + stableSin(a) * d;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void screwHead(cairo_t* cr, double x, double y, double radius, double angle) {
    domedDisc(cr, x, y, radius, {{0.92, 0.93, 0.94}, {0.55, 0.57, 0.60}, {0.25, 0.26, 0.28}, 0.6, 0.7, 0.8});
    cairo_save(cr);
    // The slot reaches 0.75 of the radius either side of the centre, so it stops short of the rim.
    const double c = stableCos(angle) * radius * 0.75, s = stableSin(angle) * radius * 0.75;
    cairo_move_to(cr, x - c, y - s);
    cairo_line_to(cr, x + c, y + s);
    cairo_set_source_rgba(cr, 0.08, 0.08, 0.09, 0.9);
    // The floor of one pixel keeps the slot visible on small heads; it applies below a radius of
    // about 3.6.
    cairo_set_line_width(cr, std::max(1.0, radius * 0.28));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void rivet(cairo_t* cr, double x, double y, double radius) {
    domedDisc(cr, x, y, radius, {{1.0, 0.93, 0.70}, {0.75, 0.58, 0.25}, {0.35, 0.24, 0.08}, 0.5, 0.6, 0.7});
}

void vignette(cairo_t* cr, const Area& a, double clearRadius, double fullRadius, double strength) {
    // The gradient extends its end stops, so everything inside clearRadius stays untouched and
    // everything past fullRadius gets the full strength. The area only sets the centre; the paint
    // covers the current clip.
    cairo_pattern_t* v = cairo_pattern_create_radial(a.centreX(), a.centreY(), clearRadius, a.centreX(), a.centreY(), fullRadius);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, strength);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}
