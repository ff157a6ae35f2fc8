#include "assets/draw/lettering.h"

#include <cairo-ft.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "assets/draw/effects.h"
#include "assets/draw/noise.h"
#include "assets/draw/stencil_bridges.h"

namespace {

// Cairo locks the FreeType face while it draws with it, so pictures drawn on several
// threads share one cairo face per typeface.
cairo_font_face_t* cairoFace(Typeface typeface) {
    static std::mutex guard;
    const std::lock_guard<std::mutex> hold(guard);
    static std::map<Typeface, cairo_font_face_t*> faces;
    auto found = faces.find(typeface);
    if (found != faces.end()) return found->second;
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(typefaceFace(typeface), 0);
    faces[typeface] = face;
    return face;
}

double alignedX(cairo_t* cr, const std::string& text, double x, Align align) {
    if (align == Align::Left) return x;
    const double w = measureText(cr, text);
    return align == Align::Centre ? x - w / 2 : x - w;
}

}  // namespace

void setType(cairo_t* cr, Typeface typeface, double size) {
    cairo_set_font_face(cr, cairoFace(typeface));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double measureText(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

void textPath(cairo_t* cr, const std::string& text, double x, double y, Align align) {
    cairo_move_to(cr, alignedX(cr, text, x, align), y);
    cairo_text_path(cr, text.c_str());
}

namespace {

// Paints, in the given colour, the part of the text that the same text moved by (dx, dy)
// does not cover: the rim of the letters on the side facing away from the move.
void paintTextEdge(cairo_t* cr, const std::string& text, double x, double y, Align align, double dx, double dy,
                   double r, double g, double b, double alpha) {
    cairo_push_group(cr);
    textPath(cr, text, x, y, align);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    textPath(cr, text, x + dx, y + dy, align);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

double typeSize(cairo_t* cr) {
    cairo_matrix_t fm;
    cairo_get_font_matrix(cr, &fm);
    return fm.yy;
}

}  // namespace

void engraveText(cairo_t* cr, const std::string& text, double x, double y, Align align, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    const double wall = std::clamp(typeSize(cr) * 0.07, 0.9, 2.0);
    // The surface's edge below the cut catches the light.
    paintTextEdge(cr, text, x + 0.9, y + 0.9, align, -0.9, -0.9, 1, 0.98, 0.92, 0.42 * alpha);
    // The floor of the groove, in shade.
    textPath(cr, text, x, y, align);
    cairo_set_source_rgba(cr, 0.07, 0.06, 0.05, 0.72 * alpha);
    cairo_fill(cr);
    // The upper wall lies in its own shadow; the lower wall faces the light.
    paintTextEdge(cr, text, x, y, align, wall, wall, 0.02, 0.015, 0.01, 0.9 * alpha);
    paintTextEdge(cr, text, x, y, align, -wall * 0.8, -wall * 0.8, 0.85, 0.82, 0.76, 0.55 * alpha);
    cairo_restore(cr);
}

void brassText(const Canvas& canvas, const std::string& text, double x, double y, Align align, double shadow) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_font_face_t* face = cairo_get_font_face(cr);
    const double size = typeSize(cr);
    if (shadow > 0)
        softShadow(canvas, [&](cairo_t* m) {
            cairo_set_font_face(m, face);
            cairo_set_font_size(m, size);
            textPath(m, text, x, y, align);
        }, size * 0.12 + 2, size * 0.05 + 1, size * 0.07 + 1, shadow);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Polished metal: pale at the top, a bright glint, then the dark band of the reflected
    // bench and a warm lower half.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y + e.y_bearing, 0, y + e.y_bearing + e.height);
    cairo_pattern_add_color_stop_rgb(fill, 0.00, 0.98, 0.88, 0.60);
    cairo_pattern_add_color_stop_rgb(fill, 0.20, 1.00, 0.97, 0.84);
    cairo_pattern_add_color_stop_rgb(fill, 0.36, 0.92, 0.73, 0.34);
    cairo_pattern_add_color_stop_rgb(fill, 0.56, 0.58, 0.38, 0.11);
    cairo_pattern_add_color_stop_rgb(fill, 0.78, 0.84, 0.63, 0.27);
    cairo_pattern_add_color_stop_rgb(fill, 1.00, 0.52, 0.34, 0.09);
    textPath(cr, text, x, y, align);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    // The bevel: the letters' top-left faces lit, their bottom-right faces in shade.
    const double bevel = std::clamp(size * 0.035, 0.8, 2.2);
    paintTextEdge(cr, text, x, y, align, bevel, bevel, 1.0, 0.97, 0.82, 0.85);
    paintTextEdge(cr, text, x, y, align, -bevel, -bevel, 0.28, 0.15, 0.03, 0.75);
    textPath(cr, text, x, y, align);
    cairo_set_source_rgba(cr, 0.18, 0.10, 0.02, 0.9);
    cairo_set_line_width(cr, std::max(0.8, size * 0.025));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void stencilText(cairo_t* cr, const std::string& text, double x, double y, Align align, Tone paint, uint32_t seed) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    const double left = alignedX(cr, text, x, align);
    cairo_push_group(cr);
    textPath(cr, text, x, y, align);
    cairo_set_source_rgba(cr, paint.r, paint.g, paint.b, 0.92);
    cairo_fill(cr);
    // The bridges that hold the counters of the letters, and worn specks.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    for (const StencilBridge& b : stencilBridges(cr, text, left, y, std::max(1.3, typeSize(cr) * 0.085)))
        cairo_rectangle(cr, b.left, b.top, b.width, b.height);
    cairo_fill(cr);
    Dice dice(seed);
    const int specks = int(e.width * e.height / 18);
    for (int i = 0; i < specks; ++i) {
        const double sx = left + dice.range(0, e.x_advance), sy = y + e.y_bearing + dice.range(0, e.height);
        cairo_arc(cr, sx, sy, dice.range(0.3, 1.1), 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0, 0, 0, dice.range(0.2, 0.7));
        cairo_fill(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

void printText(cairo_t* cr, const std::string& text, double x, double y, Align align, Tone ink, double shadow) {
    cairo_save(cr);
    cairo_new_path(cr);
    if (shadow > 0) {
        textPath(cr, text, x + 1, y + 1, align);
        cairo_set_source_rgba(cr, 0, 0, 0, shadow);
        cairo_fill(cr);
    }
    textPath(cr, text, x, y, align);
    cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
    cairo_fill(cr);
    cairo_restore(cr);
}
