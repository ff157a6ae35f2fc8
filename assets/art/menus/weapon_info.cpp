// The weapon information screen: the gun-room wall 1536 with the data card, the felt
// trays for the weapon's two pictures and the labels of the data lines; the display
// case 1541 the movie turns in, with the figure's plate; the four buttons 1537-1540 and
// 1542-1545; and the loading notice 277.
#include <cmath>
#include <iterator>

#include "assets/art/button_faces.h"
#include "assets/art/menus/menu_parts.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/textures.h"
#include "menus/layouts/weapon_info_layout.h"

namespace {

const Area screen{0, 0, 640, 480};
// It runs off the screen's left edge, so that the longest names, wider than the card's
// own column, still sit on it.
const Area dataCard{-10, 4, 356, 350};
constexpr Tone felt{0.11, 0.20, 0.14};
constexpr Tone bluedSteel{0.12, 0.13, 0.15};
constexpr Tone labelInk{0.74, 0.66, 0.46};

// The labels of the data lines, in the order of weaponDataRows.
const char* const dataLabels[] = {"Caliber",       "Action",       "Fire mode",   "Rate of fire", "Cyclic rate",
                                  "Muzzle velocity", "Muzzle energy", "Magazine",  "Weight empty", "Weight loaded",
                                  "Length",        "Barrel length", "Availability", "Users"};
static_assert(std::size(dataLabels) == std::size(weaponDataRows), "a label for every data line");

// Font 8 sets its capitals' baseline this far below the line's top.
constexpr int smallFontBaseline = 9;

// Felt lining a compartment, in the shade of the walls round it.
void feltLining(const Canvas& canvas, const Rect& inner, uint32_t seed) {
    cairo_t* cr = canvas.cr();
    const Pattern cloth = oliveDrab(areaOf(inner), felt, seed);
    cairo_rectangle(cr, inner.left, inner.top, inner.width(), inner.height());
    cairo_set_source(cr, cloth.get());
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, inner.left, inner.top, inner.width(), inner.height());
    cairo_clip(cr);
    softShadow(canvas, [&](cairo_t* m) {
        cairo_set_fill_rule(m, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(m, inner.left - 30, inner.top - 30, inner.width() + 60, inner.height() + 60);
        cairo_rectangle(m, inner.left, inner.top, inner.width(), inner.height());
    }, 6, 2, 3, 0.8);
    cairo_restore(cr);
}

// The card of figures: blued steel, dark and calm under the game's light letters, with
// the labels of the data lines and rules between their groups.
void drawDataCard(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    softShadow(canvas, [&](cairo_t* m) { roundedRectangle(m, dataCard.left, dataCard.top, dataCard.width, dataCard.height, 8); },
               12, 4, 7, 0.8);
    const Pattern steel = brushedSteel(dataCard, bluedSteel, 1537);
    bevelledPlate(cr, dataCard, 8, steel.get(), 3);
    for (double x : {11.0, dataCard.right() - 11.0})
        for (double y : {dataCard.top + 11.0, dataCard.bottom() - 11.0}) screwHead(cr, x, y, 3.5, x + y);
    groove(cr, 18, dataCard.right() - 20, 80);
    setType(cr, Typeface::Sans, 11);
    for (size_t i = 0; i < std::size(dataLabels); ++i)
        printText(cr, dataLabels[i], weaponDataX - 8, weaponDataRows[i] + smallFontBaseline, Align::Right, labelInk, 0.8);
    // Rules between the groups: performance, size, service.
    for (int after : {9, 11}) {
        const double y = std::round((weaponDataRows[after] + 13 + weaponDataRows[after + 1]) / 2.0);
        cairo_rectangle(cr, 14, y, dataCard.right() - 30, 1);
        cairo_set_source_rgba(cr, labelInk.r, labelInk.g, labelInk.b, 0.35);
        cairo_fill(cr);
    }
}

void drawBackground(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    backdrop(canvas, walnut(screen, 1536), 140, 470, 0.5);
    drawDataCard(canvas);
    // The tray the weapon's side view lies in.
    const Rect& tray = weaponProfileBounds;
    const Area frame{tray.left - 6, tray.top - 4, tray.width() + 12, tray.height() + 9};
    softShadow(canvas, [&](cairo_t* m) { roundedRectangle(m, frame.left, frame.top, frame.width, frame.height, 5); }, 8, 3,
               5, 0.7);
    const Pattern rim = walnut(frame, 1538);
    bevelledPlate(cr, frame, 5, rim.get(), 2.5);
    feltLining(canvas, tray, 1539);
}

// The display case: a dark, softly lit compartment behind glass for the movie, a brass
// rail carrying the weapon's figure, and a felt-lined compartment for the close view.
void drawShowcase(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Rect& movie = weaponMovieBounds;
    const Rect& detail = weaponDetailBounds;
    const Area cabinet{movie.left - 8, movie.top - 9, 640 - movie.left + 16, detail.bottom + 6 - (movie.top - 9)};
    softShadow(canvas, [&](cairo_t* m) { roundedRectangle(m, cabinet.left, cabinet.top, cabinet.width, cabinet.height, 6); },
               12, 4, 7, 0.8);
    const Pattern wood = walnut(cabinet, 1541);
    bevelledPlate(cr, cabinet, 6, wood.get(), 3);
    cairo_pattern_t* backdrop = cairo_pattern_create_radial(movie.left + movie.width() * 0.45, movie.top + movie.height() * 0.35, 10,
                                                             movie.left + movie.width() * 0.5, movie.top + movie.height() * 0.5,
                                                             movie.width() * 0.75);
    cairo_pattern_add_color_stop_rgb(backdrop, 0, 0.25, 0.26, 0.28);
    cairo_pattern_add_color_stop_rgb(backdrop, 1, 0.06, 0.065, 0.075);
    cairo_rectangle(cr, movie.left, movie.top, movie.width(), movie.height());
    cairo_set_source(cr, backdrop);
    cairo_fill(cr);
    cairo_pattern_destroy(backdrop);
    // A reflection on the glass.
    cairo_save(cr);
    cairo_rectangle(cr, movie.left, movie.top, movie.width(), movie.height());
    cairo_clip(cr);
    cairo_move_to(cr, movie.left + 20, movie.top);
    cairo_line_to(cr, movie.left + 70, movie.top);
    cairo_line_to(cr, movie.left, movie.top + 90);
    cairo_line_to(cr, movie.left, movie.top + 30);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
    cairo_fill(cr);
    cairo_restore(cr);
    feltLining(canvas, detail, 1542);
    // The rail between the compartments: brass, with a dark window for the figure and
    // what the figure measures.
    const Area rail{movie.left - 2, movie.bottom, 640 - movie.left + 2, detail.top - movie.bottom};
    const Pattern metal = brass(rail);
    bevelledPlate(cr, rail, 2, metal.get(), 1.5);
    const Area window{weaponInfoFigureX - 4, weaponInfoFigureY - 1, 88, rail.height - 3};
    recessedWindow(canvas, window, slate, 2);
    setType(cr, Typeface::SansBold, 10);
    engraveText(cr, "SPREAD, DEGREES", window.right() + 10, window.top + 11, Align::Left, 1.0);
    // The maker's plate on the cabinet's lower door.
    const Area plaque{movie.left + 6, detail.top + 30, detail.left - movie.left - 20, 40};
    const Pattern plate = brass(plaque);
    bevelledPlate(cr, plaque, 3, plate.get(), 2);
    for (double x : {plaque.left + 7.0, plaque.right() - 7.0}) screwHead(cr, x, plaque.centreY(), 2.5, x);
    setType(cr, Typeface::SerifBold, 11);
    engraveText(cr, "VARROW'S", plaque.centreX(), plaque.top + 17, Align::Centre, 1.0);
    setType(cr, Typeface::SansBold, 9);
    engraveText(cr, "GUN ROOM", plaque.centreX(), plaque.top + 31, Align::Centre, 1.0);
}

struct WeaponInfoButton {
    ButtonLayout layout;
    ButtonLabel label;
};

const WeaponInfoButton buttons[] = {
    {previousWeaponButton, {"\u25C0", -1, "", 1.5}},
    {nextWeaponButton, {"\u25B6", -1, "", 1.5}},
    {weaponInfoBackButton, {"Back", -1, ""}},
    {chooseWeaponButton, {"Choose", -1, ""}},
};

void drawLoadingNotice(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Area a = areaOf(loadingNoticeBounds);
    cairo_rectangle(cr, a.left, a.top, a.width, a.height);
    cairo_set_source_rgb(cr, 0.05, 0.045, 0.04);
    cairo_fill(cr);
    const Pattern steel = brushedSteel(a, gunmetalSteel, 277);
    bevelledPlate(cr, a, 6, steel.get(), 3);
    for (double x : {a.left + 12.0, a.right() - 12.0})
        for (double y : {a.top + 12.0, a.bottom() - 12.0}) screwHead(cr, x, y, 4, x * 0.3 + y);
    setType(cr, Typeface::SerifBold, 30);
    brassText(canvas, "Loading", a.centreX(), a.top + 46, Align::Centre, 0.6);
    hintText(cr, "One moment, please", a.centreX(), a.top + 70, Align::Centre, 12);
}

}  // namespace

void addWeaponInfoPictures(std::vector<PictureDesign>& out) {
    out.push_back({weaponInfoBackground, areaOf(weaponInfoBackgroundBounds), {}, drawBackground});
    out.push_back({weaponInfoBackgroundOverlay, areaOf(weaponInfoOverlayBounds), {weaponInfoBackground}, drawShowcase});
    const std::vector<int> beneath{weaponInfoBackground, weaponInfoBackgroundOverlay};
    for (const WeaponInfoButton& b : buttons) {
        const Area area = areaOf(b.layout.bounds);
        const ButtonLabel label = b.label;
        const uint32_t seed = uint32_t(b.layout.normal);
        out.push_back({b.layout.normal, area, beneath, [=](const Canvas& c) {
                           drawButtonFace(c, area, ButtonStyle::Steel, ButtonState::Normal, label, seed);
                       }});
        out.push_back({b.layout.pressed, area, beneath, [=](const Canvas& c) {
                           drawButtonFace(c, area, ButtonStyle::Steel, ButtonState::Pressed, label, seed);
                       }});
    }
    out.push_back({loadingNotice, areaOf(loadingNoticeBounds), {}, drawLoadingNotice});
}
