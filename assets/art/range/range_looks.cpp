/*
 * Turns a range's look into drawn material, legends and the button rail; the finish alone picks
 * the branch, and any finish but olive drab takes the steel one.
 */
#include "assets/art/range/range_looks.h"

#include "assets/draw/effects.h"

Pattern rangeSurface(const RangeLook& look, const Area& area, uint32_t seed) {
    return look.finish == PanelFinish::OliveDrab ? oliveDrab(area, look.face, seed) : brushedSteel(area, look.face, seed);
}

void rangeLegend(cairo_t* cr, const RangeLook& look, const std::string& text, double x, double baseline, Align align,
                 double size, uint32_t seed) {
    // The seed varies only the olive drab legend; the other branch ignores it.
    if (look.finish == PanelFinish::OliveDrab)
        panelLabel(cr, text, x, baseline, align, size, seed);
    else
        hintText(cr, text, x, baseline, align, size);
}

void buttonRail(const Canvas& canvas, const RangeLook& look, const Area& area, uint32_t seed) {
    cairo_t* cr = canvas.cr();
    const Pattern face = rangeSurface(look, area, seed);
    bevelledPlate(cr, area, 8, face.get(), 3);
    // Screws in the gaps between the button slots and at the ends.
    const double y = area.centreY();
    // The outer screws follow the area's ends, but 212 and 428 are fixed canvas positions, so
    // moving the button slots means changing them here.
    for (double x : {area.left + 8.0, 212.0, 428.0, area.right() - 8.0}) screwHead(cr, x, y, 4, x * 0.07 + seed);
}
