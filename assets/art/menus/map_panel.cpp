// The panel across the top of the map (1462): a dark nameplate for the player's name and
// nickname with a cup for the rank insignia at its end, and a felt rack for the weapon
// button; and the rack's frame lit while it is pressed (1463).
#include "assets/art/button_faces.h"
#include "assets/art/menus/menu_parts.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/textures.h"
#include "menus/layouts/map_layout.h"
#include "menus/layouts/rank_insignia_layout.h"

namespace {

const Area band{-8, -8, 656, 86};
constexpr Tone rackFelt{0.11, 0.20, 0.14};
constexpr double captionBaseline = 75;

void caption(cairo_t* cr, bool lit) {
    const Rect& rack = mapWeaponButtonBounds;
    setType(cr, Typeface::SansBold, 10);
    printText(cr, "G  CHANGE WEAPON", (rack.left + rack.right) / 2.0, captionBaseline, Align::Centre,
              lit ? Tone{1.0, 0.80, 0.35} : Tone{0.92, 0.87, 0.64}, 0.8);
}

void drawPanel(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    softShadow(canvas, [&](cairo_t* m) { cairo_rectangle(m, band.left, band.top, band.width, band.height); }, 10, 0, 5,
               0.8);
    const Pattern paint = oliveDrab(band, oliveEnamel, 1462);
    bevelledPlate(cr, band, 8, paint.get(), 3);
    // The name is centred on mapNameCentreX and clipped only on the right, so a long name
    // reaches far to the left: the nameplate runs off the screen's edge to take any name,
    // and ends in the cup of the rank insignia.
    const Rect& cup = mapRankInsigniaBounds;
    recessedWindow(canvas, {-10, 5, cup.right + 3 + 10, 66}, slate, 4);
    recessedWindow(canvas, {cup.left - 3, cup.top - 3, cup.width() + 6, cup.height() + 6}, {0.055, 0.06, 0.06}, 5);
    const Rect& rack = mapWeaponButtonBounds;
    const Area felt{rack.left - 2, rack.top - 2, rack.width() + 4, rack.height() + 4};
    recessedWindow(canvas, felt, rackFelt, 4);
    caption(cr, false);
}

// A lit brass frame round the rack and the caption lit, the rack itself left clear for
// the weapon's picture.
void drawHotSpot(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Rect& rack = mapWeaponButtonBounds;
    const Area outer{rack.left - 5, rack.top - 5, rack.width() + 10, rack.height() + 10};
    softGlow(canvas, [&](cairo_t* m) {
        cairo_set_fill_rule(m, CAIRO_FILL_RULE_EVEN_ODD);
        roundedRectangle(m, outer.left, outer.top, outer.width, outer.height, 5);
        cairo_rectangle(m, rack.left, rack.top, rack.width(), rack.height());
    }, 5, {1.0, 0.60, 0.15}, 0.8);
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRectangle(cr, outer.left, outer.top, outer.width, outer.height, 5);
    cairo_rectangle(cr, rack.left, rack.top, rack.width(), rack.height());
    const Pattern metal = brass(outer);
    cairo_set_source(cr, metal.get());
    cairo_fill(cr);
    cairo_restore(cr);
    caption(cr, true);
    // Nothing over the weapon's own picture.
    cairo_rectangle(cr, rack.left, rack.top, rack.width(), rack.height());
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

}  // namespace

void addMapPanelPictures(std::vector<PictureDesign>& out) {
    out.push_back({mapPanelPicture, areaOf(mapPanelBounds), {mapPicture}, drawPanel});
    out.push_back({mapWeaponHotSpotPicture, areaOf(mapWeaponHotSpotBounds), {mapPicture, mapPanelPicture}, drawHotSpot});
}
