// The Distance range's one-shot target, a boar in full gallop running right (1717) and
// left (1718), and a running deer (1719, bound though never sent out): each printed on
// white card cut round the animal, with scoring rings over its heart, bolted to a small
// carrier that runs it along the lane. Drawn at 5/4 of the field targets' measure, since
// the game shows it at 4/5 of its lane's scale. Their zones (1738 to 1740): the rings
// score 10 at the middle down to 1, the rest of the animal 1; card and carrier nothing.
#include <cmath>
#include <memory>

#include "assets/art/range/animal_coat.h"
#include "assets/art/range/cut_out_board.h"
#include "assets/art/score_masks.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/plane_point.h"
#include "assets/draw/textures.h"
#include "game/layouts/field_targets.h"

namespace {

constexpr int boarRight = 1708 + OneShotRunningRight, boarLeft = 1708 + OneShotRunningLeft, deer = 1708 + SpareTarget;
constexpr int firstMask = 1729;
constexpr double metre = FieldTargetPixelsPerMetre * 5.0 / 4.0;
// Drawn on grids 400 wide, the animal above the carrier.
constexpr double grid = 400;
const Area pictureArea{0, 0, int(1.3 * metre), int(1.3 * metre * 0.8)};
constexpr double carrierTop = 262, carrierBottom = 320;

struct Animal {
    void (*outline)(cairo_t*);  // its silhouette on the grid, facing right
    Tone hair, dark;
    Pt rings;          // the middle of the rings, over the heart
    double ringStep;   // grid units between rings
    uint32_t seed;
};

void boarOutline(cairo_t* cr) {
    // Back, head and snout, throat, forelegs, belly, hind legs, rump and tail.
    cairo_move_to(cr, 60, 78);
    cairo_curve_to(cr, 100, 52, 190, 34, 262, 40);
    cairo_curve_to(cr, 280, 30, 292, 20, 300, 14);
    cairo_curve_to(cr, 302, 30, 300, 44, 306, 56);
    cairo_curve_to(cr, 330, 72, 360, 104, 388, 128);
    cairo_curve_to(cr, 396, 134, 396, 150, 386, 152);
    cairo_curve_to(cr, 360, 156, 330, 166, 300, 178);
    cairo_curve_to(cr, 306, 196, 330, 214, 352, 228);
    cairo_line_to(cr, 356, 240);
    cairo_line_to(cr, 340, 242);
    cairo_curve_to(cr, 318, 226, 294, 208, 274, 192);
    cairo_line_to(cr, 268, 200);
    cairo_curve_to(cr, 262, 214, 256, 228, 252, 244);
    cairo_line_to(cr, 236, 246);
    cairo_curve_to(cr, 240, 226, 246, 206, 246, 188);
    cairo_curve_to(cr, 200, 196, 150, 192, 118, 184);
    cairo_curve_to(cr, 120, 204, 130, 222, 144, 238);
    cairo_line_to(cr, 140, 250);
    cairo_line_to(cr, 124, 248);
    cairo_curve_to(cr, 110, 228, 100, 206, 94, 180);
    cairo_curve_to(cr, 80, 196, 60, 216, 36, 236);
    cairo_line_to(cr, 22, 240);
    cairo_line_to(cr, 20, 228);
    cairo_curve_to(cr, 40, 210, 56, 186, 62, 160);
    cairo_curve_to(cr, 48, 140, 44, 110, 48, 94);
    cairo_curve_to(cr, 36, 92, 28, 100, 22, 108);
    cairo_curve_to(cr, 24, 94, 36, 82, 60, 78);
    cairo_close_path(cr);
}

void deerOutline(cairo_t* cr) {
    // A roe buck in full flight: back and neck, the antlers and ears, the muzzle, the
    // throat and chest, two forelegs, the belly, two hind legs and the rump.
    cairo_move_to(cr, 80, 112);
    cairo_curve_to(cr, 140, 100, 210, 100, 250, 104);
    cairo_curve_to(cr, 272, 90, 292, 64, 310, 38);
    cairo_line_to(cr, 306, 8);
    cairo_line_to(cr, 314, 6);
    cairo_line_to(cr, 318, 24);
    cairo_line_to(cr, 326, 4);
    cairo_line_to(cr, 334, 7);
    cairo_line_to(cr, 324, 36);
    cairo_line_to(cr, 340, 24);
    cairo_line_to(cr, 350, 22);
    cairo_line_to(cr, 342, 40);
    cairo_curve_to(cr, 356, 48, 370, 56, 378, 66);
    cairo_curve_to(cr, 380, 74, 374, 80, 364, 80);
    cairo_curve_to(cr, 348, 78, 334, 76, 324, 82);
    cairo_curve_to(cr, 312, 100, 300, 124, 296, 150);
    cairo_curve_to(cr, 316, 166, 336, 184, 354, 196);
    cairo_line_to(cr, 364, 206);
    cairo_line_to(cr, 356, 212);
    cairo_curve_to(cr, 334, 200, 312, 186, 292, 174);
    cairo_curve_to(cr, 294, 196, 300, 218, 302, 236);
    cairo_line_to(cr, 304, 246);
    cairo_line_to(cr, 290, 246);
    cairo_curve_to(cr, 286, 224, 280, 202, 276, 182);
    cairo_curve_to(cr, 230, 180, 190, 178, 156, 172);
    cairo_curve_to(cr, 166, 196, 174, 220, 178, 238);
    cairo_line_to(cr, 178, 248);
    cairo_line_to(cr, 164, 246);
    cairo_curve_to(cr, 158, 226, 148, 204, 134, 184);
    cairo_curve_to(cr, 110, 194, 70, 206, 28, 212);
    cairo_line_to(cr, 14, 216);
    cairo_line_to(cr, 14, 204);
    cairo_curve_to(cr, 50, 196, 76, 184, 94, 170);
    cairo_curve_to(cr, 72, 160, 62, 138, 66, 124);
    cairo_curve_to(cr, 68, 116, 74, 113, 80, 112);
    cairo_close_path(cr);
}

const Animal boar{boarOutline, {0.30, 0.24, 0.19}, {0.12, 0.09, 0.07}, {236, 118}, 9.5, 1717};
const Animal roeDeer{deerOutline, {0.62, 0.40, 0.24}, {0.30, 0.18, 0.10}, {250, 136}, 6.5, 1719};

double ringRadius(const Animal& a, int ring) { return a.ringStep * (10.5 - ring); }

// The animal's print on the grid: its coat, shaded, with its rings, eye and markings.
void drawAnimal(cairo_t* cr, const Animal& a) {
    const Area gridArea{0, 0, int(grid), int(grid * 0.8)};
    a.outline(cr);
    coat(cr, gridArea, a.hair, 1.6, a.seed, scaled(a.dark, 0.6));
    // The rings: fine light lines with the middle filled, over the shoulder.
    cairo_save(cr);
    a.outline(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.4);
    for (int ring = 1; ring <= 10; ++ring) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, a.rings.x, a.rings.y, ringRadius(a, ring), 0, 2 * M_PI);
    }
    cairo_set_source_rgba(cr, 0.96, 0.95, 0.9, 0.85);
    cairo_stroke(cr);
    cairo_arc(cr, a.rings.x, a.rings.y, ringRadius(a, 10), 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.96, 0.95, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Boar: the eye, the tusk and the dark snout disc. Deer: the eye, the white rump and the
// black nose.
void drawMarkings(cairo_t* cr, const Animal& a) {
    const bool isBoar = &a == &boar;
    const Pt eye = isBoar ? Pt{326, 86} : Pt{346, 52};
    cairo_arc(cr, eye.x, eye.y, 4, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.03, 0.02, 0.02);
    cairo_fill(cr);
    if (isBoar) {
        cairo_move_to(cr, 366, 150);
        cairo_curve_to(cr, 362, 138, 368, 130, 378, 128);
        cairo_curve_to(cr, 372, 134, 370, 142, 372, 150);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.93, 0.90, 0.82);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, 390, 140);
        cairo_scale(cr, 5, 11);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.35, 0.25, 0.24);
        cairo_fill(cr);
    } else {
        cairo_save(cr);
        cairo_translate(cr, 82, 132);
        cairo_scale(cr, 13, 17);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.95, 0.93, 0.88);
        cairo_fill(cr);
        cairo_arc(cr, 368, 70, 5, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.06, 0.05, 0.05);
        cairo_fill(cr);
    }
}

// The grid onto the picture, turned over for a target running left.
void toPicture(cairo_t* cr, bool facingLeft) {
    const double k = pictureArea.width / grid;
    if (facingLeft) {
        cairo_translate(cr, pictureArea.width, 0);
        cairo_scale(cr, -k, k);
    } else {
        cairo_scale(cr, k, k);
    }
}

RgbaImage animalPrint(const Animal& a, bool facingLeft) {
    Canvas print(0, 0, pictureArea.width, pictureArea.height);
    cairo_t* cr = print.cr();
    toPicture(cr, facingLeft);
    drawAnimal(cr, a);
    drawMarkings(cr, a);
    return print.image();
}

// A low steel carrier on two wheels, its two posts bolted to the card.
void drawCarrier(cairo_t* cr) {
    for (double x : {130.0, 270.0}) {
        cairo_rectangle(cr, x - 7, 200, 14, carrierTop - 196);
        cairo_set_source_rgb(cr, 0.30, 0.31, 0.33);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.12, 0.12, 0.13);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_arc(cr, x, 212, 4, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.62, 0.62, 0.6);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 60, carrierTop, 280, 22);
    cairo_pattern_t* beam = cairo_pattern_create_linear(0, carrierTop, 0, carrierTop + 22);
    cairo_pattern_add_color_stop_rgb(beam, 0.0, 0.48, 0.49, 0.5);
    cairo_pattern_add_color_stop_rgb(beam, 1.0, 0.18, 0.18, 0.2);
    cairo_set_source(cr, beam);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(beam);
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.09);
    cairo_stroke(cr);
    for (double x : {100.0, 300.0}) {
        cairo_arc(cr, x, carrierBottom - 18, 17, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.11);
        cairo_fill(cr);
        cairo_arc(cr, x, carrierBottom - 18, 7, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.55, 0.55, 0.56);
        cairo_fill(cr);
    }
}

RgbaImage carrierPicture(bool facingLeft) {
    Canvas carrier(0, 0, pictureArea.width, pictureArea.height);
    toPicture(carrier.cr(), facingLeft);
    drawCarrier(carrier.cr());
    return carrier.image();
}

void drawRunningTarget(const Canvas& canvas, const Animal& a, bool facingLeft) {
    drawCutOut(canvas, whiteCard, 0, animalPrint(a, facingLeft));
    canvas.paint(carrierPicture(facingLeft), 0, 0);
}

struct RunningTarget {
    int picture;
    const Animal* animal;
    bool facingLeft;
};
const RunningTarget runningTargets[] = {{boarRight, &boar, false}, {boarLeft, &boar, true}, {deer, &roeDeer, false}};

}  // namespace

void addRunningGamePictures(std::vector<PictureDesign>& out) {
    for (const RunningTarget& t : runningTargets)
        out.push_back({t.picture, pictureArea, {}, [t](const Canvas& c) { drawRunningTarget(c, *t.animal, t.facingLeft); }});
}

void addRunningGameMasks(std::vector<ScoreMaskDesign>& out) {
    for (const RunningTarget& t : runningTargets) {
        auto print = std::make_shared<RgbaImage>(animalPrint(*t.animal, t.facingLeft));
        auto carrier = std::make_shared<RgbaImage>(carrierPicture(t.facingLeft));
        const Animal* a = t.animal;
        const bool left = t.facingLeft;
        out.push_back({firstMask + (t.picture - 1708), t.picture, [print, carrier, a, left](int x, int y) {
                           if (print->at(x, y).a < 128 || carrier->at(x, y).a >= 128) return uint8_t(0);
                           const double k = grid / pictureArea.width;
                           const double gx = (left ? pictureArea.width - (x + 0.5) : x + 0.5) * k, gy = (y + 0.5) * k;
                           const double d = std::sqrt((gx - a->rings.x) * (gx - a->rings.x) + (gy - a->rings.y) * (gy - a->rings.y));
                           for (int ring = 10; ring >= 1; --ring)
                               if (d <= ringRadius(*a, ring)) return uint8_t(ring);
                           return uint8_t(1);
                       }});
    }
}
