// Three sample targets: a steel ram silhouette with its score zones (a GIF with a mask and
// its own sounds), the ace of spades (an 8-bit BMP), and three tin cans on a plank (a
// GIF). Everything round each target is clear.
#include "assets/art/range/sample_targets.h"

#include <cmath>

#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/noise.h"
#include "assets/draw/textures.h"
#include "assets/stable_math.h"

namespace {

// ---- The ram: a metallic silhouette on its stand ----

constexpr int ramWidth = 420, ramHeight = 300;

// A deep chest forward, the belly tucked up behind it, the rump rounded.
void ramBody(cairo_t* cr) {
    cairo_move_to(cr, 108, 170);
    cairo_curve_to(cr, 104, 134, 126, 116, 164, 116);
    cairo_curve_to(cr, 220, 116, 262, 104, 304, 112);
    cairo_curve_to(cr, 338, 120, 352, 158, 340, 190);
    cairo_curve_to(cr, 332, 210, 300, 214, 280, 206);
    cairo_curve_to(cr, 250, 198, 214, 198, 190, 204);
    cairo_curve_to(cr, 156, 212, 116, 204, 108, 170);
    cairo_close_path(cr);
}

void ramHead(cairo_t* cr) {
    cairo_move_to(cr, 296, 122);
    cairo_curve_to(cr, 310, 100, 330, 84, 350, 80);
    cairo_line_to(cr, 372, 84);
    cairo_curve_to(cr, 392, 90, 408, 104, 412, 118);
    cairo_curve_to(cr, 410, 128, 398, 130, 386, 126);
    cairo_curve_to(cr, 372, 122, 362, 122, 352, 130);
    cairo_curve_to(cr, 345, 145, 342, 158, 336, 170);
    cairo_close_path(cr);
}

// The heart and lungs behind the shoulder.
void ramVitals(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 286, 166);
    cairo_scale(cr, 1, 0.85);
    cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Legs, tail and the curled horn: hits there count, but for little.
void ramExtremities(cairo_t* cr) {
    // Hind legs bend back at the hock; fore legs stand straight under the chest.
    const double hind[][8] = {{120, 188, 156, 196, 150, 242, 144, 286}, {150, 194, 184, 200, 174, 244, 170, 286}};
    for (const auto& leg : hind) {
        cairo_move_to(cr, leg[0], leg[1]);
        cairo_line_to(cr, leg[2], leg[3]);
        cairo_line_to(cr, leg[4] + 4, leg[5]);
        cairo_line_to(cr, leg[6] + 5, leg[7]);
        cairo_line_to(cr, leg[6] - 5, leg[7]);
        cairo_line_to(cr, leg[4] - 8, leg[5]);
        cairo_close_path(cr);
    }
    const double fore[][2] = {{290, 306}, {316, 332}};
    for (const auto& leg : fore) {
        cairo_move_to(cr, leg[0] - 4, 196);
        cairo_line_to(cr, leg[1] + 2, 196);
        cairo_line_to(cr, leg[1] - 2, 286);
        cairo_line_to(cr, leg[0] + 2, 286);
        cairo_close_path(cr);
    }
    cairo_move_to(cr, 110, 148);
    cairo_line_to(cr, 94, 160);
    cairo_line_to(cr, 110, 172);
    cairo_close_path(cr);
    // The horn grows up from the poll and curls back and down round the ear.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 346, 98, 30, -1.0, -5.6);
    cairo_arc(cr, 346, 98, 15, -5.6, -1.0);
    cairo_close_path(cr);
}

void ramStand(cairo_t* cr) {
    cairo_rectangle(cr, 80, 284, 270, 12);
    cairo_rectangle(cr, 96, 296, 16, 4);
    cairo_rectangle(cr, 318, 296, 16, 4);
}

void drawRam(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Pattern dark = brushedSteel({0, 0, ramWidth, ramHeight}, {0.26, 0.27, 0.29}, 4101);
    ramStand(cr);
    cairo_set_source(cr, dark.get());
    cairo_fill(cr);
    // Flat black paint on plate steel, with the sheen of the lights above.
    for (auto part : {ramExtremities, ramBody, ramHead}) part(cr);
    cairo_pattern_t* paint = cairo_pattern_create_linear(0, 70, 0, 290);
    cairo_pattern_add_color_stop_rgb(paint, 0.0, 0.20, 0.20, 0.21);
    cairo_pattern_add_color_stop_rgb(paint, 0.4, 0.10, 0.10, 0.11);
    cairo_pattern_add_color_stop_rgb(paint, 1.0, 0.05, 0.05, 0.06);
    cairo_set_source(cr, paint);
    cairo_fill(cr);
    cairo_pattern_destroy(paint);
    // The lead splashes of earlier hits, bright on the black.
    Dice dice(4102);
    for (int i = 0; i < 6; ++i) {
        const double x = dice.range(170, 320), y = dice.range(130, 190), size = dice.range(2, 3.5);
        radialPolygon(cr, x, y, 10, dice.range(0, 1), [&](int k) { return k % 2 ? size : size * dice.range(1.3, 2.0); });
        cairo_set_source_rgba(cr, 0.55, 0.55, 0.57, 0.9);
        cairo_fill(cr);
    }
}

std::vector<uint8_t> ramZones() {
    // The regions filled without anti-aliasing, each over the last: a pixel takes the
    // zone of the last region whose outline holds its middle.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, ramWidth, ramHeight);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    const std::pair<void (*)(cairo_t*), int> zones[] = {{ramExtremities, 2}, {ramBody, 5}, {ramHead, 8}, {ramVitals, 10}};
    for (const auto& [region, zone] : zones) {
        region(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, 0, 0, 0, zone / 255.0);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::vector<uint8_t> out;
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < ramHeight; ++y)
        for (int x = 0; x < ramWidth; ++x) out.push_back(data[y * stride + x]);
    cairo_surface_destroy(s);
    return out;
}

// ---- The ace of spades, a trick shooter's card ----

constexpr int cardWidth = 250, cardHeight = 350;

void spade(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy - s * 0.5);
    cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.3, cx + s * 0.52, cy - s * 0.1, cx + s * 0.45, cy + s * 0.16);
    cairo_curve_to(cr, cx + s * 0.4, cy + s * 0.34, cx + s * 0.14, cy + s * 0.36, cx + s * 0.04, cy + s * 0.2);
    cairo_line_to(cr, cx + s * 0.14, cy + s * 0.5);
    cairo_line_to(cr, cx - s * 0.14, cy + s * 0.5);
    cairo_line_to(cr, cx - s * 0.04, cy + s * 0.2);
    cairo_curve_to(cr, cx - s * 0.14, cy + s * 0.36, cx - s * 0.4, cy + s * 0.34, cx - s * 0.45, cy + s * 0.16);
    cairo_curve_to(cr, cx - s * 0.52, cy - s * 0.1, cx - s * 0.1, cy - s * 0.3, cx, cy - s * 0.5);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.07, 0.06, 0.07);
    cairo_fill(cr);
}

void cardCorner(cairo_t* cr) {
    setType(cr, Typeface::SerifBold, 34);
    printText(cr, "A", 28, 46, Align::Centre, {0.07, 0.06, 0.07}, 0);
    spade(cr, 28, 66, 22);
}

void drawCard(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    roundedRectangle(cr, 0.5, 0.5, cardWidth - 1, cardHeight - 1, 16);
    cairo_set_source_rgb(cr, 0.97, 0.96, 0.92);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.44, 0.42);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    roundedRectangle(cr, 14.5, 14.5, cardWidth - 29, cardHeight - 29, 8);
    cairo_set_source_rgba(cr, 0.55, 0.12, 0.12, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    spade(cr, cardWidth / 2.0, cardHeight / 2.0, 150);
    cardCorner(cr);
    cairo_save(cr);
    cairo_translate(cr, cardWidth, cardHeight);
    cairo_rotate(cr, M_PI);
    cardCorner(cr);
    cairo_restore(cr);
}

// ---- Three tin cans on a plank ----

constexpr int cansWidth = 360, cansHeight = 240;

struct Can {
    double left, width, top;
    Tone label;
    bool labelled;
};

void tinCan(cairo_t* cr, const Can& c) {
    const double bottom = 198, right = c.left + c.width, rim = c.width * 0.14;
    auto shading = [&](Tone t) {
        cairo_pattern_t* p = cairo_pattern_create_linear(c.left, 0, right, 0);
        cairo_pattern_add_color_stop_rgb(p, 0.0, t.r * 0.5, t.g * 0.5, t.b * 0.5);
        cairo_pattern_add_color_stop_rgb(p, 0.25, std::min(1.0, t.r * 1.3), std::min(1.0, t.g * 1.3), std::min(1.0, t.b * 1.3));
        cairo_pattern_add_color_stop_rgb(p, 1.0, t.r * 0.35, t.g * 0.35, t.b * 0.35);
        return p;
    };
    const Tone tin{0.74, 0.75, 0.77};
    cairo_pattern_t* metal = shading(tin);
    cairo_rectangle(cr, c.left, c.top, c.width, bottom - c.top);
    cairo_set_source(cr, metal);
    cairo_fill(cr);
    if (c.labelled) {
        cairo_pattern_t* paper = shading(c.label);
        cairo_rectangle(cr, c.left, c.top + 14, c.width, bottom - c.top - 26);
        cairo_set_source(cr, paper);
        cairo_fill(cr);
        cairo_pattern_destroy(paper);
        cairo_rectangle(cr, c.left, (c.top + bottom) / 2 - 6, c.width, 12);
        cairo_set_source_rgba(cr, 0.96, 0.93, 0.84, 0.85);
        cairo_fill(cr);
    }
    // Beads rolled round the body, and the lid's rim seen from a little above.
    for (double y = c.top + 6; y < bottom - 4; y += 9) {
        cairo_rectangle(cr, c.left, y, c.width, 1);
        cairo_set_source_rgba(cr, 0, 0, 0, c.labelled && y > c.top + 14 && y < bottom - 12 ? 0 : 0.18);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, c.left + c.width / 2, c.top);
    cairo_scale(cr, c.width / 2, rim / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source(cr, metal);
    cairo_fill(cr);
    cairo_pattern_destroy(metal);
}

void drawCans(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Area plank{0, 196, cansWidth, 40};
    const Pattern wood = walnut(plank, 4301);
    cairo_rectangle(cr, plank.left, plank.top, plank.width, plank.height);
    cairo_set_source(cr, wood.get());
    cairo_fill(cr);
    cairo_rectangle(cr, plank.left, plank.top, plank.width, 2);
    cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.3);
    cairo_fill(cr);
    const Can cans[] = {{34, 90, 76, {0.72, 0.14, 0.12}, true},
                        {140, 80, 46, {0.18, 0.45, 0.22}, true},
                        {236, 96, 108, {0, 0, 0}, false}};
    for (const Can& c : cans) tinCan(cr, c);
}

}  // namespace

std::vector<SampleTargetDesign> sampleTargetDesigns() {
    return {
        {"Ram", true, ramWidth, ramHeight, drawRam, ramZones},
        {"Ace", false, cardWidth, cardHeight, drawCard, {}},
        {"Cans", true, cansWidth, cansHeight, drawCans, {}},
    };
}
