// The custom-target screen (1522 to 1527), opened over the Indoor firing line: a gunmetal
// panel with eight dark cells for the thumbnails of the player's pictures, the motion
// and page buttons at rest printed on it (their pictures are pressed ones only), and a
// note on where the pictures come from between the two shared buttons.
#include "assets/art/range/range_looks.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "menus/layouts/custom_targets_layout.h"

namespace {

const ButtonLabel motionLabels[] = {{"Still", 0, ""}, {"Moving", 0, ""}, {"Erratic", 0, ""}};

// A thumbnail's ground, seen through a picture's clear parts: a flat middle grey, on
// which dark targets and light ones both stand out; the yellow frame round the chosen
// one falls on the tray's dark round it.
constexpr Tone cellGround{0.47, 0.47, 0.46};

void drawPanel(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Area panel = areaOf(customTargetPanelBounds);
    panelPlate(cr, panel, indoorLook.finish, 1522);
    headingPlate(canvas, areaOf(customTargetHeading), "Your Own Targets", 24, 1522);
    // The tray holding the cells, with room round each cell for the frame.
    const Rect& first = thumbnailCell[0];
    const Rect& last = thumbnailCell[thumbnailCells - 1];
    const int m = selectionMargin + 8;
    recessedWindow(canvas, {first.left - m, first.top - m, last.right - first.left + 2 * m, last.bottom - first.top + 2 * m},
                   slate, 5);
    for (const Rect& cell : thumbnailCell) {
        const Area a = areaOf(cell);
        cairo_rectangle(cr, a.left, a.top, a.width, a.height);
        cairo_set_source_rgb(cr, cellGround.r, cellGround.g, cellGround.b);
        cairo_fill(cr);
        // A hairline round the cell, inside the frame's place.
        cairo_rectangle(cr, a.left - 3.5, a.top - 3.5, a.width + 7, a.height + 7);
        cairo_set_source_rgba(cr, 0.55, 0.56, 0.58, 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    hintText(cr, "MOTION", motionButtonBounds[0].left - 12, motionButtonBounds[0].bottom - 13, Align::Right, 11);
    for (int i = 0; i < 3; ++i)
        drawButtonFace(canvas, areaOf(motionButtonBounds[i]), indoorLook.buttons, ButtonState::Normal, motionLabels[i],
                       uint32_t((firstMotionPicture + i)));
    drawStepperButton(canvas, areaOf(pageUpBounds), StepperSign::Up, false);
    drawStepperButton(canvas, areaOf(pageDownBounds), StepperSign::Down, false);
    hintText(cr, "GIF or BMP pictures of 256 colours,", 320, 444, Align::Centre, 11);
    hintText(cr, "from the Targets folder beside the game", 320, 459, Align::Centre, 11);
}

void addPressed(std::vector<PictureDesign>& out, int number, const Rect& bounds, const ButtonLabel& label) {
    const Area area = areaOf(bounds);
    out.push_back({number, area, {customTargetPanel}, [=](const Canvas& c) {
                       drawButtonFace(c, area, indoorLook.buttons, ButtonState::Pressed, label, uint32_t(number));
                   }});
}

void addPressedPage(std::vector<PictureDesign>& out, int number, const Rect& bounds, StepperSign sign) {
    const Area area = areaOf(bounds);
    out.push_back({number, area, {customTargetPanel}, [=](const Canvas& c) { drawStepperButton(c, area, sign, true); }});
}

}  // namespace

void addCustomTargetPictures(std::vector<PictureDesign>& out) {
    out.push_back({customTargetPanel, areaOf(customTargetPanelBounds), {}, drawPanel});
    for (int i = 0; i < 3; ++i) addPressed(out, firstMotionPicture + i, motionButtonBounds[i], motionLabels[i]);
    addPressedPage(out, pageUpPicture, pageUpBounds, StepperSign::Up);
    addPressedPage(out, pageDownPicture, pageDownBounds, StepperSign::Down);
}
