// The title background (280), the title menu panel (69) and its five buttons (70-84).
#include <cmath>

#include "assets/art/button_faces.h"
#include "assets/art/props.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/textures.h"
#include "menus/layouts/title_layout.h"

namespace {

// Base colours of the nameplate and of the menu panel.
constexpr Tone gunmetal{0.25, 0.27, 0.30};
constexpr Tone olive{0.31, 0.34, 0.17};

// Layers go on in order: shadow, plate, screws, engraved line, lettering. The plate's centre is 36
// + 284 = 320, the x on which both lines of text are centred.
void nameplate(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Area plate{36, 18, 568, 102};
    softShadow(canvas, [&](cairo_t* m) { roundedRectangle(m, plate.left, plate.top, plate.width, plate.height, 7); },
               12, 4, 7, 0.75);
    const Pattern steel = brushedSteel(plate, gunmetal, 280);
    bevelledPlate(cr, plate, 7, steel.get(), 3);
    // Four screws, 14 pixels in from the corners. The last argument is worked out from the
    // position so that they differ: 50 * 0.7 + 32 = 67 at the top left, 141 at the bottom left.
    for (double x : {plate.left + 14.0, plate.right() - 14.0})
        for (double y : {plate.top + 14.0, plate.bottom() - 14.0}) screwHead(cr, x, y, 5.5, x * 0.7 + y);
    // A fine engraved border line inside the plate.
    roundedRectangle(cr, plate.left + 26.5, plate.top + 8.5, plate.width - 53, plate.height - 17, 4);
    cairo_set_source_rgba(cr, 0.78, 0.63, 0.32, 0.55);
    // A 1-pixel line on a path at half-pixel coordinates (62.5, 26.5) fills whole pixels along its
    // straight sides instead of blurring over two.
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    setType(cr, Typeface::SerifBold, 50);
    brassText(canvas, "Varrow's Dravik", 320, 74, Align::Centre, 0.8);
    setType(cr, Typeface::SansBold, 11);
    const std::string motto = "P R E C I S I O N   T A R G E T   S H O O T I N G";
    printText(cr, motto, 320, 96, Align::Centre, {0.80, 0.80, 0.78}, 0.8);
}

// The order matters: the vignette darkens only the wood and its seams, the lamp light then falls
// on both, and the objects and the nameplate go on top at full strength.
void drawTitleBackground(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Area screen = areaOf(titleBackgroundBounds);
    const Pattern wood = walnut(screen, 2800);
    cairo_set_source(cr, wood.get());
    cairo_paint(cr);
    // Plank seams of the gun-rack wall.
    for (int y : {160, 320}) {
        // Each seam is a dark line two pixels high with a faint light line right under it, which
        // reads as a lit lower edge: rows 160 and 161 dark, 162 light.
        cairo_rectangle(cr, 0, y, 640, 2);
        cairo_set_source_rgba(cr, 0.02, 0.01, 0.0, 0.7);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, y + 2, 640, 1);
        cairo_set_source_rgba(cr, 1, 0.85, 0.6, 0.12);
        cairo_fill(cr);
    }
    vignette(cr, screen, 120, 460, 0.55);
    // A warm pool of lamp light on the bench where the target lies.
    cairo_pattern_t* lamp = cairo_pattern_create_radial(210, 250, 10, 210, 250, 300);
    // Both stops have the same colour and only the alpha falls, from 0.16 to 0. Beyond the outer
    // circle Cairo carries on the last stop, which is clear, so painting the whole surface leaves
    // the rest unchanged.
    cairo_pattern_add_color_stop_rgba(lamp, 0, 1.0, 0.80, 0.50, 0.16);
    cairo_pattern_add_color_stop_rgba(lamp, 1, 1.0, 0.80, 0.50, 0.0);
    cairo_set_source(cr, lamp);
    cairo_paint(cr);
    // The context holds its own reference to its source, so this releases only the one made here.
    cairo_pattern_destroy(lamp);
    paperTarget(canvas, 196, 262, 206, -0.06, 6, 2801);
    // Both tacks are placed from the target's own 196, 262, so the three calls have to move
    // together.
    thumbtack(canvas, 196 - 86, 262 - 112, 5);
    thumbtack(canvas, 196 + 80, 262 - 117, 5);
    benchStillLife(canvas, {20, 428}, 0.03, 4.7, {{318, 318, -0.42}, {324, 344, -0.18}, {316, 368, 0.08}});
    nameplate(canvas);
}

void drawTitleMenuPanel(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Area panel{404, 136, 216, 324};
    auto outline = [&](cairo_t* m) { roundedRectangle(m, panel.left, panel.top, panel.width, panel.height, 8); };
    softShadow(canvas, outline, 12, 5, 7, 0.8);
    const Pattern paint = oliveDrab(panel, olive, 690);
    bevelledPlate(cr, panel, 8, paint.get(), 3);
    // The step is (324 - 20) / 4 = 76, so the rivets sit at y 146, 222, 298, 374 and 450: five on
    // each side, the last as far from the bottom edge as the first is from the top.
    for (double x : {panel.left + 10.0, panel.right() - 10.0})
        for (double y = panel.top + 10.0; y < panel.bottom(); y += (panel.height - 20) / 4.0) rivet(cr, x, y, 3.2);
    setType(cr, Typeface::SansCondensedBold, 22);
    stencilText(cr, "MAIN MENU", panel.centreX(), panel.top + 34, Align::Centre, {0.92, 0.87, 0.62}, 691);
    cairo_rectangle(cr, panel.left + 22, panel.top + 40.5, panel.width - 44, 1);
    cairo_set_source_rgba(cr, 0.92, 0.87, 0.62, 0.45);
    cairo_fill(cr);
}

// Matched by position to titleMenuButtons, so the order must follow that layout, with a label for
// each button.
const ButtonLabel titleLabels[] = {
    {"Start", 0, ""}, {"New Player", 0, ""}, {"Options", 0, ""}, {"Credits", 0, ""}, {"Quit", 0, ""},
};

}  // namespace

// The panel and the buttons list the pictures that lie beneath them, and these are appended before
// them.
void addTitlePictures(std::vector<PictureDesign>& out) {
    out.push_back({titleBackgroundPicture, areaOf(titleBackgroundBounds), {}, drawTitleBackground});
    out.push_back({titleMenuPicture, areaOf(titleMenuBounds), {titleBackgroundPicture}, drawTitleMenuPanel});
    int i = 0;
    for (const TitleButtonLayout& button : titleMenuButtons) {
        const ButtonLabel label = titleLabels[i++];
        // Numbers and states are paired by index, so both arrays must keep the same order.
        const int numbers[3] = {button.normal, button.highlighted, button.pressed};
        const ButtonState states[3] = {ButtonState::Normal, ButtonState::Highlighted, ButtonState::Pressed};
        for (int s = 0; s < 3; ++s) {
            const Area area = areaOf(button.bounds);
            const ButtonState state = states[s];
            // All three faces take their seed from the normal picture's number, so what is derived
            // from it does not change when the button is pointed at or pressed.
            const uint32_t seed = uint32_t(button.normal);
            // The lambda captures by value because it is called after this loop's locals are gone.
            out.push_back({numbers[s], area, {titleBackgroundPicture, titleMenuPicture},
                           [=](const Canvas& c) { drawButtonFace(c, area, ButtonStyle::Steel, state, label, seed); }});
        }
    }
}
