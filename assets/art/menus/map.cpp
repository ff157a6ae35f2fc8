// The map of the shooting grounds (282), seen from above: every range drawn inside the
// spot that chooses it (Indoor, Skeet, Distance, Simulator), the clubhouse with the
// picture gallery, and the main gate back to the title; a pond and the car park fill the
// two spots that do nothing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/art/menus/map_grounds.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/noise.h"
#include "assets/draw/textures.h"
#include "assets/stable_math.h"
#include "menus/layouts/map_layout.h"

namespace {

const Area screen{0, 0, 640, 480};

// nth counts the spots that share an action, from 0. It drops only on a match, since && stops
// before it otherwise: for NoSpotAction and 1, the first such spot lowers it to 0 and the second
// is returned.
const Rect& spotFor(MapSpotAction action, int nth = 0) {
    for (const MapSpot& s : mapSpots)
        if (s.action == action && nth-- == 0) return s.area;
    // An action without a spot falls back to the first one, so the caller still gets a valid area
    // but draws in the wrong place.
    return mapSpots[0].area;
}

// The roads, from the gate at the left to every place.
const std::vector<std::vector<MapPoint>> roads = {
    {{-10, 282}, {160, 282}},                                   // the gate to the crossing
    {{160, 282}, {160, 176}, {186, 156}},                       // to the distance range
    {{160, 282}, {182, 318}, {206, 318}},                       // to the indoor range
    {{160, 282}, {196, 258}, {340, 258}, {384, 296}, {403, 314}},  // the avenue to the simulator
    {{340, 258}, {372, 236}, {396, 226}},                       // to the skeet field
    {{182, 318}, {186, 378}, {230, 396}, {284, 398}},           // to the clubhouse
    {{329, 420}, {420, 420}, {500, 404}},                       // the clubhouse to the car park
    {{479, 361}, {490, 372}},                                   // the simulator to the car park
};

// Projects the point on the line and clamps t to the segment's ends. From (160, 282) to (160,
// 176), the point (170, 200) gives t = 0.77 and a distance of 10; (170, 300) gives a negative t,
// clamped to 0, and is measured to the first end, 20.6 away.
double distanceToSegment(double px, double py, MapPoint a, MapPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
    // A segment of no length would divide by zero; it counts as its first point.
    const double t = length > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    const double ex = a.x + t * dx - px, ey = a.y + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

// Measured from the middle line of the road, so the margin must include half the road's width.
bool nearRoad(double x, double y, double margin) {
    for (const auto& road : roads)
        for (size_t i = 1; i < road.size(); ++i)
            if (distanceToSegment(x, y, road[i - 1], road[i]) < margin) return true;
    return false;
}

// Shared by the compass and the tree test, so moving it keeps the trees off its new place.
const Rect compass{18, 392, 86, 460};

// Tests a whole crown of radius r, not just its centre. Around a spot the gap is r + 4 at the left
// and top and r + 2 at the right and bottom: a tree of radius 10 is refused from 14 before the
// left edge to 12 past the right one.
bool freeForTree(double x, double y, double r) {
    if (nearRoad(x, y, r + 6)) return false;
    for (const MapSpot& s : mapSpots)
        if (x > s.area.left - r - 4 && x < s.area.right + r + 2 && y > s.area.top - r - 4 && y < s.area.bottom + r + 2)
            return false;
    return !(x > compass.left - r && x < compass.right + r && y > compass.top - r && y < compass.bottom + r);
}

// Woods and copses wherever nothing else stands: not in a spot, on a road, under the
// panel or on the compass; a few trees stand alone.
void plantTrees(const Canvas& canvas) {
    // One Dice serves the copses and then the lone trees. A refused try takes three draws and a
    // planted tree a fourth, so moving a road, a spot or a copse can rearrange every tree that
    // comes after.
    Dice dice(2821);
    struct Copse {
        double x, y, spread;
        int trees;
    };
    // The last number is how many trees to aim for; a crowded copse may end with fewer.
    const Copse copses[] = {{40, 150, 40, 16}, {100, 210, 28, 8},  {300, 130, 45, 14}, {360, 200, 20, 6},
                            {560, 150, 55, 20}, {610, 300, 30, 10}, {120, 380, 40, 12}, {40, 330, 25, 6},
                            {470, 230, 22, 6},  {600, 440, 30, 8},  {400, 450, 30, 7},  {200, 460, 25, 6}};
    // Only a planted tree raises i, while every attempt raises tries. Without the limit of 200, a
    // copse with no free ground left would loop for ever.
    for (const Copse& c : copses)
        for (int i = 0, tries = 0; i < c.trees && tries < 200; ++tries) {
            // The copse is a box, flatter than it is wide: a spread of 40 around (40, 150) reaches
            // x from 0 to 80 and y from 118 to 182.
            const double x = c.x + dice.range(-c.spread, c.spread), y = c.y + dice.range(-c.spread, c.spread) * 0.8;
            const double r = dice.range(7, 12.5);
            if (!freeForTree(x, y, r)) continue;
            mapTree(canvas, x, y, r, dice.next());
            ++i;
        }
    // Lone trees are smaller and may stand anywhere below y = 96, under the same test. Trees are
    // not tested against each other, so crowns can overlap.
    for (int i = 0, tries = 0; i < 14 && tries < 400; ++tries) {
        const double x = dice.range(0, 640), y = dice.range(96, 480), r = dice.range(6, 9);
        if (!freeForTree(x, y, r)) continue;
        mapTree(canvas, x, y, r, dice.next());
        ++i;
    }
}

void drawDistanceRange(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Rect& s = spotFor(DistanceSpot);
    // A mown field with lanes running out from the firing shed to the target frames.
    cairo_rectangle(cr, s.left + 18, s.top + 2, s.width() - 20, 22);
    cairo_set_source_rgba(cr, 0.82, 0.88, 0.55, 0.45);
    cairo_fill(cr);
    for (int lane = 0; lane < 4; ++lane) {
        // The four targets start 4, 9, 14 and 19 below the spot's top and are 4 high, so the last
        // ends at 23, just inside the field's lower edge at 24.
        const double y = s.top + 4 + lane * 5;
        // The line passes through the middle of its target and stops one pixel before it.
        cairo_rectangle(cr, s.left + 22, y + 1.5, s.width() - 30, 1);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.5);
        cairo_fill(cr);
        cairo_rectangle(cr, s.right - 7, y, 3, 4);
        cairo_set_source_rgb(cr, 0.95, 0.93, 0.85);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, s.right - 3, s.top + 2, 2, 22);  // the berm behind the targets
    cairo_set_source_rgb(cr, 0.45, 0.36, 0.24);
    cairo_fill(cr);
    // Drawn after the field, whose left end it overlaps by a pixel so that no grass shows between
    // them.
    mapBuilding(canvas, {s.left + 2, s.top + 1, 17, 24}, {0.60, 0.27, 0.17}, true);
    mapPlaque(canvas, "DISTANCE", s.left + s.width() / 2.0, s.bottom - 11, 8);
}

void drawSkeetField(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Rect& s = spotFor(SkeetSpot);
    const double cx = s.left + s.width() / 2.0, baseY = s.top + 7, r = 20;
    // The shot-fall fan, the walk round the stations, and the high and low houses.
    cairo_move_to(cr, cx, baseY);
    // With y pointing down, 0 to M_PI is the lower half of the circle, so the fan opens downwards
    // from the line between the houses.
    cairo_arc(cr, cx, baseY, r + 7, 0, M_PI);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.82, 0.88, 0.55, 0.5);
    cairo_fill(cr);
    cairo_arc(cr, cx, baseY, r, M_PI * 0.1, M_PI * 0.9);
    cairo_set_source_rgb(cr, 0.78, 0.74, 0.66);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int station = 1; station <= 5; ++station) {
        // Spread over the walk's arc, from 0.1 to 0.9 of the half circle, with both ends left
        // free. Station 3 gives 0.1 + 0.4 = 0.5, straight below the centre.
        const double a = M_PI * (0.1 + 0.8 * station / 6.0);
        cairo_arc(cr, cx + stableCos(a) * r, baseY + stableSin(a) * r, 1.6, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.95, 0.93, 0.88);
        cairo_fill(cr);
    }
    // The houses reach from 17 to 26 on either side of the centre, over the ends of the walk.
    mapBuilding(canvas, {int(cx - r - 6), int(baseY - 4), 9, 8}, {0.90, 0.88, 0.82}, false);
    mapBuilding(canvas, {int(cx + r - 3), int(baseY - 4), 9, 8}, {0.90, 0.88, 0.82}, false);
    // A Dice of its own, so the clays stay where they are when the trees change.
    Dice dice(2822);
    for (int clay = 0; clay < 6; ++clay) {
        cairo_arc(cr, cx + dice.range(-14, 14), baseY + dice.range(-4, 2), 1.1, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.95, 0.45, 0.10);
        cairo_fill(cr);
    }
    mapPlaque(canvas, "SKEET", cx, s.bottom - 11, 7.5);
}

void drawIndoorRange(const Canvas& canvas) {
    const Rect& s = spotFor(IndoorSpot);
    // The width follows the spot but the height is fixed, so a much lower spot would push the
    // building out of it and under its own plaque.
    mapBuilding(canvas, {s.left + 6, s.top + 4, s.width() - 12, 46}, {0.58, 0.24, 0.15}, true);
    mapPlaque(canvas, "INDOOR RANGE", s.left + s.width() / 2.0, s.bottom - 20, 9);
}

void drawSimulator(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Rect& s = spotFor(SimulatorSpot);
    const Area hall{s.left + 8, s.top + 5, s.width() - 16, 58};
    mapBuilding(canvas, hall, {0.42, 0.46, 0.52}, false);
    // Skylights along the flat roof.
    for (int i = 0; i < 5; ++i) {
        // Five lights of 14 at a pitch of 24: the last ends 12 + 96 + 14 = 122 from the hall's
        // left side, so a narrower hall would have lights hanging over its edge.
        const Area light{hall.left + 12 + i * 24, hall.top + 14, 14, hall.height - 28};
        cairo_rectangle(cr, light.left, light.top, light.width, light.height);
        cairo_set_source_rgb(cr, 0.55, 0.70, 0.82);
        cairo_fill(cr);
        cairo_rectangle(cr, light.left, light.top, light.width, 2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        cairo_fill(cr);
    }
    mapPlaque(canvas, "SIMULATOR", s.left + s.width() / 2.0, s.bottom - 22, 10);
}

void drawClubhouse(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Rect& s = spotFor(GallerySpot);
    // The house ends 22 below the spot's top, where the porch begins.
    const Area house{s.left + 8, s.top + 2, s.width() - 16, 20};
    cairo_rectangle(cr, house.left + 4, house.bottom(), house.width - 8, 5);  // the porch
    cairo_set_source_rgb(cr, 0.62, 0.50, 0.36);
    cairo_fill(cr);
    mapBuilding(canvas, house, {0.30, 0.42, 0.55}, true);
    mapPlaque(canvas, "GALLERY", s.left + s.width() / 2.0, s.bottom - 12, 8);
}

void drawGate(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Rect& s = spotFor(TitleSpot);
    // Must match the y of the first road in roads, which is written there separately. The posts
    // then stand at 273 and 288, with the road passing between them.
    const double roadY = 282;
    for (double y : {roadY - 9.0, roadY + 6.0}) {
        softShadow(canvas, [&](cairo_t* m) { cairo_rectangle(m, 68, y, 6, 6); }, 2, 2, 2, 0.7);
        cairo_rectangle(cr, 68, y, 6, 6);
        cairo_set_source_rgb(cr, 0.70, 0.68, 0.64);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 70, roadY - 4, 2, 8);  // the open barrier
    cairo_set_source_rgb(cr, 0.85, 0.20, 0.12);
    cairo_fill(cr);
    mapPlaque(canvas, "\u25C0 MAIN GATE", s.left + s.width() / 2.0 - 6, s.top + 0.5, 8);
}

void drawPond(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The pond is the second spot without an action and the car park the first; swapping them in
    // the layout's table swaps the two drawings.
    const Rect& s = spotFor(NoSpotAction, 1);
    Dice dice(2823);
    // A ring of 24 points, every other one drawn in by 4 percent, for an uneven shore. In a spot
    // 120 wide and 60 high the radius is 120 / 2 - 6 = 54; grow widens it for the bank.
    auto shore = [&](cairo_t* c, double grow) {
        radialPolygon(c, s.left + s.width() / 2.0, s.top + s.height() / 2.0, 24, 0, [&](int i) {
            return (i % 2 ? 0.96 : 1.0) * (std::min(s.width(), s.height() * 2) / 2.0 - 6 + grow);
        });
    };
    cairo_save(cr);
    // Moves the pond's centre to the origin, scales the height there and moves it back; scaled
    // about the canvas origin, the pond would slide up the map.
    cairo_translate(cr, s.left + s.width() / 2.0, s.top + s.height() / 2.0);
    cairo_scale(cr, 1.0, double(s.height()) / s.width() * 1.3);
    cairo_translate(cr, -(s.left + s.width() / 2.0), -(s.top + s.height() / 2.0));
    shore(cr, 3);
    cairo_set_source_rgb(cr, 0.55, 0.58, 0.40);
    cairo_fill(cr);
    // The water covers the larger bank except for a narrow rim, so the bank must be painted first.
    shore(cr, 0);
    cairo_pattern_t* water = cairo_pattern_create_linear(s.left, s.top, s.right, s.bottom);
    cairo_pattern_add_color_stop_rgb(water, 0, 0.16, 0.32, 0.42);
    cairo_pattern_add_color_stop_rgb(water, 1, 0.26, 0.46, 0.56);
    cairo_set_source(cr, water);
    cairo_fill(cr);
    cairo_pattern_destroy(water);
    // Back to plain coordinates before the ripples, or their lines would be flattened with the
    // pond.
    cairo_restore(cr);
    for (int ripple = 0; ripple < 5; ++ripple) {
        // Kept 20 from the sides and 14 from the top and bottom, so the ripples, 5 to each side,
        // stay clear of the spot's edges.
        const double x = dice.range(s.left + 20, s.right - 20), y = dice.range(s.top + 14, s.bottom - 14);
        cairo_move_to(cr, x - 5, y);
        cairo_line_to(cr, x + 5, y);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void drawCarPark(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Rect& s = spotFor(NoSpotAction, 0);
    const Area lot{s.left + 2, s.top + 2, s.width() - 4, s.height() - 4};
    cairo_rectangle(cr, lot.left, lot.top, lot.width, lot.height);
    cairo_set_source_rgb(cr, 0.36, 0.36, 0.35);
    cairo_fill(cr);
    for (int bay = 0; bay <= 6; ++bay) {
        const double x = lot.left + 4 + bay * 12.5;
        for (double y : {double(lot.top + 2), lot.bottom() - 16.0}) {
            // A pitch of 12.5 puts every other line on half a pixel, where it would blur over two
            // columns; rounding keeps it sharp.
            cairo_rectangle(cr, std::round(x), y, 1, 14);
            cairo_set_source_rgba(cr, 0.95, 0.95, 0.9, 0.7);
            cairo_fill(cr);
        }
    }
    const Tone paints[] = {{0.70, 0.15, 0.12}, {0.85, 0.85, 0.82}, {0.16, 0.28, 0.50}, {0.20, 0.22, 0.20}, {0.80, 0.62, 0.20}};
    // Bay, then row: 0 is the upper row and 1 the lower. Bay 2 puts a car from 31 to 39 past the
    // lot's left edge, between the lines at 29 and about 42.
    const int parked[][2] = {{0, 0}, {2, 0}, {3, 0}, {5, 0}, {1, 1}, {4, 1}};
    int car = 0;
    for (const auto& p : parked) {
        const Area body{int(lot.left + 6 + p[0] * 12.5), p[1] ? lot.bottom() - 15 : lot.top + 3, 8, 12};
        // Six cars share five paints, so the remainder gives the last car the first paint again.
        mapBuilding(canvas, body, paints[car++ % 5], false);
    }
}

void drawCompass(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double cx = (compass.left + compass.right) / 2.0, cy = (compass.top + compass.bottom) / 2.0, r = 26;
    brassDisc(canvas, cx, cy, r, 5);
    cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.93, 0.90, 0.80);
    cairo_fill(cr);
    // Eight corners starting straight up, with radii of 19 and 5 in turn, make a star of four
    // points. The red triangle then marks the upper one as north.
    radialPolygon(cr, cx, cy, 8, -M_PI / 2, [&](int i) { return i % 2 ? 5.0 : r - 7; });
    cairo_set_source_rgb(cr, 0.20, 0.16, 0.12);
    cairo_fill(cr);
    radialPolygon(cr, cx, cy - 8, 3, -M_PI / 2, [&](int) { return 5.0; });
    cairo_set_source_rgb(cr, 0.75, 0.15, 0.10);
    cairo_fill(cr);
    setType(cr, Typeface::SansBold, 8);
    printText(cr, "N", cx, cy - r + 11, Align::Centre, {0.20, 0.16, 0.12}, 0);
}

// The order decides what covers what: roads go down first, so that the buildings hide their ends,
// and the vignette comes last to darken everything alike. The trees need no special place, since
// freeForTree keeps them off the spots, the roads and the compass.
void drawMap(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Pattern lawn = grass(screen, 2820);
    cairo_set_source(cr, lawn.get());
    cairo_paint(cr);
    for (const auto& road : roads) mapRoad(cr, road, 7);
    drawPond(canvas);
    drawCarPark(canvas);
    plantTrees(canvas);
    drawDistanceRange(canvas);
    drawSkeetField(canvas);
    drawIndoorRange(canvas);
    drawSimulator(canvas);
    drawClubhouse(canvas);
    drawGate(canvas);
    drawCompass(canvas);
    vignette(cr, screen, 250, 520, 0.35);
}

}  // namespace

void addMapPictures(std::vector<PictureDesign>& out) { out.push_back({mapPicture, areaOf(mapBounds), {}, drawMap}); }
