// The two four-frame hit effects of the field targets (1676 to 1679, 1680 to 1683): a
// puff of dust, and a burst of splinters torn from the board. Each frame is drawn
// stretched by the target's scale and centred on the shot; the game shows a picture's
// pixels fully or not at all, so the thinning cloud is stippled rather than faded.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assets/art/stage_pictures.h"
#include "assets/draw/dust.h"
#include "assets/draw/effects.h"
#include "assets/draw/noise.h"
#include "assets/stable_math.h"

namespace {

constexpr int dustPuff = 1676, splinterBurst = 1680, frames = 4;
constexpr int side = 80;
constexpr double centre = side / 2.0;

struct Cloud {
    double radius;    // of the dust, growing frame by frame
    double density;   // 0..1: how much of it still hangs in the air
    double reach;     // how far the flung pieces have flown
};
constexpr Cloud dustFrames[frames] = {{14, 1.0, 17}, {22, 0.95, 27}, {29, 0.7, 35}, {35, 0.42, 39}};
constexpr Cloud splinterFrames[frames] = {{10, 1.0, 18}, {16, 0.85, 28}, {22, 0.6, 35}, {27, 0.35, 39}};

// Pieces flung out from the shot, each along its own line, nearer the edge each frame.
void flungPieces(cairo_t* cr, const Cloud& cloud, int count, double length, double width, Tone colour, uint32_t seed) {
    Dice dice(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double a = dice.range(0, 2 * M_PI), d = cloud.reach * dice.range(0.55, 1.0);
        const double l = length * dice.range(0.5, 1.0);
        const double x = centre + stableCos(a) * d, y = centre + stableSin(a) * d;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - stableCos(a) * l, y - stableSin(a) * l);
        cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 1);
        cairo_set_line_width(cr, width * dice.range(0.7, 1.2));
        cairo_stroke(cr);
    }
}

void drawDust(const Canvas& canvas, int frame) {
    cairo_t* cr = canvas.cr();
    const Cloud& cloud = dustFrames[frame];
    const uint32_t seed = uint32_t(dustPuff + frame);
    paintDustCloud(canvas, {centre, centre, cloud.radius, 1.15, cloud.density, {0.86, 0.80, 0.68}, {0.55, 0.48, 0.38}, seed});
    flungPieces(cr, cloud, 14 - 2 * frame, 5 - frame, 2.2, {0.36, 0.30, 0.22}, seed + 100);
    stippleCanvas(canvas, seed);
}

void drawSplinters(const Canvas& canvas, int frame) {
    cairo_t* cr = canvas.cr();
    const Cloud& cloud = splinterFrames[frame];
    const uint32_t seed = uint32_t(splinterBurst + frame);
    paintDustCloud(canvas, {centre, centre, cloud.radius, 1.15, cloud.density, {0.80, 0.76, 0.70}, {0.50, 0.46, 0.42}, seed});
    // The first frame holds the flash of the strike.
    if (frame == 0) {
        cairo_pattern_t* flash = cairo_pattern_create_radial(centre, centre, 0, centre, centre, 9);
        cairo_pattern_add_color_stop_rgba(flash, 0.0, 1, 0.98, 0.85, 1);
        cairo_pattern_add_color_stop_rgba(flash, 1.0, 1, 0.85, 0.5, 0);
        cairo_set_source(cr, flash);
        cairo_paint(cr);
        cairo_pattern_destroy(flash);
    }
    flungPieces(cr, cloud, 16 - 3 * frame, 11 - 2 * frame, 2.6, {0.82, 0.68, 0.45}, seed + 100);
    flungPieces(cr, cloud, 10 - 2 * frame, 7 - frame, 2.0, {0.42, 0.30, 0.18}, seed + 200);
    stippleCanvas(canvas, seed);
}

}  // namespace

void addHitEffectPictures(std::vector<PictureDesign>& out) {
    for (int f = 0; f < frames; ++f) {
        out.push_back({dustPuff + f, {0, 0, side, side}, {}, [f](const Canvas& c) { drawDust(c, f); }});
        out.push_back({splinterBurst + f, {0, 0, side, side}, {}, [f](const Canvas& c) { drawSplinters(c, f); }});
    }
}
