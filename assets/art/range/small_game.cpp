// The Distance range's small game, at its true size on the field targets' measure: the
// prairie dog (1720) sitting up out of its burrow, drawn at twice the measure since the
// game halves its lane's scale, and the rabbit running left (1721) and right (1722), in
// full stretch. Any of their opaque pixels is a hit.
#include <cmath>
#include <initializer_list>

#include "assets/art/range/animal_coat.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/plane_point.h"
#include "assets/draw/textures.h"
#include "game/layouts/field_targets.h"

namespace {

constexpr int prairieDog = 1708 + PrairieDog, rabbitLeft = 1708 + RabbitRunningLeft, rabbitRight = 1708 + RabbitRunningRight;
constexpr double metre = FieldTargetPixelsPerMetre;
const Area rabbitArea{0, 0, int(0.52 * metre), int(0.25 * metre)};
const Area dogArea{0, 0, int(0.26 * metre * 2), int(0.42 * metre * 2)};

void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double turn = 0) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void eye(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.04, 0.03, 0.03);
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.35, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.88);
    cairo_fill(cr);
}

// A leg as a tapering stroke through its joints, furred, with a dark rim.
void leg(cairo_t* cr, const Area& grid, std::initializer_list<Pt> joints, double width, Tone hair, Tone rim, uint32_t seed) {
    auto path = [&] {
        auto p = joints.begin();
        cairo_move_to(cr, p->x, p->y);
        for (++p; p != joints.end(); ++p) cairo_line_to(cr, p->x, p->y);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path();
    cairo_set_source_rgb(cr, rim.r, rim.g, rim.b);
    cairo_set_line_width(cr, width + 1.6);
    cairo_stroke(cr);
    path();
    const Pattern coatPattern = fur(grid, hair, 1.0, seed);
    cairo_set_source(cr, coatPattern.get());
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A wild rabbit at full stretch, running to the right: hind legs thrown back to their
// long feet, forelegs reaching, ears laid along its back, its white scut showing. Drawn
// on a 130 by 62 grid, its feet on the lowest row.
void drawRabbit(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, rabbitArea.width / 130.0, rabbitArea.height / 62.0);
    const Area grid{0, 0, 130, 62};
    const Tone agouti{0.56, 0.42, 0.28}, shade = scaled(agouti, 0.72), rim{0.20, 0.14, 0.09}, belly{0.88, 0.82, 0.72};
    // The far legs, in shade behind the body.
    leg(cr, grid, {{38, 44}, {22, 54}, {6, 59}}, 5, shade, rim, rabbitRight + 1);
    leg(cr, grid, {{82, 42}, {96, 52}, {104, 60}}, 4, shade, rim, rabbitRight + 2);
    // The body: round haunches, the back arched over to the shoulders, the chest.
    cairo_move_to(cr, 20, 34);
    cairo_curve_to(cr, 22, 16, 48, 10, 70, 14);
    cairo_curve_to(cr, 84, 16, 94, 24, 95, 34);
    cairo_curve_to(cr, 96, 42, 90, 47, 80, 47);
    cairo_curve_to(cr, 66, 48, 56, 46, 48, 50);
    cairo_curve_to(cr, 36, 55, 22, 50, 20, 42);
    cairo_close_path(cr);
    coat(cr, grid, agouti, 1.2, rabbitRight, rim);
    cairo_move_to(cr, 48, 45);
    cairo_curve_to(cr, 60, 42, 74, 44, 88, 42);
    cairo_curve_to(cr, 84, 47, 66, 49, 50, 49);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, belly.r, belly.g, belly.b, 0.85);
    cairo_fill(cr);
    // The near haunch, its leg thrown back and the long hind foot; the near foreleg reaching.
    cairo_move_to(cr, 28, 24);
    cairo_curve_to(cr, 44, 20, 54, 34, 48, 44);
    cairo_curve_to(cr, 42, 52, 28, 52, 22, 44);
    cairo_curve_to(cr, 18, 36, 20, 27, 28, 24);
    cairo_close_path(cr);
    coat(cr, grid, scaled(agouti, 0.94), 1.2, rabbitRight + 20, rim);
    leg(cr, grid, {{32, 46}, {18, 54}, {2, 58}}, 5.5, scaled(agouti, 0.9), rim, rabbitRight + 3);
    leg(cr, grid, {{86, 40}, {104, 50}, {116, 57}}, 4.5, agouti, rim, rabbitRight + 4);
    // The head stretched forward, the ears laid back along the neck.
    for (int e = 0; e < 2; ++e) {
        const double y = 16 - e * 4;
        cairo_move_to(cr, 94, y + 3);
        cairo_curve_to(cr, 84, y - 4, 68, y - 6, 58, y - 4);
        cairo_curve_to(cr, 66, y + 1, 82, y + 4, 96, y + 6);
        cairo_close_path(cr);
        coat(cr, grid, scaled(agouti, e ? 0.8 : 1.0), 1.0, rabbitRight + 50 + e, rim);
    }
    cairo_move_to(cr, 86, 22);
    cairo_curve_to(cr, 92, 14, 106, 14, 114, 20);
    cairo_curve_to(cr, 120, 24, 122, 28, 118, 31);
    cairo_curve_to(cr, 112, 35, 100, 36, 92, 33);
    cairo_curve_to(cr, 86, 31, 84, 26, 86, 22);
    cairo_close_path(cr);
    coat(cr, grid, scaled(agouti, 1.06), 1.0, rabbitRight + 40, rim);
    cairo_move_to(cr, 90, 14);
    cairo_curve_to(cr, 82, 11, 72, 10, 64, 11);
    cairo_curve_to(cr, 74, 13, 84, 15, 92, 16);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.32, 0.2, 0.16, 0.8);
    cairo_fill(cr);
    eye(cr, 106, 22, 2.4);
    ellipse(cr, 120, 28, 1.3, 1.0);
    cairo_set_source_rgb(cr, 0.3, 0.18, 0.16);
    cairo_fill(cr);
    // The scut.
    ellipse(cr, 20, 32, 6, 5.5);
    cairo_set_source_rgb(cr, 0.95, 0.94, 0.9);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.6, 0.58, 0.54);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// The rabbit drawn turned over, running the other way.
void drawRabbitLeft(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, rabbitArea.width, 0);
    cairo_scale(cr, -1, 1);
    drawRabbit(canvas);
}

// A prairie dog sitting up at the mouth of its burrow, forepaws held to its chest, on a
// 104 by 168 grid (its picture is drawn at twice the measure).
void drawPrairieDog(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, dogArea.width / 104.0, dogArea.height / 168.0);
    const Area grid{0, 0, 104, 168};
    const Tone tan{0.70, 0.53, 0.34}, rim{0.28, 0.18, 0.10}, pale{0.90, 0.80, 0.62};
    // The body: a pear, broad and plump at the haunches, narrowing to the shoulders.
    cairo_move_to(cr, 52, 38);
    cairo_curve_to(cr, 68, 38, 76, 50, 76, 66);
    cairo_curve_to(cr, 92, 86, 96, 122, 90, 146);
    cairo_line_to(cr, 14, 146);
    cairo_curve_to(cr, 8, 122, 12, 86, 28, 66);
    cairo_curve_to(cr, 28, 50, 36, 38, 52, 38);
    cairo_close_path(cr);
    coat(cr, grid, tan, 1.4, prairieDog, rim);
    // The pale belly.
    cairo_move_to(cr, 52, 78);
    cairo_curve_to(cr, 70, 80, 78, 116, 72, 146);
    cairo_line_to(cr, 32, 146);
    cairo_curve_to(cr, 26, 116, 34, 80, 52, 78);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, pale.r, pale.g, pale.b, 0.75);
    cairo_fill(cr);
    // The head, round and a little flat, with small ears, dark eyes and a dark nose.
    for (double x : {37.0, 67.0}) {
        ellipse(cr, x, 25, 4, 3);
        coat(cr, grid, scaled(tan, 0.8), 1.0, prairieDog + 2, rim);
    }
    ellipse(cr, 52, 36, 17, 15);
    coat(cr, grid, scaled(tan, 1.04), 1.2, prairieDog + 1, rim);
    ellipse(cr, 52, 44, 8, 5.5);
    cairo_set_source_rgba(cr, pale.r, pale.g, pale.b, 0.9);
    cairo_fill(cr);
    for (double x : {43.0, 61.0}) eye(cr, x, 33, 2.8);
    ellipse(cr, 52, 41, 2.6, 1.8);
    cairo_set_source_rgb(cr, 0.22, 0.13, 0.10);
    cairo_fill(cr);
    // The forepaws held together under the chin.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 52 + side * 20, 64);
        cairo_curve_to(cr, 52 + side * 18, 74, 52 + side * 12, 82, 52 + side * 3, 82);
        cairo_curve_to(cr, 52 + side * 1, 78, 52 + side * 7, 72, 52 + side * 11, 64);
        cairo_close_path(cr);
        coat(cr, grid, scaled(tan, 0.92), 1.0, prairieDog + 3, rim);
    }
    // The mound of dug earth round the burrow, in front of its haunches.
    cairo_move_to(cr, 0, 168);
    cairo_curve_to(cr, 4, 148, 22, 138, 40, 140);
    cairo_curve_to(cr, 50, 136, 62, 136, 70, 140);
    cairo_curve_to(cr, 86, 138, 100, 150, 104, 168);
    cairo_close_path(cr);
    coat(cr, grid, {0.42, 0.31, 0.20}, 2.5, prairieDog + 4, {0.22, 0.15, 0.09});
    // Clods and pebbles on it.
    for (int i = 0; i < 9; ++i) {
        const double x = 12 + i * 10 + (i % 3) * 2.0, y = 150 + (i % 4) * 4.0 - (i == 4 ? 8 : 0);
        ellipse(cr, x, y, 3 + (i % 2), 2);
        cairo_set_source_rgb(cr, 0.33 + 0.04 * (i % 3), 0.24, 0.15);
        cairo_fill(cr);
    }
}

}  // namespace

void addSmallGamePictures(std::vector<PictureDesign>& out) {
    out.push_back({prairieDog, dogArea, {}, drawPrairieDog});
    out.push_back({rabbitLeft, rabbitArea, {}, drawRabbitLeft});
    out.push_back({rabbitRight, rabbitArea, {}, drawRabbit});
}
