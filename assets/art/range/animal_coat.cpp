/*
 * Paints one path in three passes, fur, light and rim, keeping the path alive through the first
 * two so that the final stroke can use it up.
 */
#include "assets/art/range/animal_coat.h"

void coat(cairo_t* cr, const Area& grid, Tone base, double strand, uint32_t seed, Tone rim) {
    const Pattern hair = fur(grid, base, strand, seed);
    cairo_set_source(cr, hair.get());
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Cairo holds the path in device space and outside the saved state, so neither the matrix
    // reset nor the restore moves or drops it.
    cairo_clip_preserve(cr);
    // The light falls across the picture itself, whichever way the drawing is turned.
    cairo_identity_matrix(cr);
    cairo_surface_t* target = cairo_get_target(cr);
    const double w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, w * 0.35, h);
    cairo_pattern_add_color_stop_rgba(light, 0.0, 1, 0.96, 0.85, 0.22);
    cairo_pattern_add_color_stop_rgba(light, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(light, 1.0, 0.1, 0.06, 0.02, 0.35);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, rim.r, rim.g, rim.b);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}
