#include "assets/art/range/telescope_sight.h"

#include <algorithm>
#include <cmath>

#include "assets/draw/canvas_pixels.h"
#include "assets/image/high_colour.h"
#include "game/catalogue.h"

namespace {

constexpr double fieldRadius = 200;
constexpr double ringWidth = 7;  // the eyepiece's rim round the field, before the tube's black
constexpr double postWidth = 5, postReach = 0.36;  // the duplex posts stop this far in (of the radius)

struct Jolt {
    double dx, dy, radius, turn, ring;
};
constexpr Jolt steady{0, 0, fieldRadius, 0, ringWidth};
// Thrown up and to the right by the recoil, the eye slipping off the exit pupil: the field
// shrinks and the rim round it shows broader.
constexpr Jolt fired{5, -12, fieldRadius * 0.95, 0.025, ringWidth * 2};

// The game shows a picture's pixels wholly or not at all, so the field is a sharp circle
// (clear where a pixel's middle lies inside it) rather than a soft edge that would break
// into speckle. Round it the eyepiece's rim, dark, catching a faint light at the top left
// along its middle; beyond it the tube's black. Its tones lie on the high-colour lattice,
// so that no display dithers them into grain.
void tube(const Canvas& canvas, double cx, double cy, const Jolt& j) {
    rewritePixels(canvas, [&](int x, int y, uint32_t& pixel) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, r = std::sqrt(dx * dx + dy * dy);
        if (r < j.radius) {
            pixel = 0;
            return;
        }
        int level = 8;
        if (r < j.radius + j.ring) {
            const double across = (r - j.radius) / j.ring;  // 0 at the field, 1 at the tube
            const double rim = std::sin(M_PI * across);
            const double facing = std::max(0.0, -(dx + dy) / (r * std::sqrt(2.0)));
            level = int(std::lround(12 + 14 * rim + 46 * rim * rim * facing * facing));
        }
        const Rgb tone = onHighColourLattice({uint8_t(level), uint8_t(level), uint8_t(level)});
        pixel = 0xFF000000u | uint32_t(tone.r) << 16 | uint32_t(tone.g) << 8 | tone.b;
    });
}

// Thick posts from the edge, fine wires from the posts to the crossing, drawn without
// antialiasing so that every pixel of them is wholly opaque.
void reticle(cairo_t* cr, double cx, double cy, const Jolt& j) {
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, j.turn);
    cairo_set_source_rgb(cr, 0, 0, 0);
    const double inner = j.radius * postReach, outer = j.radius + 1;
    for (int side = 0; side < 4; ++side) {
        cairo_save(cr);
        cairo_rotate(cr, side * M_PI / 2);
        cairo_rectangle(cr, inner, -postWidth / 2, outer - inner, postWidth);
        cairo_fill(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, inner + 1, 0);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

}  // namespace

void drawTelescopeView(const Canvas& canvas, bool firing) {
    const Jolt& j = firing ? fired : steady;
    // The middle of the aim point's pixel, so that the field and the wires are even about it.
    const double cx = weaponRecords[0].SightX + 0.5 + j.dx, cy = weaponRecords[0].SightY + 0.5 + j.dy;
    tube(canvas, cx, cy, j);
    reticle(canvas.cr(), cx, cy, j);
}
