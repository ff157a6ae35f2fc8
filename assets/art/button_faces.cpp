/*
 * Paints the push buttons and stepper buttons with cairo, layer over layer: plate, sheen, lamp,
 * label and key cap. The state picks the material and lighting, and a pressed button also moves
 * its contents by one pixel. Text is measured in whichever font was set last on the shared cairo
 * context, so the order of setType and measureText calls matters.
 */
#include "assets/art/button_faces.h"

#include <algorithm>
#include <cmath>

#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/textures.h"

namespace {

constexpr Tone steelTone{0.66, 0.68, 0.71};
constexpr Tone oliveTone{0.33, 0.36, 0.18};
constexpr Tone brassTone{0.80, 0.62, 0.28};

// Adds 4 pixels of space on each side of the text. It leaves the 9-point bold type set on the
// context: keycapMark prints with it, and other callers must set their own type again.
double keycapWidth(cairo_t* cr, const std::string& key) {
    setType(cr, Typeface::SansBold, 9);
    return measureText(cr, key) + 8;
}

void keycapMark(cairo_t* cr, const std::string& key, double right, double centreY, bool onBrass) {
    const double w = keycapWidth(cr, key);
    // Rounded to whole pixels so that the outline, inset by 0.5 and 1 pixel wide, stays sharp.
    // With right 193, width 17.4 and centre 20, the cap has left 176, top 13 and width 17.
    const Area cap{int(std::lround(right - w)), int(std::lround(centreY - 7)), int(std::lround(w)), 14};
    cairo_save(cr);
    roundedRectangle(cr, cap.left + 0.5, cap.top + 0.5, cap.width - 1, cap.height - 1, 3);
    cairo_set_source_rgba(cr, 0, 0, 0, onBrass ? 0.22 : 0.30);
    // Keeps the path, so the stroke below outlines the same shape.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    printText(cr, key, cap.centreX(), cap.top + 10.5, Align::Centre, {0.93, 0.91, 0.84}, 0.6);
    cairo_restore(cr);
}

}  // namespace

// Lit in every state but Normal, and with a stronger glow when pressed. The glow goes down first
// so that the ring and the disc cover its middle; the ring reaches 1.2 pixels beyond the disc and
// remains visible as a dark rim.
void indicatorLamp(const Canvas& canvas, double x, double y, double r, ButtonState state) {
    cairo_t* cr = canvas.cr();
    const bool lit = state != ButtonState::Normal;
    if (lit)
        softGlow(canvas, [&](cairo_t* m) { cairo_arc(m, x, y, r * 1.6, 0, 2 * M_PI); }, r * 2.2,
                 {1.0, 0.55, 0.10}, state == ButtonState::Pressed ? 0.95 : 0.75);
    cairo_save(cr);
    cairo_arc(cr, x, y, r + 1.2, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.12, 0.11, 0.10);
    cairo_fill(cr);
    if (lit)
        domedDisc(cr, x, y, r, {{1.0, 0.97, 0.75}, {1.0, 0.70, 0.15}, {0.75, 0.30, 0.02}, 0.5, 0, 0});
    else
        domedDisc(cr, x, y, r, {{0.55, 0.35, 0.30}, {0.30, 0.10, 0.08}, {0.16, 0.05, 0.04}, 0.6, 0, 0});
    cairo_restore(cr);
}

// The style shows only in the Normal state; every other state is brass, whichever style is asked
// for. The seed goes to the textures, and seed + 1 to the stencilled lettering.
void drawButtonFace(const Canvas& canvas, const Area& area, ButtonStyle style, ButtonState state,
                    const ButtonLabel& label, uint32_t seed) {
    cairo_t* cr = canvas.cr();
    const double radius = 5;
    const bool pressed = state == ButtonState::Pressed;
    if (state == ButtonState::Normal) {
        const Pattern face = style == ButtonStyle::Steel ? brushedSteel(area, steelTone, seed)
                                                         : oliveDrab(area, oliveTone, seed);
        bevelledPlate(cr, area, radius, face.get(), 2.5);
    } else {
        const Pattern face = brushedSteel(area, pressed ? Tone{0.62, 0.47, 0.20} : brassTone, seed);
        if (pressed)
            sunkenPlate(cr, area, radius, face.get(), 3);
        else
            bevelledPlate(cr, area, radius, face.get(), 2.5);
        // The light across polished brass.
        cairo_save(cr);
        roundedRectangle(cr, area.left + 2, area.top + 2, area.width - 4, area.height - 4, radius - 1);
        // The clip holds the sheen inside the plate's edge; the restore below lifts it, or the
        // lamp and label would be clipped as well.
        cairo_clip(cr);
        cairo_pattern_t* sheen = cairo_pattern_create_linear(area.left, area.top, area.left, area.bottom());
        // Light fades out from the top to 45% of the height, then a dark tint grows towards the
        // bottom. Both are weaker on a pressed plate.
        cairo_pattern_add_color_stop_rgba(sheen, 0.0, 1, 0.98, 0.85, pressed ? 0.05 : 0.35);
        cairo_pattern_add_color_stop_rgba(sheen, 0.45, 1, 0.95, 0.80, 0.0);
        cairo_pattern_add_color_stop_rgba(sheen, 1.0, 0.2, 0.1, 0.0, pressed ? 0.10 : 0.25);
        cairo_set_source(cr, sheen);
        cairo_paint(cr);
        // The context holds its own reference to the pattern, so this gives up only ours.
        cairo_pattern_destroy(sheen);
        cairo_restore(cr);
    }

    const double shift = pressed ? 1 : 0;
    const double midY = area.centreY() + shift;
    indicatorLamp(canvas, area.left + 15 + shift, midY, 4.5, state);

    // The label is centred between the lamp and the key cap (or the right edge).
    const double labelLeft = area.left + 26, labelRight = area.right() - 8 - (label.keycap.empty() ? 0 : keycapWidth(cr, label.keycap) + 2);
    // For a button from 0 to 200 without a key cap the label has 26 to 192 and is centred at 109.
    // A cap 17 wide moves the right limit to 173 and the centre to 99.5.
    const double textX = (labelLeft + labelRight) / 2 + shift;
    const bool stencilled = style == ButtonStyle::OliveDrab && state == ButtonState::Normal;
    // The label shrinks to fit a small button; every state of a button keeps one size.
    double fontSize = std::min(18.0, area.height * 0.42) * label.scale;
    // Needed even for stencilled labels, since measuring the key cap may have left its small type
    // set. A height of 30 gives size 12.6 at scale 1; from about 43 upwards the limit of 18
    // applies.
    setType(cr, Typeface::SansBold, fontSize);
    // Measured in the bold face for both styles, which is what keeps the size equal between a
    // stencilled Normal face and the engraved brass ones.
    const double wanted = measureText(cr, label.text), room = labelRight - labelLeft;
    // A text 200 wide in a room of 147 is scaled by 0.735.
    if (wanted > room) fontSize *= room / wanted;
    // Places the baseline below the middle by 0.36 of the size, 6.48 pixels at size 18, so that
    // the capitals look centred.
    const double baseline = midY + fontSize * 0.36;
    cairo_save(cr);
    if (stencilled) {
        setType(cr, Typeface::SansCondensedBold, fontSize);
        stencilText(cr, label.text, textX, baseline, Align::Centre, {0.90, 0.86, 0.66}, seed + 1);
    } else {
        setType(cr, Typeface::SansBold, fontSize);
        engraveText(cr, label.text, textX, baseline, Align::Centre, 0.9);
    }
    // A negative index means no underline. Otherwise it counts bytes in the text and must not
    // exceed its length, or substr throws.
    if (label.underline >= 0) {
        // Uses the type set for drawing just above, so the line fits the letters as drawn. A text
        // 80 wide centred at 109 starts at 69; with 10 pixels of text before the marked letter,
        // the line starts at 79.
        const double start = textX - measureText(cr, label.text) / 2 +
                             measureText(cr, label.text.substr(0, size_t(label.underline)));
        const double w = measureText(cr, label.text.substr(size_t(label.underline), 1));
        if (stencilled) {
            cairo_rectangle(cr, start, baseline + 2.5, w, 1.6);
            cairo_set_source_rgba(cr, 0.90, 0.86, 0.66, 0.9);
            cairo_fill(cr);
        } else {
            // Cut like the letters: a dark groove with a lit lower lip.
            cairo_rectangle(cr, start, baseline + 4.1, w, 0.9);
            cairo_set_source_rgba(cr, 1, 0.98, 0.92, 0.4);
            cairo_fill(cr);
            // The groove covers 2.5 to 4.1 pixels below the baseline and meets the lip, which runs
            // from 4.1 to 5.0.
            cairo_rectangle(cr, start, baseline + 2.5, w, 1.6);
            cairo_set_source_rgba(cr, 0.06, 0.05, 0.04, 0.85);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    // Drawn after the restore, with its right edge 7 pixels inside the button; this leaves a
    // 3-pixel gap to the label's room.
    if (!label.keycap.empty())
        keycapMark(cr, label.keycap, area.right() - 7 + shift, midY, state != ButtonState::Normal);
}

// Draws a small plate with a plus, minus or arrow cut into it. The left edge serves as texture
// seed, so a button gets the same seed each time it is drawn in the same place.
void drawStepperButton(const Canvas& canvas, const Area& a, StepperSign sign, bool held) {
    cairo_t* cr = canvas.cr();
    const Pattern face = brushedSteel(a, held ? Tone{0.62, 0.47, 0.20} : Tone{0.66, 0.68, 0.71}, uint32_t(a.left));
    if (held)
        sunkenPlate(cr, a, 4, face.get(), 2.5);
    else
        bevelledPlate(cr, a, 4, face.get(), 2.5);
    const double shift = held ? 1 : 0;
    const double cx = a.centreX() + shift, cy = a.centreY() + shift, arm = 6.5, half = 1.6;
    // Engraved: a lit lower lip, then the dark cut.
    auto cut = [&](double dx, double dy, double r, double g, double b, double alpha) {
        switch (sign) {
            // Adds the upright bar, then falls through for the level bar: a plus is a minus with
            // one more rectangle in the same path.
            case StepperSign::Plus: cairo_rectangle(cr, cx - half + dx, cy - arm + dy, 2 * half, 2 * arm); [[fallthrough]];
            case StepperSign::Minus: cairo_rectangle(cr, cx - arm + dx, cy - half + dy, 2 * arm, 2 * half); break;
            case StepperSign::Up:
            case StepperSign::Down: {
                // With arm 6.5 the size is 8.45: an Up arrow has its tip 6.34 above the centre and
                // its base 5.07 below it, reaching 8.45 to each side. Down mirrors this.
                const double tip = sign == StepperSign::Up ? -1 : 1, size = arm * 1.3;
                cairo_move_to(cr, cx + dx, cy + dy + tip * size * 0.75);
                cairo_line_to(cr, cx + dx + size, cy + dy - tip * size * 0.6);
                cairo_line_to(cr, cx + dx - size, cy + dy - tip * size * 0.6);
                cairo_close_path(cr);
                break;
            }
        }
        // The bars of the plus overlap in the middle; the winding rule fills that square, where
        // the even-odd rule would leave a hole.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_set_source_rgba(cr, r, g, b, alpha);
        cairo_fill(cr);
    };
    // The light copy goes first, 0.9 pixels right and down, so the dark cut leaves only a thin lit
    // edge of it showing.
    cut(0.9, 0.9, 1, 0.98, 0.9, 0.45);
    cut(0, 0, 0.06, 0.05, 0.04, 0.9);
}
