// The Simulator's menu (1600 to 1605): a panel in the middle of the scene with the
// range's name and a window where the scene and its level are named between the
// previous and next scene buttons, a window at the top for the airplane's warning and
// the points still needed, and the rail of the shared buttons. The scene behind changes
// as the shooter steps through them, so every edge is crisp.
#include <algorithm>

#include "assets/art/range/range_looks.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "game/catalogue.h"
#include "game/layouts/panel_layout.h"
#include "game/layouts/range_menu_layout.h"

namespace {

// The message plate lies over the result band, centred on the texts, as tall as the band's
// boxes and wide enough to hide the band's nameplate, which stands left of the middle.
const Area messagePlate{spareBandPieceBounds.left, spareBandPieceBounds.top,
                        2 * (simulatorTextCentreX - spareBandPieceBounds.left),
                        spareBandPieceBounds.bottom - spareBandPieceBounds.top};
const Rect panelPieceBounds{std::min(messagePlate.left, simulatorPanelBounds.left), messagePlate.top,
                            std::max(messagePlate.right(), simulatorPanelBounds.right), simulatorPanelBounds.bottom};

void drawPanel(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Area panel = areaOf(simulatorPanelBounds);
    panelPlate(cr, panel, indoorLook.finish, 1600);
    headingPlate(canvas, {panel.left + 24, panel.top + 12, panel.width - 48, 40}, rangeName(Simulator), 24, 1601);
    recessedWindow(canvas, areaOf(simulatorSceneWindow), slate, 4);
    const Pattern face = rangeSurface(indoorLook, messagePlate, 1602);
    bevelledPlate(cr, messagePlate, 6, face.get(), 2);
    recessedWindow(canvas, areaOf(simulatorMessageWindow), slate, 3);
}

}  // namespace

void addSimulatorMenuPictures(std::vector<PictureDesign>& out) {
    const int panel = simulatorMenuBase + simulatorBackground;
    out.push_back({panel, areaOf(panelPieceBounds), {}, drawPanel});
    out.push_back({simulatorMenuBase + simulatorSecondBackground, areaOf(rangeMenuRailBounds), {}, [](const Canvas& c) {
                       buttonRail(c, indoorLook, areaOf(rangeMenuRailBounds), 1603);
                   }});
    const struct {
        int normal, pressed;
        Rect bounds;
        const char* arrow;
    } steppers[] = {{previousSceneButton, previousScenePressed, previousSceneBounds, "\u25C0"},
                    {nextSceneButton, nextScenePressed, nextSceneBounds, "\u25B6"}};
    for (const auto& s : steppers) {
        const Area area = areaOf(s.bounds);
        const ButtonLabel label{s.arrow, -1, "", 1.2};
        const uint32_t seed = uint32_t(simulatorMenuBase + s.normal);
        for (const auto& [number, state] : {std::pair{s.normal, ButtonState::Normal}, std::pair{s.pressed, ButtonState::Pressed}})
            out.push_back({simulatorMenuBase + number, area, {panel}, [=](const Canvas& c) {
                               drawButtonFace(c, area, indoorLook.buttons, state, label, seed);
                           }});
    }
}
