// The Distance range's small game, at its true size on the field targets' measure: the
// prairie dog (1720) sitting up out of its burrow, drawn at twice the measure since the
// game halves its lane's scale, and the rabbit running left (1721) and right (1722), in
// full stretch. Any of their opaque pixels is a hit.
#include <cmath>

#include "assets/art/range/animal_coat.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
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

// A wild rabbit at full stretch, running to the right: hind legs thrown back, forelegs
// reaching, ears laid along its back, its white scut showing. Drawn on a 130 by 62 grid.
void drawRabbit(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double k = rabbitArea.width / 130.0;
    cairo_scale(cr, k, rabbitArea.height / 62.0);
    cairo_translate(cr, 0, 1.5);  // its feet on the picture's lower edge, the lane's ground
    const Area grid{0, 0, 130, 62};
    const Tone agouti{0.50, 0.39, 0.28}, rim{0.20, 0.14, 0.09}, belly{0.86, 0.80, 0.70};
    // The far legs, in shade.
    cairo_move_to(cr, 40, 44);
    cairo_curve_to(cr, 28, 50, 16, 54, 4, 57);
    cairo_curve_to(cr, 2, 59, 6, 61, 12, 60);
    cairo_curve_to(cr, 24, 58, 36, 54, 48, 48);
    cairo_close_path(cr);
    cairo_move_to(cr, 84, 44);
    cairo_curve_to(cr, 92, 50, 100, 56, 108, 58);
    cairo_curve_to(cr, 112, 59, 112, 61, 106, 61);
    cairo_curve_to(cr, 98, 60, 88, 55, 80, 50);
    cairo_close_path(cr);
    coat(cr, grid, scaled(agouti, 0.7), 1.2, rabbitRight + 10, rim);
    // The body, arched over the back, from the scut to the chest.
    cairo_move_to(cr, 22, 32);
    cairo_curve_to(cr, 28, 14, 56, 10, 76, 16);
    cairo_curve_to(cr, 86, 19, 92, 26, 92, 34);
    cairo_curve_to(cr, 92, 42, 86, 47, 76, 47);
    cairo_curve_to(cr, 64, 48, 56, 46, 50, 48);
    cairo_curve_to(cr, 40, 52, 26, 50, 22, 42);
    cairo_curve_to(cr, 20, 38, 20, 35, 22, 32);
    cairo_close_path(cr);
    coat(cr, grid, agouti, 1.2, rabbitRight, rim);
    // The pale belly along the underside.
    cairo_move_to(cr, 50, 46);
    cairo_curve_to(cr, 60, 44, 72, 45, 84, 44);
    cairo_curve_to(cr, 80, 48, 66, 50, 52, 50);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, belly.r, belly.g, belly.b, 0.8);
    cairo_fill(cr);
    // The near haunch, round and strong, its leg thrown back to the long foot, and the
    // near foreleg reaching.
    cairo_move_to(cr, 30, 26);
    cairo_curve_to(cr, 44, 22, 54, 34, 48, 44);
    cairo_curve_to(cr, 44, 50, 36, 53, 28, 55);
    cairo_curve_to(cr, 20, 57, 12, 59, 5, 59);
    cairo_curve_to(cr, 1, 59, 1, 55, 7, 54);
    cairo_curve_to(cr, 14, 52, 20, 49, 23, 45);
    cairo_curve_to(cr, 18, 38, 22, 28, 30, 26);
    cairo_close_path(cr);
    coat(cr, grid, scaled(agouti, 0.95), 1.2, rabbitRight + 20, rim);
    cairo_move_to(cr, 80, 40);
    cairo_curve_to(cr, 90, 46, 104, 52, 116, 55);
    cairo_curve_to(cr, 121, 56, 121, 59, 115, 59);
    cairo_curve_to(cr, 102, 58, 90, 54, 78, 47);
    cairo_close_path(cr);
    coat(cr, grid, scaled(agouti, 0.95), 1.2, rabbitRight + 30, rim);
    // The head, stretched forward, and the ears laid back.
    cairo_move_to(cr, 84, 22);
    cairo_curve_to(cr, 90, 14, 104, 14, 112, 20);
    cairo_curve_to(cr, 118, 24, 120, 28, 116, 31);
    cairo_curve_to(cr, 110, 35, 98, 36, 90, 33);
    cairo_curve_to(cr, 84, 31, 82, 26, 84, 22);
    cairo_close_path(cr);
    coat(cr, grid, scaled(agouti, 1.05), 1.0, rabbitRight + 40, rim);
    for (int e = 0; e < 2; ++e) {
        const double y = 17 - e * 4;
        cairo_move_to(cr, 92, y + 3);
        cairo_curve_to(cr, 82, y - 4, 66, y - 6, 56, y - 4);
        cairo_curve_to(cr, 64, y + 1, 80, y + 4, 94, y + 6);
        cairo_close_path(cr);
        coat(cr, grid, scaled(agouti, e ? 0.8 : 1.0), 1.0, rabbitRight + 50 + e, rim);
    }
    cairo_move_to(cr, 88, 15);
    cairo_curve_to(cr, 80, 12, 70, 11, 62, 12);
    cairo_curve_to(cr, 72, 14, 82, 16, 90, 17);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.25, 0.16, 0.12, 0.8);
    cairo_fill(cr);
    eye(cr, 104, 22, 2.4);
    ellipse(cr, 118, 28, 1.3, 1.0);
    cairo_set_source_rgb(cr, 0.3, 0.18, 0.16);
    cairo_fill(cr);
    // The scut.
    ellipse(cr, 22, 31, 6, 5.5);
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
