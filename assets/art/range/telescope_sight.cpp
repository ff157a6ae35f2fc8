#include "assets/art/range/telescope_sight.h"

#include <algorithm>
#include <cmath>

#include "assets/draw/canvas_pixels.h"
#include "assets/draw/dust.h"
#include "game/catalogue.h"

namespace {

constexpr double fieldRadius = 200;
constexpr double edgeWidth = 14;  // the field darkens into the tube over this much
constexpr double postWidth = 5, postReach = 0.36;  // the duplex posts stop this far in (of the radius)

struct Jolt {
    double dx, dy, radius, turn, edge;
};
constexpr Jolt steady{0, 0, fieldRadius, 0, edgeWidth};
// Thrown up and to the right by the recoil, the eye slipping off the exit pupil.
constexpr Jolt fired{5, -12, fieldRadius * 0.95, 0.025, edgeWidth * 2.2};

// The tube round the field: black, the eyepiece's rim catching the light at the top left,
// the field itself clear and darkening at its edge.
void tube(const Canvas& canvas, double cx, double cy, const Jolt& j) {
    rewritePixels(canvas, [&](int x, int y, uint32_t& pixel) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, r = std::sqrt(dx * dx + dy * dy);
        if (r < j.radius - j.edge) {
            pixel = 0;
            return;
        }
        if (r < j.radius) {
            const double t = (r - (j.radius - j.edge)) / j.edge;
            pixel = uint32_t(std::lround(255 * t * std::sqrt(t))) << 24;
            return;
        }
        // The rim: a thin lit band, brightest where it faces the top left.
        const double rim = std::max(0.0, 1 - std::abs(r - j.radius - 2.5) / 2.5);
        const double facing = std::max(0.0, -(dx + dy) / (r * std::sqrt(2.0)));
        const uint32_t level = uint32_t(std::lround(10 + 50 * rim * facing * facing));
        pixel = 0xFF000000u | level << 16 | level << 8 | (level + 2);
    });
}

// Thick posts from the edge, fine wires from the posts to the crossing.
void reticle(cairo_t* cr, double cx, double cy, const Jolt& j) {
    cairo_save(cr);
    // Pixel centres, so that the fine wires are one pixel wide through the aim point's pixel.
    cairo_translate(cr, cx + 0.5, cy + 0.5);
    cairo_rotate(cr, j.turn);
    cairo_set_source_rgb(cr, 0, 0, 0);
    const double inner = j.radius * postReach, outer = j.radius + 4;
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
    const double cx = weaponRecords[0].SightX + j.dx, cy = weaponRecords[0].SightY + j.dy;
    tube(canvas, cx, cy, j);
    reticle(canvas.cr(), cx, cy, j);
    stippleCanvas(canvas, firing ? 52 : 26);
}
