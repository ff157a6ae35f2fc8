// Rank insignia 0-5 as enamelled shields with brass chevrons and stars, in two sizes:
// 28-33 for the map and 87-92 for the player list.
#include <algorithm>
#include <cmath>

#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/textures.h"
#include "assets/stable_math.h"
#include "menus/layouts/map_layout.h"
#include "menus/layouts/player_list_layout.h"
#include "menus/layouts/rank_insignia_layout.h"
#include "menus/layouts/title_layout.h"

namespace {

void shieldPath(cairo_t* cr, const Area& a) {
    const double l = a.left + 1.5, r = a.right() - 1.5, t = a.top + 1.5, b = a.bottom() - 1.5;
    const double mx = (l + r) / 2, w = r - l, h = b - t;
    cairo_move_to(cr, l, t + h * 0.08);
    cairo_curve_to(cr, l + w * 0.25, t + h * 0.08, mx - w * 0.12, t, mx, t);
    cairo_curve_to(cr, mx + w * 0.12, t, r - w * 0.25, t + h * 0.08, r, t + h * 0.08);
    cairo_line_to(cr, r, t + h * 0.48);
    cairo_curve_to(cr, r, t + h * 0.78, mx + w * 0.2, b - h * 0.06, mx, b);
    cairo_curve_to(cr, mx - w * 0.2, b - h * 0.06, l, t + h * 0.78, l, t + h * 0.48);
    cairo_close_path(cr);
}

// Uses up the current path: the fill keeps it for the outline, whose stroke then clears it. The
// metal is made for the whole insignia's area, not for the single piece.
void brassFill(cairo_t* cr, const Area& a) {
    const Pattern metal = brass(a);
    cairo_set_source(cr, metal.get());
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.15, 0.08, 0.01, 0.9);
    cairo_set_line_width(cr, std::max(0.7, a.width / 48.0));
    cairo_stroke(cr);
}

// A chevron whose point is at y, `half` wide to each side: it stays inside the shield
// where the shield narrows towards its point.
void chevron(cairo_t* cr, const Area& a, double y, double thick, double half) {
    // A half of 10 puts the arms' ends 5.5 below the point. The thickness is measured straight
    // down, so a chevron takes rise + thick in height.
    const double mx = a.centreX(), rise = half * 0.55;
    cairo_move_to(cr, mx - half, y + rise);
    cairo_line_to(cr, mx, y);
    cairo_line_to(cr, mx + half, y + rise);
    cairo_line_to(cr, mx + half, y + rise + thick);
    cairo_line_to(cr, mx, y + thick);
    cairo_line_to(cr, mx - half, y + rise + thick);
    cairo_close_path(cr);
    brassFill(cr, a);
}

void star(cairo_t* cr, const Area& a, double cx, double cy, double r) {
    // Ten corners, by turns at r and 0.42 r, make five points.
    radialPolygon(cr, cx, cy, 10, -M_PI / 2, [&](int i) { return i % 2 == 0 ? r : r * 0.42; });
    brassFill(cr, a);
}

void drawInsignia(const Canvas& canvas, const Area& a, int rank) {
    cairo_t* cr = canvas.cr();
    const Pattern enamel = oliveDrab(a, {0.30, 0.34, 0.16}, uint32_t(200 + rank));
    shieldPath(cr, a);
    cairo_set_source(cr, enamel.get());
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.05, 0.04, 0.02);
    cairo_set_line_width(cr, std::max(2.0, a.width / 14.0));
    // The path is kept so that the narrower brass line runs along the middle of this dark one and
    // leaves dark on both sides: 3 and 1.4 pixels at a width of 42.
    cairo_stroke_preserve(cr);
    const Pattern rim = brass(a);
    cairo_set_source(cr, rim.get());
    cairo_set_line_width(cr, std::max(1.0, a.width / 30.0));
    cairo_stroke(cr);
    // The enamel's gloss, towards the light.
    cairo_save(cr);
    // The brass stroke cleared the path, so the shield is traced again as a clip for the gloss;
    // the restore lifts it before the emblem is drawn.
    shieldPath(cr, a);
    cairo_clip(cr);
    lightPool(cr, a.left + a.width * 0.3, a.top + a.height * 0.2, a.width * 0.7, {1, 1, 0.9}, 0.22);
    cairo_restore(cr);
    // The emblems are measured on a shield 34 units high, so they scale with the area's height.
    const double unit = a.height / 34.0;
    const double thick = 4.2 * unit;
    switch (rank) {
        case 0:
            cairo_arc(cr, a.centreX(), a.centreY(), 4 * unit, 0, 2 * M_PI);
            brassFill(cr, a);
            break;
        case 1:
        case 2:
        case 3: {
            const double pitch = 6.2 * unit, half = a.width * 0.27;
            // The column stays centred on one height whatever the rank: the points lie 12.5 units
            // down for rank 1, 9.4 and 15.6 for rank 2, and 6.3, 12.5 and 18.7 for rank 3. The
            // pitch of 6.2 less the thickness of 4.2 leaves 2 units of enamel between them.
            const double first = a.top + 15.5 * unit - (rank - 1) * pitch / 2 - 3 * unit;
            for (int i = 0; i < rank; ++i) chevron(cr, a, first + i * pitch, thick, half);
            break;
        }
        case 4:
            star(cr, a, a.centreX(), a.centreY() - 1.5 * unit, 9.5 * unit);
            break;
        default:
            // The star's lower tips end about 15.3 units down, just above the first chevron's
            // point at 16.
            star(cr, a, a.centreX(), a.top + 10 * unit, 6.5 * unit);
            chevron(cr, a, a.top + 16 * unit, thick * 0.8, a.width * 0.24);
            chevron(cr, a, a.top + 21 * unit, thick * 0.8, a.width * 0.21);
            break;
    }
}

}  // namespace

void addRankInsigniaPictures(std::vector<PictureDesign>& out) {
    // Each set is drawn over what lies beneath it, so that its edges blend into it: the
    // player list's first row (the rows are alike), and the map's panel.
    struct Set {
        int first;
        Rect bounds;
        std::vector<int> under;
    };
    const Set sets[] = {
        {mapRankInsignia, mapRankInsigniaBounds, {mapPicture, mapPanelPicture}},
        {playerListRankInsignia, playerListRankInsigniaBounds,
         {titleBackgroundPicture, playerListBackground, playerListBoxPicture}},
    };
    for (const Set& set : sets) {
        const Area area = areaOf(set.bounds);
        // A picture's number is the set's first plus the rank, so the ranks must stay consecutive.
        // The drawing captures area and rank by value because it outlives this loop.
        for (int rank = 0; rank < rankCount; ++rank)
            out.push_back({set.first + rank, area, set.under, [=](const Canvas& c) { drawInsignia(c, area, rank); }});
    }
}
