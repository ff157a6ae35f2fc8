// The two panel sets of the firing line (1642 to 1656 outdoors, 1657 to 1671 indoors):
// the result band across the top with the boxes of the last score, the round's time and
// the best score, and the lower band with the distance box and the buttons between
// rounds. Each box frames the pen of its text with a sunk window.
#include "assets/art/range/range_looks.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "game/layouts/panel_layout.h"

namespace {

// The band's centre: a nameplate with the product's name in brass.
void bandNameplate(const Canvas& canvas, uint32_t seed) {
    const Area plate = areaOf(spareBandPieceBounds);
    headingPlate(canvas, {plate.left + 8, plate.top + 10, plate.width - 16, plate.height - 20}, "Varrow's Dravik", 16,
                 seed);
}

// A band across a screen edge: only the edge towards the screen shows its bevel.
void band(const Canvas& canvas, const RangeLook& look, const Rect& box, bool atTop, uint32_t seed) {
    cairo_t* cr = canvas.cr();
    const Area a = areaOf(box);
    const Area beyond = atTop ? Area{a.left - 12, a.top - 12, a.width + 24, a.height + 12}
                              : Area{a.left - 12, a.top, a.width + 24, a.height + 12};
    const Pattern face = rangeSurface(look, beyond, seed);
    bevelledPlate(cr, beyond, 8, face.get(), 3);
    const double y = atTop ? a.bottom() - 8.0 : a.top + 8.0;
    for (double x = 12; x < a.right(); x += 96) rivet(cr, x, y, 3);
}

void drawResultBand(const Canvas& canvas, const RangeLook& look, uint32_t seed) {
    band(canvas, look, resultBandBounds, true, seed);
    bandNameplate(canvas, seed + 1);
}

// A small plate on the band with its legend over a window for the game's text.
void scoreBox(const Canvas& canvas, const RangeLook& look, const Rect& box, const Rect& window, const std::string& legend,
              uint32_t seed) {
    cairo_t* cr = canvas.cr();
    const Area a = areaOf(box);
    softShadow(canvas, [&](cairo_t* m) { roundedRectangle(m, a.left, a.top, a.width, a.height, 5); }, 5, 2, 3, 0.6);
    const Pattern face = rangeSurface(look, a, seed);
    bevelledPlate(cr, a, 5, face.get(), 2);
    rangeLegend(cr, look, legend, a.centreX(), window.top - 9, Align::Centre, 12, seed);
    recessedWindow(canvas, areaOf(window), slate, 3);
}

void drawLowerBand(const Canvas& canvas, const RangeLook& look, uint32_t seed) {
    band(canvas, look, lowerBandBounds, false, seed);
}

void drawDistanceBox(const Canvas& canvas, const RangeLook& look, uint32_t seed) {
    cairo_t* cr = canvas.cr();
    const Area a = areaOf(distanceBoxBounds);
    softShadow(canvas, [&](cairo_t* m) { roundedRectangle(m, a.left, a.top, a.width, a.height, 5); }, 5, 2, 3, 0.6);
    const Pattern face = rangeSurface(look, a, seed);
    bevelledPlate(cr, a, 5, face.get(), 2);
    rangeLegend(cr, look, "DISTANCE", (distanceWindow.left + distanceWindow.right) / 2.0, distanceWindow.top - 5,
                Align::Centre, 10, seed);
    for (const auto& [stepper, legend] : {std::pair{nearerStepperBounds, "NEAR"}, std::pair{fartherStepperBounds, "FAR"}})
        rangeLegend(cr, look, legend, (stepper.left + stepper.right) / 2.0, stepper.top - 4, Align::Centre, 9, seed + 1);
    recessedWindow(canvas, areaOf(distanceWindow), slate, 3);
    // The steppers at rest; held, their pressed pictures show over them.
    drawStepperButton(canvas, areaOf(nearerStepperBounds), StepperSign::Minus, false);
    drawStepperButton(canvas, areaOf(fartherStepperBounds), StepperSign::Plus, false);
}

struct PanelButton {
    int normal, pressed;
    ButtonLabel label;
};

void addSet(std::vector<PictureDesign>& out, const PanelSetLayout& set, const RangeLook& look) {
    const int first = set.first;
    auto box = [&](int n) { return areaOf(set.boxes[n]); };
    auto seed = [first](int n) { return uint32_t(first + n); };
    out.push_back({first + ResultPanel, box(ResultPanel), {}, [=](const Canvas& c) { drawResultBand(c, look, seed(0)); }});
    out.push_back({first + 2, box(2), {}, [=](const Canvas& c) { bandNameplate(c, seed(0) + 1); }});
    const std::pair<int, std::pair<Rect, const char*>> boxes[] = {
        {PreviousScoreBox, {previousScoreWindow, "LAST SCORE"}},
        {TimeBox, {roundTimeWindow, "TIME"}},
        {BestScoreBox, {bestScoreWindow, "BEST"}},
    };
    for (const auto& [n, window] : boxes)
        out.push_back({first + n, box(n), {first + ResultPanel}, [=, w = window](const Canvas& c) {
                           scoreBox(c, look, set.boxes[n], w.first, w.second, seed(n));
                       }});
    out.push_back({first + LowerPanel, box(LowerPanel), {}, [=](const Canvas& c) { drawLowerBand(c, look, seed(5)); }});
    out.push_back({first + DistanceBox, box(DistanceBox), {first + LowerPanel},
                   [=](const Canvas& c) { drawDistanceBox(c, look, seed(6)); }});
    const PanelButton buttons[] = {
        {StartButton, StartPressed, {"Start", -1, "Enter"}},
        {QuitButton, QuitPressed, {"Quit", 0, ""}},
        {ChooseTargetButton, ChooseTargetPressed, {"Target", -1, ""}},
    };
    for (const PanelButton& b : buttons) {
        const Area area = box(b.normal);
        out.push_back({first + b.normal, area, {first + LowerPanel}, [=](const Canvas& c) {
                           drawButtonFace(c, area, look.buttons, ButtonState::Normal, b.label, seed(b.normal));
                       }});
        out.push_back({first + b.pressed, area, {first + LowerPanel}, [=](const Canvas& c) {
                           drawButtonFace(c, area, look.buttons, ButtonState::Pressed, b.label, seed(b.normal));
                       }});
    }
    for (const auto& [n, sign] : {std::pair{FartherPressed, StepperSign::Plus}, std::pair{NearerPressed, StepperSign::Minus}}) {
        const Area area = box(n);
        out.push_back({first + n, area, {first + LowerPanel, first + DistanceBox},
                       [=](const Canvas& c) { drawStepperButton(c, area, sign, true); }});
    }
}

}  // namespace

void addResultPanelPictures(std::vector<PictureDesign>& out) {
    addSet(out, panelSets[0], outdoorLook);
    addSet(out, panelSets[1], indoorLook);
}
