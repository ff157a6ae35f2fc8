// The arrow cursor (4), its hot spot at the tip, and the crosshair (5), centred on the
// shot point. Both are drawn at a point, so their offsets are hot-spot displacements.
#include <cmath>

#include "assets/art/stage_pictures.h"

namespace {

void drawArrow(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The tip is the pixel at the pointer: its top-left corner is (0, 0).
    const double points[][2] = {{0, 0}, {0, 17.5}, {4.2, 13.6}, {7.2, 20.4}, {10.4, 19.0}, {7.4, 12.4}, {12.8, 12.4}};
    cairo_move_to(cr, points[0][0] + 0.5, points[0][1] + 0.5);
    for (const auto& p : points) cairo_line_to(cr, p[0] + 0.5, p[1] + 0.5);
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 10, 18);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 0.97, 0.86);
    cairo_pattern_add_color_stop_rgb(fill, 0.6, 0.93, 0.80, 0.48);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.72, 0.54, 0.22);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_source_rgb(cr, 0.06, 0.05, 0.03);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
}

void drawCrosshair(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = 0.5;  // centre of the shot-point pixel
    auto reticle = [&](double width, double r, double g, double b) {
        cairo_set_line_width(cr, width);
        cairo_set_source_rgb(cr, r, g, b);
        cairo_arc(cr, c, c, 12.5, 0, 2 * M_PI);
        cairo_stroke(cr);
        for (int k = 0; k < 4; ++k) {
            const double dx = k == 0 ? 1 : k == 1 ? -1 : 0, dy = k == 2 ? 1 : k == 3 ? -1 : 0;
            cairo_move_to(cr, c + dx * 4.5, c + dy * 4.5);
            cairo_line_to(cr, c + dx * 18.5, c + dy * 18.5);
            cairo_stroke(cr);
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    reticle(3.2, 0.05, 0.04, 0.03);
    reticle(1.2, 1.0, 0.25, 0.12);
    cairo_rectangle(cr, -0.5, -0.5, 2, 2);
    cairo_set_source_rgb(cr, 0.05, 0.04, 0.03);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_set_source_rgb(cr, 1.0, 0.25, 0.12);
    cairo_fill(cr);
}

}  // namespace

void addPointerPictures(std::vector<PictureDesign>& out) {
    out.push_back({4, {-1, -1, 16, 24}, {}, drawArrow});
    out.push_back({5, {-20, -20, 41, 41}, {}, drawCrosshair});
}
