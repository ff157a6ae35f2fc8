// The quit confirmation: panel 141 with both buttons drawn at rest, and the lit and
// pressed faces 142-145 that appear over them only while pointed at.
#include "assets/art/button_faces.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/textures.h"
#include "menus/layouts/title_layout.h"

namespace {

// The hot keys are the labels' first letters, so the underline is cue enough.
const ButtonLabel noLabel{"No", 0, ""};
const ButtonLabel yesLabel{"Yes", 0, ""};

// Any hot key other than 'Y' falls through to the No label, so a third button would need its own
// case here.
const ButtonLabel& labelOf(const TitleButtonLayout& b) { return b.hotKey == 'Y' ? yesLabel : noLabel; }

void drawQuitPanel(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Area panel{92, 170, 306, 150};
    // The shadow's outline repeats the plate's bounds and its corner radius of 8; change one and
    // the other must follow, or the shadow stops matching the edge.
    softShadow(canvas, [&](cairo_t* m) { roundedRectangle(m, panel.left, panel.top, panel.width, panel.height, 8); },
               14, 6, 9, 0.85);
    const Pattern steel = brushedSteel(panel, {0.27, 0.29, 0.32}, 1410);
    bevelledPlate(cr, panel, 8, steel.get(), 3);
    // Insets of 12 put the screws at x 104 and 386, y 182 and 308; x + y gives each a different
    // last argument.
    for (double x : {panel.left + 12.0, panel.right() - 12.0})
        for (double y : {panel.top + 12.0, panel.bottom() - 12.0}) screwHead(cr, x, y, 4.5, x + y);
    setType(cr, Typeface::SerifBold, 24);
    brassText(canvas, "Leave the range?", panel.centreX(), panel.top + 42, Align::Centre, 0.7);
    setType(cr, Typeface::Sans, 12);
    printText(cr, "Varrow's Dravik will close.", panel.centreX(), panel.top + 68, Align::Centre, {0.85, 0.84, 0.80});
    // The seed is the highlighted picture's number, the same one the lit and pressed faces use
    // below, so all three states of a button must keep sharing it to match.
    for (const TitleButtonLayout& b : quitButtons)
        drawButtonFace(canvas, areaOf(b.bounds), ButtonStyle::Steel, ButtonState::Normal, labelOf(b), uint32_t(b.highlighted));
}

// Listed from the bottom up: background, menu, then each menu button's normal face.
std::vector<int> titleMenuAtRest() {
    std::vector<int> order{titleBackgroundPicture, titleMenuPicture};
    for (const TitleButtonLayout& b : titleMenuButtons) order.push_back(b.normal);
    return order;
}

}  // namespace

void addQuitConfirmationPictures(std::vector<PictureDesign>& out) {
    const std::vector<int> beneath = titleMenuAtRest();
    out.push_back({quitPanelPicture, areaOf(quitPanelBounds), beneath, drawQuitPanel});
    // The lit and pressed faces lie over the panel too, so its number goes last, on top of the
    // title menu.
    std::vector<int> overPanel = beneath;
    overPanel.push_back(quitPanelPicture);
    for (const TitleButtonLayout& b : quitButtons) {
        const Area area = areaOf(b.bounds);
        const ButtonLabel label = labelOf(b);
        const uint32_t seed = uint32_t(b.highlighted);
        // Captured by value, since the stored function runs after these loop locals are gone.
        out.push_back({b.highlighted, area, overPanel, [=](const Canvas& c) {
                           drawButtonFace(c, area, ButtonStyle::Steel, ButtonState::Highlighted, label, seed);
                       }});
        out.push_back({b.pressed, area, overPanel, [=](const Canvas& c) {
                           drawButtonFace(c, area, ButtonStyle::Steel, ButtonState::Pressed, label, seed);
                       }});
    }
}
