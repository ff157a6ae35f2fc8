/*
 * Draws flat pictures with Cairo for use as decals: a line of lettering on a board, and a paper
 * target. Later strokes cover earlier ones, so the order of painting matters.
 */
#include "assets/scenes/sign_pictures.h"

#include "assets/draw/canvas.h"
#include "assets/draw/lettering.h"

RgbaImage signPicture(int width, int height, Vec3 board, double boardAlpha, const std::string& text, Typeface typeface,
                      double size, Vec3 ink) {
    Canvas canvas(0, 0, width, height);
    cairo_t* cr = canvas.cr();
    // A boardAlpha of 0 leaves the board clear, so only the lettering shows.
    cairo_set_source_rgba(cr, board.x, board.y, board.z, boardAlpha);
    cairo_paint(cr);
    setType(cr, typeface, height * size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_set_source_rgb(cr, ink.x, ink.y, ink.z);
    // Centres the ink itself, not the line of type: on a 30 high board, ink 20 high with bearing
    // -20 puts the baseline at 25 and the ink from 5 to 25.
    textPath(cr, text, width / 2.0, height / 2.0 - e.y_bearing - e.height / 2, Align::Centre);
    cairo_fill(cr);
    return canvas.image();
}

RgbaImage paperTargetPicture(int width, int height) {
    Canvas canvas(0, 0, width, height);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.92, 0.9, 0.84);
    cairo_paint(cr);
    const double cx = width / 2.0, cy = height * 0.45, r = width * 0.42;
    cairo_arc(cr, cx, cy, r * 0.45, 0, 6.283185307179586);
    cairo_set_source_rgb(cr, 0.06, 0.06, 0.06);
    cairo_fill(cr);
    cairo_set_line_width(cr, width * 0.012);
    for (int ring = 1; ring <= 9; ++ring) {
        cairo_arc(cr, cx, cy, r * ring / 9.0, 0, 6.283185307179586);
        // Rings 1 to 4 fall inside the black disc (4 / 9 is below 0.45) and are drawn light; 5 to
        // 9 lie on the paper and are drawn dark.
        const double shade = r * ring / 9.0 < r * 0.45 ? 0.85 : 0.1;
        cairo_set_source_rgb(cr, shade, shade, shade);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.05, 0, 6.283185307179586);
    cairo_set_source_rgb(cr, 0.75, 0.12, 0.08);
    cairo_fill(cr);
    return canvas.image();
}
