#include "assets/draw/lettering.h"

#include <cairo-ft.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "assets/draw/effects.h"
#include "assets/draw/noise.h"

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

void engraveText(cairo_t* cr, const std::string& text, double x, double y, Align align, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    textPath(cr, text, x + 0.8, y + 0.9, align);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.38 * alpha);
    cairo_fill(cr);
    textPath(cr, text, x, y, align);
    cairo_set_source_rgba(cr, 0.06, 0.05, 0.04, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void brassText(const Canvas& canvas, const std::string& text, double x, double y, Align align, double shadow) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_font_face_t* face = cairo_get_font_face(cr);
    cairo_matrix_t fm;
    cairo_get_font_matrix(cr, &fm);
    const double size = fm.yy;
    if (shadow > 0)
        softShadow(canvas, [&](cairo_t* m) {
            cairo_set_font_face(m, face);
            cairo_set_font_size(m, size);
            textPath(m, text, x, y, align);
        }, size * 0.12 + 2, size * 0.05 + 1, size * 0.07 + 1, shadow);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    const double left = alignedX(cr, text, x, align);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y + e.y_bearing, 0, y + e.y_bearing + e.height);
    cairo_pattern_add_color_stop_rgb(fill, 0.00, 1.00, 0.95, 0.72);
    cairo_pattern_add_color_stop_rgb(fill, 0.40, 0.90, 0.72, 0.32);
    cairo_pattern_add_color_stop_rgb(fill, 0.55, 0.62, 0.42, 0.13);
    cairo_pattern_add_color_stop_rgb(fill, 0.80, 0.82, 0.62, 0.26);
    cairo_pattern_add_color_stop_rgb(fill, 1.00, 0.55, 0.37, 0.10);
    cairo_move_to(cr, left, y);
    cairo_text_path(cr, text.c_str());
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.18, 0.10, 0.02, 0.9);
    cairo_set_line_width(cr, std::max(0.8, size * 0.025));
    cairo_stroke(cr);
    cairo_pattern_destroy(fill);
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
    // Stencil bridges: a thin unpainted band across the letters, and worn specks.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    const double bandY = y + e.y_bearing + e.height * 0.52;
    cairo_rectangle(cr, left - 2, bandY, e.x_advance + 4, std::max(1.0, e.height * 0.07));
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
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
