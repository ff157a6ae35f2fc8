// The shared buttons 10-27: a normal face (also shown while pointed at) and a pressed
// face each, at the fixed places every screen that uses them shares.
#include <iterator>
#include <stdexcept>

#include "assets/art/button_faces.h"
#include "assets/art/stage_pictures.h"
#include "widgets/shared_button_layout.h"

namespace {

struct SharedButtonLook {
    int normal;
    ButtonStyle style;
    ButtonLabel label;
};

// Labels fit every screen a button serves: 18 is also "cancel" on player creation and
// "back" on the player list, 12 also uses the picture chosen on the custom-target screen.
const SharedButtonLook looks[] = {
    {10, ButtonStyle::OliveDrab, {"Shoot", -1, "Enter"}},
    {12, ButtonStyle::Steel, {"Shoot", -1, "Enter"}},
    {14, ButtonStyle::OliveDrab, {"High Scores", 0, ""}},
    {16, ButtonStyle::Steel, {"High Scores", 0, ""}},
    {18, ButtonStyle::OliveDrab, {"Back", -1, "Esc"}},
    {20, ButtonStyle::Steel, {"Back", -1, "Esc"}},
    {22, ButtonStyle::Steel, {"OK", -1, ""}},
    {24, ButtonStyle::Steel, {"Done", -1, ""}},
    {26, ButtonStyle::Steel, {"Delete", 0, ""}},
};

static_assert(std::size(looks) == std::size(sharedButtons), "one look for every shared button");

// These buttons sit on art made elsewhere, so they cover their whole box: the plate is
// set into a dark recess that fills its rounded corners.
void drawSharedButton(const Canvas& c, const Area& area, const SharedButtonLook& look, ButtonState state,
                      uint32_t seed) {
    cairo_rectangle(c.cr(), area.left, area.top, area.width, area.height);
    cairo_set_source_rgb(c.cr(), 0.07, 0.06, 0.05);
    cairo_fill(c.cr());
    drawButtonFace(c, area, look.style, state, look.label, seed);
}

}  // namespace

void addSharedButtonPictures(std::vector<PictureDesign>& out) {
    for (size_t i = 0; i < std::size(sharedButtons); ++i) {
        const SharedButtonLayout& button = sharedButtons[i];
        const SharedButtonLook look = looks[i];
        if (look.normal != button.normal) throw std::logic_error("shared button looks out of order");
        const Area area = areaOf(button.bounds);
        const uint32_t seed = uint32_t(button.normal);
        out.push_back({button.normal, area, {}, [=](const Canvas& c) {
                           drawSharedButton(c, area, look, ButtonState::Normal, seed);
                       }});
        out.push_back({button.pressed, area, {}, [=](const Canvas& c) {
                           drawSharedButton(c, area, look, ButtonState::Pressed, seed);
                       }});
    }
}
