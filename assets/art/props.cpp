/*
 * Draws paper sheets, bullseyes, bullet holes and thumbtacks with Cairo, building the larger props
 * from the smaller. A paper target is a shadowed, tilted sheet with a bullseye and then bullet
 * holes laid on it, all in the sheet's own turned coordinates. Shadows go down before the things
 * that cast them. The scatter and the ragged edges come from dice started with the caller's seed,
 * so the order of the rolls is part of the look.
 */
#include "assets/art/props.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/noise.h"
#include "assets/draw/textures.h"
#include "assets/stable_math.h"

// Every size is a multiple of radius, except that the lip's stroke has a minimum width. Adding or
// moving a roll of the dice changes every shape drawn after it.
void bulletHole(cairo_t* cr, double x, double y, double radius, uint32_t seed) {
    Dice dice(seed);
    cairo_save(cr);
    // Grey wipe from the bullet, ragged where the paper fibres tore.
    auto ragged = [&](double inner, double outer, int points) {
        // Each corner rolls its own distance between inner and outer, which makes the outline
        // uneven.
        radialPolygon(cr, x, y, points, 0, [&](int) { return dice.range(inner, outer); });
    };
    ragged(radius * 1.3, radius * 1.75, 14);
    cairo_set_source_rgba(cr, 0.42, 0.39, 0.35, 0.55);
    cairo_fill(cr);
    // Short tears running out from the hole.
    const int tears = 3 + int(dice.next() % 3);
    // The remainder is 0 to 2, so there are three to five tears. At radius 4 their tips reach 6 to
    // 9.2 from the centre, often past the grey wipe, which ends at 7 or less.
    for (int i = 0; i < tears; ++i) {
        const double a = dice.range(0, 2 * M_PI), length = radius * dice.range(1.5, 2.3), half = dice.range(0.25, 0.45);
        // The tears start at 0.9 of the radius, so the hole painted afterwards hides most of their
        // roots.
        cairo_move_to(cr, x + stableCos(a - half) * radius * 0.9, y + stableSin(a - half) * radius * 0.9);
        cairo_line_to(cr, x + stableCos(a) * length, y + stableSin(a) * length);
        cairo_line_to(cr, x + stableCos(a + half) * radius * 0.9, y + stableSin(a + half) * radius * 0.9);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0.10, 0.08, 0.06, 0.7);
        cairo_fill(cr);
    }
    // The hole itself, and the torn lip on its far side that catches the light.
    ragged(radius * 0.75, radius * 1.1, 11);
    cairo_set_source_rgb(cr, 0.05, 0.03, 0.02);
    cairo_fill(cr);
    // Cairo's angles grow clockwise on the screen, so this arc, from 9 to 126 degrees, follows the
    // lower side of the hole. The fill before it emptied the path, so no stray line leads into it.
    cairo_arc(cr, x, y, radius * 0.95, M_PI * 0.05, M_PI * 0.7);
    cairo_set_source_rgba(cr, 0.95, 0.92, 0.84, 0.55);
    cairo_set_line_width(cr, std::max(0.6, radius * 0.3));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paperSheet(const Canvas& canvas, const Area& area, uint32_t seed, double shadowBlur) {
    cairo_t* cr = canvas.cr();
    softShadow(canvas, [&](cairo_t* m) { cairo_rectangle(m, area.left, area.top, area.width, area.height); },
               shadowBlur, shadowBlur * 0.4, shadowBlur * 0.65, 0.7);
    const Pattern sheet = paper(area, seed);
    cairo_rectangle(cr, area.left, area.top, area.width, area.height);
    cairo_set_source(cr, sheet.get());
    cairo_fill(cr);
}

// Ring 1 is the outermost, at ten steps from the centre, and ring 10 the innermost at one step, so
// the whole figure is about twenty steps across.
void bullseye(cairo_t* cr, double cx, double cy, double ringStep, double lineWidth) {
    cairo_save(cr);
    // The black aiming mark holds zones 7 to 10, its edge just outside ring 7's line.
    cairo_arc(cr, cx, cy, ringStep * 4 + lineWidth, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.07, 0.06, 0.06);
    cairo_fill(cr);
    cairo_set_line_width(cr, lineWidth);
    for (int ring = 1; ring <= 10; ++ring) {
        // Ring 7 falls at four steps, the edge of the black mark, so from there inwards the lines
        // turn light.
        const double r = ringStep * (11 - ring);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        if (ring >= 7)
            cairo_set_source_rgba(cr, 0.88, 0.85, 0.76, 0.85);
        else
            cairo_set_source_rgba(cr, 0.10, 0.09, 0.08, 0.85);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, ringStep * 0.45, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.78, 0.14, 0.10);
    cairo_fill(cr);
    // Each zone's value on four sides, light on the black.
    setType(cr, Typeface::SansBold, std::max(6.0, ringStep * 0.62));
    // A value sits midway between its ring and the next one in: 8 is printed at 2.5 steps. Zones 9
    // and 10 carry no figure. The shift of 0.22 of a step lowers the baseline so that the digits
    // centre on that distance.
    for (int ring = 1; ring <= 8; ++ring) {
        const double r = ringStep * (10.5 - ring);
        const std::string n = std::to_string(ring);
        const Tone ink = ring >= 7 ? Tone{0.9, 0.87, 0.78} : Tone{0.12, 0.1, 0.09};
        printText(cr, n, cx, cy - r + ringStep * 0.22, Align::Centre, ink, 0);
        printText(cr, n, cx, cy + r + ringStep * 0.22, Align::Centre, ink, 0);
        printText(cr, n, cx - r, cy + ringStep * 0.22, Align::Centre, ink, 0);
        printText(cr, n, cx + r, cy + ringStep * 0.22, Align::Centre, ink, 0);
    }
    cairo_restore(cr);
}

void paperTarget(const Canvas& canvas, double cx, double cy, double size, double angle, int holes, uint32_t seed) {
    cairo_t* cr = canvas.cr();
    const double w = size, h = size * 1.22;
    auto card = [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, cx, cy);
        cairo_rotate(c, angle);
        cairo_rectangle(c, -w / 2, -h / 2, w, h);
        // Restoring undoes the turn but keeps the path, which Cairo does not hold in the saved
        // state, so the shadow gets the tilted outline.
        cairo_restore(c);
    };
    softShadow(canvas, card, 9, 5, 7, 0.65);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const Pattern sheet = paper({canvas.left(), canvas.top(), canvas.width(), canvas.height()}, seed);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    cairo_set_source(cr, sheet.get());
    // The path is kept so that the shading below fills exactly the same sheet.
    cairo_fill_preserve(cr);
    // The sheet lifts a little towards its lower corner, away from the light.
    cairo_pattern_t* curl = cairo_pattern_create_linear(-w / 2, -h / 2, w / 2, h / 2);
    cairo_pattern_add_color_stop_rgba(curl, 0.0, 1, 1, 0.95, 0.10);
    cairo_pattern_add_color_stop_rgba(curl, 0.6, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(curl, 1.0, 0.2, 0.12, 0.0, 0.14);
    cairo_set_source(cr, curl);
    cairo_fill(cr);
    cairo_pattern_destroy(curl);

    // Ten steps make 0.43 of the width, leaving a margin at each side: a sheet 200 wide has steps
    // of 8.6 and an outer ring of radius 86 within its half width of 100.
    const double ringStep = w * 0.043;
    const double ty = -h * 0.06;
    bullseye(cr, 0, ty, ringStep, std::max(0.8, w * 0.004));
    setType(cr, Typeface::SansBold, w * 0.045);
    printText(cr, "50 FT  SLOW FIRE", 0, h / 2 - h * 0.05, Align::Centre, {0.16, 0.14, 0.12}, 0);
    Dice dice(seed);
    for (int i = 0; i < holes; ++i) {
        // Holes centre within 2.6 steps of the middle, inside ring 8's line at three. An even roll
        // of distance, not of area, crowds them towards the centre.
        const double a = dice.range(0, 2 * M_PI), d = dice.range(0, ringStep * 2.6);
        // Each hole is given a seed of its own, so what bulletHole rolls does not disturb where
        // the next one lands.
        bulletHole(cr, stableCos(a) * d, ty + stableSin(a) * d, std::max(1.6, w * 0.013), dice.next());
    }
    cairo_restore(cr);
}

void thumbtack(const Canvas& canvas, double x, double y, double radius) {
    softShadow(canvas, [&](cairo_t* c) { cairo_arc(c, x, y, radius, 0, 2 * M_PI); }, 3, 2, 3, 0.7);
    rivet(canvas.cr(), x, y, radius);
}
