// The Indoor range's two faces, drawn stretched at the distance chosen: the paper face
// (1704) with its ten scoring rings and its zone mask (1705), and the steel plate (1706)
// with its hit mask (1707). Picture and mask come from the same geometry.
#include <cmath>

#include "assets/art/props.h"
#include "assets/art/score_masks.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/noise.h"
#include "assets/draw/textures.h"
#include "assets/stable_math.h"

namespace {

constexpr int paperFace = 1704, paperZones = 1705, steelPlate = 1706, steelZones = 1707;

// The paper sheet hangs from two clips above its top edge; the rings sit in its upper part,
// the legend and the lane's number card below them.
const Area paperArea{0, 0, 400, 520};
const Area sheet{0, 12, 400, 508};
constexpr double bullX = 200, bullY = 214, ringStep = 18, ringLine = 2.6;
constexpr double clipXs[] = {64, 336};
const Area numberCard{158, 440, 84, 62};
// Zones beyond the rings that still are the target: a hit there makes a hole but no points.
constexpr uint8_t scoringFree = 255;

// From (cx, cy) to the middle of pixel (x, y).
double distanceFrom(double cx, double cy, int x, int y) {
    const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
    return std::sqrt(dx * dx + dy * dy);
}

// A shot that touches a ring's line scores the zone inside it.
uint8_t paperZone(int x, int y) {
    const double r = distanceFrom(bullX, bullY, x, y) - ringLine / 2;
    const int zone = 10 - int(std::max(0.0, r) / ringStep);
    return zone >= 1 ? uint8_t(zone) : scoringFree;
}

bool onClip(int x, int y) {
    for (double cx : clipXs)
        if (std::abs(x + 0.5 - cx) < 20 && y < 34) return true;
    return false;
}

// A black binder clip holding the sheet's top edge, its steel handles folded back.
void binderClip(cairo_t* cr, double cx) {
    cairo_save(cr);
    roundedRectangle(cr, cx - 19, 4, 38, 30, 3);
    cairo_pattern_t* body = cairo_pattern_create_linear(cx - 19, 0, cx + 19, 0);
    cairo_pattern_add_color_stop_rgb(body, 0.0, 0.24, 0.24, 0.26);
    cairo_pattern_add_color_stop_rgb(body, 0.35, 0.12, 0.12, 0.13);
    cairo_pattern_add_color_stop_rgb(body, 1.0, 0.05, 0.05, 0.06);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    cairo_set_line_width(cr, 2.4);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * 12, 8);
        cairo_line_to(cr, cx + side * 9, 0.5);
        cairo_line_to(cr, cx - side * 9, 0.5);
        cairo_set_source_rgb(cr, 0.72, 0.73, 0.75);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, cx - 17, 6, 34, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawPaperFace(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Pattern surface = paper(sheet, 1704);
    cairo_rectangle(cr, sheet.left, sheet.top, sheet.width, sheet.height);
    cairo_set_source(cr, surface.get());
    cairo_fill(cr);
    // The light of the lane falls from above; the lower sheet lies a little in shade.
    cairo_pattern_t* fall = cairo_pattern_create_linear(0, sheet.top, 0, sheet.bottom());
    cairo_pattern_add_color_stop_rgba(fall, 0.0, 1, 1, 0.95, 0.06);
    cairo_pattern_add_color_stop_rgba(fall, 1.0, 0.25, 0.18, 0.05, 0.12);
    cairo_rectangle(cr, sheet.left, sheet.top, sheet.width, sheet.height);
    cairo_set_source(cr, fall);
    cairo_fill(cr);
    cairo_pattern_destroy(fall);

    bullseye(cr, bullX, bullY, ringStep, ringLine);

    setType(cr, Typeface::SansBold, 15);
    printText(cr, "INDOOR RANGE  \u00B7  SLOW FIRE", bullX, 420, Align::Centre, {0.16, 0.14, 0.12}, 0);
    setType(cr, Typeface::SansBold, 11);
    printText(cr, "TEN-RING", 22, 494, Align::Left, {0.30, 0.27, 0.24}, 0);
    printText(cr, "No. 10", 378, 494, Align::Right, {0.30, 0.27, 0.24}, 0);
    // The lane's card, stapled on.
    cairo_rectangle(cr, numberCard.left, numberCard.top, numberCard.width, numberCard.height);
    cairo_set_source_rgb(cr, 0.98, 0.97, 0.93);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.2, 0.18, 0.15, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    setType(cr, Typeface::SansBold, 48);
    printText(cr, "3", numberCard.centreX(), numberCard.bottom() - 10, Align::Centre, {0.08, 0.07, 0.07}, 0);
    for (double x : {numberCard.left + 8.0, numberCard.right() - 8.0}) {
        cairo_rectangle(cr, x - 1, numberCard.top + 4, 2, 9);
        cairo_set_source_rgb(cr, 0.55, 0.56, 0.58);
        cairo_fill(cr);
    }
    for (double cx : clipXs) binderClip(cr, cx);
}

// A round plate on a neck, bolted to a hinged base that pops it up. Painted safety
// orange; the paint has chipped at the rim and lead has splashed where it was hit.
const Area steelArea{0, 0, 160, 272};
constexpr double plateX = 80, plateY = 136, plateRadius = 74;
const Area neck{70, 200, 20, 44};
constexpr double baseTop = 238;

bool onPlate(int x, int y) {
    return distanceFrom(plateX, plateY, x, y) < plateRadius + 1 ||
           (x >= neck.left && x < neck.right() && y >= neck.top && y < neck.bottom());
}

void drawSteelPlate(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The hinged base, dark steel.
    cairo_move_to(cr, 30, steelArea.bottom());
    cairo_line_to(cr, 44, baseTop);
    cairo_line_to(cr, 116, baseTop);
    cairo_line_to(cr, 130, steelArea.bottom());
    cairo_close_path(cr);
    const Pattern dark = brushedSteel(steelArea, {0.24, 0.25, 0.27}, 1706);
    cairo_set_source(cr, dark.get());
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.06);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double x : {56.0, 104.0}) screwHead(cr, x, 256, 5, x * 0.1);
    // The neck.
    const Pattern steel = brushedSteel(neck, {0.42, 0.43, 0.45}, 1707);
    cairo_rectangle(cr, neck.left, neck.top, neck.width, neck.height);
    cairo_set_source(cr, steel.get());
    cairo_fill(cr);
    // The plate: a flat disc, its bevelled rim lit at the top-left.
    cairo_arc(cr, plateX, plateY, plateRadius, 0, 2 * M_PI);
    cairo_pattern_t* paint = cairo_pattern_create_radial(plateX - 26, plateY - 30, 8, plateX, plateY, plateRadius);
    cairo_pattern_add_color_stop_rgb(paint, 0.0, 1.00, 0.62, 0.22);
    cairo_pattern_add_color_stop_rgb(paint, 0.7, 0.93, 0.44, 0.10);
    cairo_pattern_add_color_stop_rgb(paint, 1.0, 0.78, 0.33, 0.06);
    cairo_set_source(cr, paint);
    cairo_fill(cr);
    cairo_pattern_destroy(paint);
    cairo_set_line_width(cr, 5);
    cairo_arc(cr, plateX, plateY, plateRadius - 2.5, M_PI * 0.75, M_PI * 1.75);
    cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.45);
    cairo_stroke(cr);
    cairo_arc(cr, plateX, plateY, plateRadius - 2.5, -M_PI * 0.25, M_PI * 0.75);
    cairo_set_source_rgba(cr, 0.25, 0.08, 0.0, 0.45);
    cairo_stroke(cr);
    // Chips in the paint at the rim show the bare grey steel.
    Dice dice(1706);
    for (int i = 0; i < 9; ++i) {
        const double a = dice.range(0, 2 * M_PI), r = plateRadius - dice.range(1, 5);
        radialPolygon(cr, plateX + stableCos(a) * r, plateY + stableSin(a) * r, 6, dice.range(0, 1),
                      [&](int) { return dice.range(1.5, 4.5); });
        cairo_set_source_rgb(cr, 0.46, 0.46, 0.47);
        cairo_fill(cr);
    }
    // Old hits: grey lead splashes with short rays.
    for (int i = 0; i < 7; ++i) {
        const double a = dice.range(0, 2 * M_PI), d = dice.range(0, plateRadius * 0.65);
        const double x = plateX + stableCos(a) * d, y = plateY + stableSin(a) * d, size = dice.range(3, 6);
        radialPolygon(cr, x, y, 12, dice.range(0, 1), [&](int k) { return k % 2 ? size : size * dice.range(1.4, 2.4); });
        cairo_set_source_rgba(cr, 0.62, 0.62, 0.63, 0.9);
        cairo_fill(cr);
        cairo_arc(cr, x, y, size * 0.5, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.80, 0.80, 0.82, 0.9);
        cairo_fill(cr);
    }
    cairo_arc(cr, plateX, plateY, plateRadius, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.18, 0.07, 0.02);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

}  // namespace

void addIndoorFacePictures(std::vector<PictureDesign>& out) {
    out.push_back({paperFace, paperArea, {}, drawPaperFace});
    out.push_back({steelPlate, steelArea, {}, drawSteelPlate});
}

void addIndoorFaceMasks(std::vector<ScoreMaskDesign>& out) {
    // The clips are no part of the target: a shot there goes on into the backstop.
    out.push_back({paperZones, paperFace, [](int x, int y) { return onClip(x, y) ? uint8_t(0) : paperZone(x, y); }});
    // Only the painted plate rings; the base below it is left to the backstop.
    out.push_back({steelZones, steelPlate, [](int x, int y) { return uint8_t(onPlate(x, y) ? 1 : 0); }});
}
