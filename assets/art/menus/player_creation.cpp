// Player creation: the registration form 131 with its labels, the three name fields
// 132-134 sunk into it, the height and weight readouts 135 and 136 with their steppers at
// rest, and the steppers pushed in, 137-140.
#include <cmath>

#include "assets/art/button_faces.h"
#include "assets/art/menus/menu_parts.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/textures.h"
#include "menus/layouts/player_creation_layout.h"
#include "menus/layouts/title_layout.h"

namespace {

// Both the panel and the groove in drawForm are measured from this box; the groove stops 24 short
// of each side, so here it runs from x 34 to 606.
const Area formPanel{10, 8, 620, 468};

// Matched by index with playerNameFields, so a change of order there must be made here too.
const char* const fieldLabels[] = {"FIRST NAME", "LAST NAME", "NICKNAME"};

// The window a stepper's figure shows in: the part of a readout left of its steppers.
Area readoutWindow(const Rect& display, const ButtonLayout& down) {
    // The window keeps a margin of 4 from the readout's left edge and from the minus button, and
    // takes its top and height from that button so that the two line up. With the readout's left
    // at 100 and the button's at 180, it starts at 104 and is 72 wide.
    return {display.left + 4, down.bounds.top, down.bounds.left - 4 - (display.left + 4), down.bounds.height()};
}

void drawForm(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    menuPanel(canvas, formPanel, PanelFinish::OliveDrab, 1310);
    headingPlate(canvas, {120, 30, 400, 60}, "New Shooter", 30, 1311);
    for (int i = 0; i < 3; ++i) {
        const NameFieldLayout& f = playerNameFields[i];
        // The three labels use seeds 1312 to 1314, which is why HEIGHT and WEIGHT go on from 1315.
        panelLabel(cr, fieldLabels[i], f.box.left - 12, f.box.top + 23, Align::Right, 17, 1312 + uint32_t(i));
    }
    const Rect& height = heightDisplayBounds;
    const Rect& weight = weightDisplayBounds;
    panelLabel(cr, "HEIGHT", height.left - 8, height.top + 27, Align::Right, 17, 1315);
    panelLabel(cr, "WEIGHT", weight.left - 8, weight.top + 27, Align::Right, 17, 1316);
    groove(cr, formPanel.left + 24, formPanel.right() - 24, 330);
    hintText(cr, "Type your first and last name, and a nickname if you like.", 320, 358, Align::Centre, 12);
    hintText(cr, "Tab or Return moves to the next field; a click picks any field.", 320, 378, Align::Centre, 12);
    hintText(cr, "Hold \u2212 or + to change your height and weight.", 320, 398, Align::Centre, 12);
}

void drawFieldBox(const Canvas& canvas, const Rect& box) { recessedWindow(canvas, areaOf(box), leather, 4); }

void drawReadout(const Canvas& canvas, const Rect& display, const ButtonLayout& down, const ButtonLayout& up) {
    cairo_t* cr = canvas.cr();
    const Area frame = areaOf(display);
    const Pattern steel = brushedSteel(frame, gunmetalSteel, uint32_t(display.left + 7));
    bevelledPlate(cr, frame, 5, steel.get(), 2);
    recessedWindow(canvas, readoutWindow(display, down), leather, 3);
    // The resting steppers belong to the readout's own picture; only the pushed-in ones are
    // pictures of their own, laid over it.
    drawStepperButton(canvas, areaOf(down.bounds), StepperSign::Minus, false);
    drawStepperButton(canvas, areaOf(up.bounds), StepperSign::Plus, false);
}

}  // namespace

void addPlayerCreationPictures(std::vector<PictureDesign>& out) {
    const std::vector<int> title{titleBackgroundPicture};
    const std::vector<int> form{titleBackgroundPicture, playerFormPicture};
    out.push_back({playerFormPicture, areaOf(playerFormBounds), title, drawForm});
    // Each closure keeps its own copy of the box, since it is called long after this loop has
    // ended.
    for (const NameFieldLayout& f : playerNameFields)
        out.push_back({f.boxPicture, areaOf(f.box), form, [box = f.box](const Canvas& c) { drawFieldBox(c, box); }});
    struct Readout {
        int picture;
        Rect bounds;
        ButtonLayout down, up;
    };
    // The list of readouts is a temporary that dies with the loop, so the closures below copy what
    // they need; capturing r or b by reference would leave them dangling.
    for (const Readout& r : {Readout{heightDisplayPicture, heightDisplayBounds, heightDownStepper, heightUpStepper},
                             Readout{weightDisplayPicture, weightDisplayBounds, weightDownStepper, weightUpStepper}}) {
        out.push_back({r.picture, areaOf(r.bounds), form,
                       [r](const Canvas& c) { drawReadout(c, r.bounds, r.down, r.up); }});
        // A pushed-in stepper covers part of its readout, so the readout joins the pictures
        // beneath and has to be made first.
        std::vector<int> beneath = form;
        beneath.push_back(r.picture);
        for (bool up : {false, true}) {
            const ButtonLayout& b = up ? r.up : r.down;
            out.push_back({b.pressed, areaOf(b.bounds), beneath,
                           [b, up](const Canvas& c) { drawStepperButton(c, areaOf(b.bounds), up ? StepperSign::Plus : StepperSign::Minus, true); }});
        }
    }
}
