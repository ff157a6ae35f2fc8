#include "assets/review/scene_overlays.h"

#include <string>

#include "assets/draw/canvas.h"
#include "assets/draw/lettering.h"
#include "assets/scenes/clay_throws.h"
#include "game/layouts/clay_pigeons.h"
#include "game/layouts/distance_lanes.h"
#include "game/layouts/field_targets.h"
#include "game/layouts/indoor_range.h"
#include "game/layouts/simulator_spawns.h"

namespace {

// The firing line opens at view offset (-280, -60); the view can pan 559 by 119 units.
constexpr int startLeft = 280, startTop = 60, viewWidth = 640, viewHeight = 480;

void frame(cairo_t* cr, double left, double top, double width, double height, double r, double g, double b, double line) {
    cairo_rectangle(cr, left + line / 2, top + line / 2, width - line, height - line);
    cairo_set_source_rgba(cr, r, g, b, 0.9);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void note(cairo_t* cr, const std::string& text, double x, double y) {
    setType(cr, Typeface::SansBold, 11);
    cairo_move_to(cr, x + 1, y + 1);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    cairo_show_text(cr, text.c_str());
    cairo_move_to(cr, x, y);
    cairo_set_source_rgb(cr, 1, 1, 0.6);
    cairo_show_text(cr, text.c_str());
}

void cross(cairo_t* cr, double x, double y, double size) {
    cairo_move_to(cr, x - size, y);
    cairo_line_to(cr, x + size, y);
    cairo_move_to(cr, x, y - size);
    cairo_line_to(cr, x, y + size);
    cairo_set_source_rgb(cr, 1, 0.9, 0.1);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void markIndoor(cairo_t* cr) {
    for (const SteelPlace& p : steelPlaces) {
        cross(cr, p.x, p.y, 6);
        note(cr, std::to_string(p.distanceCode), p.x + 4, p.y - 4);
    }
    cross(cr, PaperCentreX, PaperCentreY, 10);
    cairo_move_to(cr, PaperLeftLimit, PaperCentreY);
    cairo_line_to(cr, PaperRightLimit, PaperCentreY);
    cairo_set_source_rgba(cr, 0.3, 1, 0.3, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    note(cr, "paper face: centre and moving limits", PaperLeftLimit, PaperCentreY - 8);
}

// A figure's board and half a metre of its width at each spawn point, rising above its
// foot or coming out sideways from its edge, numbered in table order.
void markSpawns(cairo_t* cr, const SpawnTable& table) {
    for (uint32_t i = 0; i < table.count; ++i) {
        const SpawnRecord& r = table.records[i];
        const double scale = r.scale / 65536.0;
        const double h = FigurePictureHeight * scale, w = 0.5 * FieldTargetPixelsPerMetre * scale;
        const double left = r.motionKind == SlideOutRight ? r.x : r.motionKind == SlideOutLeft ? r.x - w : r.x - w / 2;
        cairo_rectangle(cr, left, r.y - h, w, h);
        cairo_set_source_rgba(cr, r.motionKind == RiseUp ? 1.0 : 0.3, r.motionKind == RiseUp ? 0.85 : 1.0, 0.2, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cross(cr, r.x, r.y, 4);
        note(cr, std::to_string(i) + " d" + std::to_string(r.depth), left + 2, r.y - h + 11);
    }
}

// Each lane's row from its left end across its width; on every fourth a rabbit 30 cm
// tall standing at its middle.
void markLanes(cairo_t* cr) {
    for (uint32_t i = 0; i < DistanceLaneCount; ++i) {
        const DistanceLane& l = distanceLanes[i];
        cairo_move_to(cr, l.x, l.y - 0.5);
        cairo_line_to(cr, l.x + l.width, l.y - 0.5);
        cairo_set_source_rgba(cr, 1, 0.9, 0.2, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        if (i % 4 != 0) continue;
        const double scale = l.scale / 65536.0, h = 0.3 * FieldTargetPixelsPerMetre * scale, w = 0.45 * FieldTargetPixelsPerMetre * scale;
        cairo_rectangle(cr, l.x + l.width / 2 - w / 2, l.y - h, w, h);
        cairo_set_source_rgba(cr, 1, 0.4, 0.2, 0.9);
        cairo_fill(cr);
        note(cr, std::to_string(i) + " d" + std::to_string(l.depth), l.x + l.width + 4, l.y + 4);
    }
}

// The clays' perspective centre, the ground a clay comes down on, and each throw's first
// ticks as the game draws its clay: the middle of each spread's boxes, and a dot where
// each throw of the spread comes into the picture.
void markSkeet(cairo_t* cr) {
    cross(cr, FieldCentreX, FieldCentreY, 12);
    note(cr, "field centre", FieldCentreX + 6, FieldCentreY - 6);
    cairo_move_to(cr, 0, PigeonGroundY - 1);
    cairo_line_to(cr, 1200, PigeonGroundY - 1);
    cairo_set_source_rgba(cr, 1, 0.4, 0.2, 0.9);
    cairo_stroke(cr);
    const std::vector<ClayThrow> throws = clayThrows();
    for (size_t k = 0; k < throws.size(); ++k) {
        const ClayShown in = whereItComesIn(throws[k]);
        cairo_arc(cr, in.x, in.y, 2, 0, 6.3);
        cairo_set_source_rgba(cr, 1, 0.3, 0.9, 0.9);
        cairo_fill(cr);
        if (k >= middleThrows) continue;
        const std::vector<ClayShown> ticks = clayFlight(throws[k]);
        for (size_t i = 0; i < ticks.size() && i < 12; ++i) {
            const ClayShown& c = ticks[i];
            cairo_rectangle(cr, c.x - c.width / 2, c.y - c.height / 2, c.width, c.height);
            cairo_set_source_rgba(cr, 1, 0.9, 0.2, 0.9);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
}

}  // namespace

RgbaImage withStartView(const RgbaImage& scene) {
    Canvas canvas(0, 0, scene.width, scene.height);
    canvas.load(scene);
    frame(canvas.cr(), startLeft, startTop, viewWidth, viewHeight, 1, 1, 1, 2);
    return canvas.image();
}

RgbaImage withPlacesMarked(int scene, const RgbaImage& picture) {
    Canvas canvas(0, 0, picture.width, picture.height);
    canvas.load(picture);
    cairo_t* cr = canvas.cr();
    // Every view window at zoom 1 lies between these corners.
    frame(cr, 0, 0, viewWidth, viewHeight, 0.4, 0.8, 1, 1);
    frame(cr, picture.width - viewWidth, picture.height - viewHeight, viewWidth, viewHeight, 0.4, 0.8, 1, 1);
    if (scene == 0) markIndoor(cr);
    if (scene == 1) markLanes(cr);
    if (scene == 7) markSkeet(cr);
    markSpawns(cr, simulatorSpawnTable(uint32_t(scene)));
    return canvas.image();
}
