/*
 * Builds menu panels and their fittings by laying shadows, textured plates and small details over
 * one another. The shadowed panel is the plain plate with a shadow put down first, so both share
 * one corner radius and one rivet layout. Windows, grooves and lettering paint over what is
 * already on the canvas, so they must come after the panel.
 */
#include "assets/art/menus/menu_parts.h"

#include <cmath>

#include "assets/draw/effects.h"

namespace {

constexpr double panelRadius = 10;

}  // namespace

void menuPanel(const Canvas& canvas, const Area& area, PanelFinish finish, uint32_t seed) {
    softShadow(canvas, [&](cairo_t* m) { roundedRectangle(m, area.left, area.top, area.width, area.height, panelRadius); },
               14, 5, 8, 0.8);
    panelPlate(canvas.cr(), area, finish, seed);
}

void panelPlate(cairo_t* cr, const Area& area, PanelFinish finish, uint32_t seed) {
    const Pattern face = finish == PanelFinish::OliveDrab ? oliveDrab(area, oliveEnamel, seed)
                                                          : brushedSteel(area, gunmetalSteel, seed);
    bevelledPlate(cr, area, panelRadius, face.get(), 3);
    // Rivets at the corners and spaced evenly between them.
    const int across = std::max(1, int(std::lround((area.width - 22) / 110.0)));
    // A 620 by 468 panel has 5 gaps across (598 / 110 rounds to 5) and 4 down, so 18 rivets in
    // all. The minimum of 1 keeps the spacing below from dividing by zero on a small panel.
    const int down = std::max(1, int(std::lround((area.height - 22) / 110.0)));
    const double l = area.left + 11, r = area.right() - 11, t = area.top + 11, b = area.bottom() - 11;
    for (int i = 0; i <= across; ++i)
        for (double y : {t, b}) rivet(cr, l + (r - l) * i / across, y, 3.2);
    // Starts at 1 and stops short of the last place because the rows above already hold the
    // corners.
    for (int i = 1; i < down; ++i)
        for (double x : {l, r}) rivet(cr, x, t + (b - t) * i / down, 3.2);
}

void headingPlate(const Canvas& canvas, const Area& area, const std::string& title, double size, uint32_t seed) {
    cairo_t* cr = canvas.cr();
    softShadow(canvas, [&](cairo_t* m) { roundedRectangle(m, area.left, area.top, area.width, area.height, 5); }, 8, 3,
               5, 0.7);
    const Pattern steel = brushedSteel(area, gunmetalSteel, seed);
    bevelledPlate(cr, area, 5, steel.get(), 2.5);
    for (double x : {area.left + 12.0, area.right() - 12.0}) screwHead(cr, x, area.centreY(), 4, x * 0.05 + seed);
    setType(cr, Typeface::SerifBold, size);
    brassText(canvas, title, area.centreX(), area.centreY() + size * 0.34, Align::Centre, 0.6);
}

void recessedWindow(const Canvas& canvas, const Area& a, Tone tone, double radius) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    roundedRectangle(cr, a.left, a.top, a.width, a.height, radius);
    cairo_set_source_rgb(cr, tone.r, tone.g, tone.b);
    // The fill keeps the path so that the same outline becomes the clip, which holds the shadow
    // inside the window.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // The surface round the window throws its shadow in from the top-left.
    softShadow(canvas, [&](cairo_t* m) {
        // Even-odd filling leaves a hole where the window is, so the shape casting the shadow is a
        // frame 30 wide around it.
        cairo_set_fill_rule(m, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(m, a.left - 30, a.top - 30, a.width + 60, a.height + 60);
        roundedRectangle(m, a.left, a.top, a.width, a.height, radius);
    }, 5, 1.5, 2, 0.85);
    // The clip has to go before the lip is stroked, since that line lies just outside the window
    // and would be cut away.
    cairo_restore(cr);
    // The lit lip along the bottom-right edge, and the dark cut all round.
    cairo_save(cr);
    cairo_pattern_t* lip = cairo_pattern_create_linear(a.left, a.top, a.right(), a.bottom());
    cairo_pattern_add_color_stop_rgba(lip, 0.55, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(lip, 1.0, 1, 0.97, 0.88, 0.45);
    roundedRectangle(cr, a.left - 0.5, a.top - 0.5, a.width + 1, a.height + 1, radius + 0.5);
    cairo_set_source(cr, lip);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_pattern_destroy(lip);
    // This line covers the outermost unit inside the window, so it sits beside the lip, not over
    // it.
    roundedRectangle(cr, a.left + 0.5, a.top + 0.5, a.width - 1, a.height - 1, radius);
    cairo_set_source_rgba(cr, 0.02, 0.015, 0.01, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The dark line starts at y and the light one directly beneath it, so the groove takes up two
// units of height.
void groove(cairo_t* cr, double left, double right, double y) {
    cairo_save(cr);
    cairo_rectangle(cr, left, y, right - left, 1);
    cairo_set_source_rgba(cr, 0.03, 0.02, 0.01, 0.55);
    cairo_fill(cr);
    cairo_rectangle(cr, left, y + 1, right - left, 1);
    cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
}

void panelLabel(cairo_t* cr, const std::string& text, double x, double baseline, Align align, double size,
                uint32_t seed) {
    setType(cr, Typeface::SansCondensedBold, size);
    stencilText(cr, text, x, baseline, align, {0.92, 0.87, 0.64}, seed);
}

void hintText(cairo_t* cr, const std::string& text, double x, double baseline, Align align, double size) {
    setType(cr, Typeface::Sans, size);
    printText(cr, text, x, baseline, align, {0.90, 0.87, 0.76}, 0.8);
}
