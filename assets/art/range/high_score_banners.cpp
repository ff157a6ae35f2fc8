// The new-high-score banners (278 outdoors, 279 indoors): an award rosette pinned to a
// plaque with the news in brass, shown over the result panel and the scene while the
// fanfare plays. The scene beneath changes, so the banner's edges are crisp.
#include <cmath>

#include "assets/art/range/range_looks.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/noise.h"
#include "assets/stable_math.h"
#include "game/layouts/panel_layout.h"

namespace {

struct Rosette {
    Tone ribbon, ribbonEdge, centre;
};

const Area bannerArea = areaOf(highScoreBannerBounds);
// Starts 40 in from the banner's left to leave the rosette room to overhang, and stops 6 short of
// its right side.
const Area plaque{bannerArea.left + 40, bannerArea.top + 30, bannerArea.width - 46, 80};
// These are fixed picture coordinates, while the plaque follows highScoreBannerBounds: if the
// bounds move, the rosette's centre must be moved to match.
constexpr double rosetteX = 206, rosetteY = 112, rosetteRadius = 40;

// Two tails of ribbon hanging from the rosette, cut in a swallowtail.
void ribbonTails(cairo_t* cr, const Rosette& r) {
    for (double side : {-1.0, 1.0}) {
        // The right tail ends 12 higher than the left, so the pair does not look stamped.
        const double x = rosetteX + side * 13, top = rosetteY + 10, bottom = bannerArea.bottom() - 4 - (side > 0 ? 12 : 0);
        // The tail leans outwards as it falls, its top shifted by 2 and its foot by 14. On the
        // right x is 219, so the top spans 209 to 233 and the foot 221 to 245.
        cairo_move_to(cr, x - 12 + side * 2, top);
        cairo_line_to(cr, x + 12 + side * 2, top);
        cairo_line_to(cr, x + 12 + side * 14, bottom);
        cairo_line_to(cr, x + side * 12, bottom - 12);
        cairo_line_to(cr, x - 12 + side * 14, bottom);
        cairo_close_path(cr);
        // The fold runs only from side to side, so its y values do not matter; 14 each way is a
        // little more than half the ribbon's width.
        cairo_pattern_t* fold = cairo_pattern_create_linear(x - 14, 0, x + 14, 0);
        cairo_pattern_add_color_stop_rgb(fold, 0, r.ribbon.r * 0.7, r.ribbon.g * 0.7, r.ribbon.b * 0.7);
        cairo_pattern_add_color_stop_rgb(fold, 0.4, r.ribbon.r, r.ribbon.g, r.ribbon.b);
        cairo_pattern_add_color_stop_rgb(fold, 1, r.ribbon.r * 0.55, r.ribbon.g * 0.55, r.ribbon.b * 0.55);
        cairo_set_source(cr, fold);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(fold);
        cairo_set_source_rgb(cr, r.ribbonEdge.r, r.ribbonEdge.g, r.ribbonEdge.b);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// Pleated ribbon round a brass centre with a star.
void rosette(const Canvas& canvas, const Rosette& r) {
    cairo_t* cr = canvas.cr();
    ribbonTails(cr, r);
    // The radius alternates between 34 and 40 from corner to corner, giving the ribbon's edge its
    // points.
    radialPolygon(cr, rosetteX, rosetteY, 36, 0, [](int k) { return k % 2 ? rosetteRadius : rosetteRadius - 6; });
    cairo_set_source_rgb(cr, r.ribbon.r, r.ribbon.g, r.ribbon.b);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, r.ribbonEdge.r, r.ribbonEdge.g, r.ribbonEdge.b);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Pleats: light and shade alternating round the ring.
    for (int k = 0; k < 18; ++k) {
        const double a = k * 2 * M_PI / 18;
        // The pleats begin at 22, inside the disc of radius 24 painted afterwards, so their inner
        // ends are hidden.
        cairo_move_to(cr, rosetteX + stableCos(a) * 22, rosetteY + stableSin(a) * 22);
        cairo_line_to(cr, rosetteX + stableCos(a) * (rosetteRadius - 5), rosetteY + stableSin(a) * (rosetteRadius - 5));
        // Peaks at 1 where a is 225 degrees, the upper left as y runs down, and falls to 0 at the
        // lower right, so the ring seems lit from one side.
        const double lit = 0.5 + 0.5 * stableCos(a + M_PI * 0.75);
        cairo_set_source_rgba(cr, lit, lit, lit * 0.9, 0.35);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The last stroke emptied the path, so no stray line joins this circle to a pleat.
    cairo_arc(cr, rosetteX, rosetteY, 24, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, r.centre.r, r.centre.g, r.centre.b);
    cairo_fill(cr);
    brassDisc(canvas, rosetteX, rosetteY, 19, 3);
    // Ten corners alternating between 12.5 and 5 make a five-pointed star, and the start at minus
    // a quarter turn stands one point upright.
    radialPolygon(cr, rosetteX, rosetteY, 10, -M_PI / 2, [](int k) { return k % 2 ? 5.0 : 12.5; });
    cairo_set_source_rgba(cr, 0.35, 0.22, 0.05, 0.9);
    cairo_fill(cr);
}

void drawBanner(const Canvas& canvas, const RangeLook& look, const Rosette& r, uint32_t seed) {
    cairo_t* cr = canvas.cr();
    const Pattern face = rangeSurface(look, plaque, seed);
    bevelledPlate(cr, plaque, 8, face.get(), 3);
    // A brass frame inset in the plaque.
    roundedRectangle(cr, plaque.left + 7.5, plaque.top + 7.5, plaque.width - 15, plaque.height - 15, 4);
    const Pattern frame = brass(plaque);
    cairo_set_source(cr, frame.get());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Centres the text in the space right of the rosette rather than on the whole plaque, with a
    // nudge of 2 to the right.
    const double textX = (rosetteX + rosetteRadius + plaque.right()) / 2 + 2;
    setType(cr, Typeface::SerifBold, 22);
    brassText(canvas, "New High Score!", textX, plaque.top + 42, Align::Centre, 0.6);
    rangeLegend(cr, look, "YOUR NAME GOES ON THE BOARD", textX, plaque.top + 63, Align::Centre, 11, seed);
    // Comes last because the rosette and its tails lie over the plaque and its frame.
    rosette(canvas, r);
}

}  // namespace

void addHighScoreBannerPictures(std::vector<PictureDesign>& out) {
    const Rosette red{{0.74, 0.12, 0.12}, {0.30, 0.04, 0.04}, {0.92, 0.88, 0.78}};
    const Rosette blue{{0.14, 0.26, 0.62}, {0.05, 0.08, 0.25}, {0.92, 0.88, 0.78}};
    // The rosettes are locals of this function and the drawing runs later, so the lambdas must
    // capture them by value.
    out.push_back({outdoorHighScoreBanner, bannerArea, {}, [=](const Canvas& c) { drawBanner(c, outdoorLook, red, 278); }});
    out.push_back({indoorHighScoreBanner, bannerArea, {}, [=](const Canvas& c) { drawBanner(c, indoorLook, blue, 279); }});
}
