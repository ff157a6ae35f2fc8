// The options screen: the control panel 126, the slider slots 127, the bindings window
// 128, the fader knob 125, the bezel 124 that frames the slots over the knobs, and the
// two faces of the drop-off switch, 129 (on) and 130 (off).
#include <cmath>

#include "assets/art/button_faces.h"
#include "assets/art/menus/menu_parts.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/textures.h"
#include "menus/layouts/options_layout.h"
#include "menus/layouts/title_layout.h"

namespace {

const Area controlPanel{10, 8, 620, 468};
const char* const bindingNames[bindingCount] = {"Trigger", "Scope", "Reload", "Fire rate", "Hold breath"};

// Legends are painted on the dark steel in cream, as on an instrument panel.
void legend(cairo_t* cr, const std::string& text, double x, double baseline, Align align, double size, bool bold) {
    setType(cr, bold ? Typeface::SansBold : Typeface::Sans, size);
    printText(cr, text, x, baseline, align, {0.90, 0.87, 0.76}, 0.85);
}

void drawPanel(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    menuPanel(canvas, controlPanel, PanelFinish::Gunmetal, 1260);
    headingPlate(canvas, {200, 24, 240, 58}, "Options", 30, 1261);
    legend(cr, "SOUND", soundSliderArea.left - 18, soundSliderArea.top + 27, Align::Right, 17, true);
    legend(cr, "MUSIC", musicSliderArea.left - 18, musicSliderArea.top + 27, Align::Right, 17, true);
    groove(cr, controlPanel.left + 24, controlPanel.right() - 24, 256);
    legend(cr, "CONTROLS", bindingListArea.left, 283, Align::Left, 15, true);
    for (int i = 0; i < bindingCount; ++i)
        legend(cr, bindingNames[i], bindingListArea.left - 12, bindingNameAt.y + bindingLinePitch * i + 11,
               Align::Right, 13, true);
    const char* const hints[] = {"Click a control,", "then press the key", "or mouse button", "that works it."};
    for (int i = 0; i < 4; ++i) legend(cr, hints[i], 36, bindingNameAt.y + 20 + 19 * i, Align::Left, 12, false);
}

// A slot for each fader: dark, with a rail along its middle, the same all along so that
// the knob suits every place on it.
void drawSliderTracks(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    for (const Rect& slot : {soundSliderArea, musicSliderArea}) {
        const Area a = areaOf(slot);
        cairo_rectangle(cr, a.left, a.top, a.width, a.height);
        cairo_set_source_rgb(cr, slate.r, slate.g, slate.b);
        cairo_fill(cr);
        const double mid = a.centreY();
        cairo_rectangle(cr, a.left, mid - 2, a.width, 4);
        cairo_set_source_rgb(cr, 0.02, 0.02, 0.02);
        cairo_fill(cr);
        cairo_rectangle(cr, a.left, mid + 2, a.width, 1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_fill(cr);
    }
}

// The bezel: a steel frame round each slot, a scale along its lower edge, and the quiet
// and loud ends marked.
void drawSliderBezel(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    for (const Rect& slot : {soundSliderArea, musicSliderArea}) {
        const Area a = areaOf(slot);
        const Area frame{a.left - 6, a.top - 5, a.width + 12, a.height + 10};
        const Pattern steel = brushedSteel(frame, {0.56, 0.58, 0.61}, uint32_t(a.top));
        cairo_save(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        roundedRectangle(cr, frame.left, frame.top, frame.width, frame.height, 5);
        cairo_rectangle(cr, a.left, a.top, a.width, a.height);
        cairo_set_source(cr, steel.get());
        cairo_fill(cr);
        cairo_restore(cr);
        // Lit top-left outer edge, the slot's inner edge dark.
        roundedRectangle(cr, frame.left + 0.5, frame.top + 0.5, frame.width - 1, frame.height - 1, 5);
        cairo_set_source_rgba(cr, 0.05, 0.05, 0.05, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_rectangle(cr, a.left - 0.5, a.top - 0.5, a.width + 1, a.height + 1);
        cairo_set_source_rgba(cr, 0.02, 0.02, 0.02, 0.9);
        cairo_stroke(cr);
        // Ten steps marked along the lower rail, from silent to full; the knob's centre
        // runs from its leftmost place to its rightmost.
        for (int step = 0; step <= 10; ++step) {
            const double x = std::round(a.left + knobGrab + (knobRightmost - knobLeftmost) * step / 10.0);
            cairo_rectangle(cr, x, a.bottom() + 1, 1, step % 5 == 0 ? 4 : 2.5);
            cairo_set_source_rgba(cr, 0.08, 0.08, 0.08, 0.85);
            cairo_fill(cr);
        }
    }
}

// A brass fader cap with grip ridges and a centre mark, casting its shadow into the slot.
void drawKnob(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Area box{canvas.left(), canvas.top(), canvas.width(), canvas.height()};
    const Area cap{box.left + 3, box.top + 4, box.width - 6, box.height - 8};
    softShadow(canvas, [&](cairo_t* m) { roundedRectangle(m, cap.left, cap.top, cap.width, cap.height, 4); }, 4, 2, 2,
               0.8);
    const Pattern metal = brass(cap);
    bevelledPlate(cr, cap, 4, metal.get(), 2.5);
    for (int i = -2; i <= 2; ++i) {
        if (i == 0) continue;
        const double x = cap.centreX() + i * 5.5;
        cairo_rectangle(cr, x - 1, cap.top + 6, 1, cap.height - 12);
        cairo_set_source_rgba(cr, 0.25, 0.14, 0.02, 0.7);
        cairo_fill(cr);
        cairo_rectangle(cr, x, cap.top + 6, 1, cap.height - 12);
        cairo_set_source_rgba(cr, 1, 0.95, 0.75, 0.6);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, cap.centreX() - 1, cap.top + 3, 2, cap.height - 6);
    cairo_set_source_rgb(cr, 0.45, 0.08, 0.05);
    cairo_fill(cr);
}

void drawDropoffFace(const Canvas& canvas, bool on) {
    cairo_t* cr = canvas.cr();
    const Area a = areaOf(dropoffButtonBounds);
    const Pattern steel = brushedSteel(a, {0.66, 0.68, 0.71}, 1290);
    bevelledPlate(cr, a, 5, steel.get(), 2.5);
    indicatorLamp(canvas, a.left + 15, a.centreY(), 4.5, on ? ButtonState::Highlighted : ButtonState::Normal);
    setType(cr, Typeface::SansBold, 15);
    engraveText(cr, "Bullet drop", a.left + 28, a.centreY() + 5.5, Align::Left, 0.9);
    // The state in a small window at the right: lit when on.
    const Area window{a.right() - 50, int(a.centreY()) - 10, 42, 20};
    cairo_save(cr);
    roundedRectangle(cr, window.left, window.top, window.width, window.height, 3);
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.08);
    cairo_fill(cr);
    cairo_restore(cr);
    if (on)
        softGlow(canvas, [&](cairo_t* m) { roundedRectangle(m, window.left + 4, window.top + 4, window.width - 8, window.height - 8, 2); },
                 6, {1.0, 0.6, 0.15}, 0.5);
    setType(cr, Typeface::SansBold, 12);
    printText(cr, on ? "ON" : "OFF", window.centreX(), window.top + 14.5, Align::Centre,
              on ? Tone{1.0, 0.82, 0.40} : Tone{0.50, 0.48, 0.44}, 0.6);
}

}  // namespace

void addOptionsPictures(std::vector<PictureDesign>& out) {
    const std::vector<int> title{titleBackgroundPicture};
    const std::vector<int> panel{titleBackgroundPicture, optionsPanelPicture};
    out.push_back({optionsPanelPicture, areaOf(optionsPanelBounds), title, drawPanel});
    out.push_back({sliderTracksPicture, areaOf(sliderTracksBounds), panel, drawSliderTracks});
    out.push_back({bindingListPicture, areaOf(bindingListBounds), panel, [](const Canvas& c) {
                       const Area a = areaOf(bindingListArea);
                       recessedWindow(c, a, slate, 3);
                       for (int i = 1; i < bindingCount; ++i) groove(c.cr(), a.left + 4, a.right() - 4, a.top + bindingLinePitch * i - 1);
                   }});
    // The knob is made over the middle of the sound slot, where the slot is like anywhere else.
    const Area knobPlace{(knobLeftmost + knobRightmost) / 2, soundSliderArea.top, sliderKnobBounds.width(),
                         sliderKnobBounds.height()};
    out.push_back({sliderKnobPicture, knobPlace, {titleBackgroundPicture, optionsPanelPicture, sliderTracksPicture},
                   drawKnob, Point{sliderKnobBounds.left, sliderKnobBounds.top}});
    out.push_back({sliderCoverPicture, areaOf(sliderCoverBounds), {titleBackgroundPicture, optionsPanelPicture, sliderTracksPicture},
                   drawSliderBezel});
    for (bool on : {true, false})
        out.push_back({on ? dropoffOnPicture : dropoffOffPicture, areaOf(dropoffButtonBounds), panel,
                       [on](const Canvas& c) { drawDropoffFace(c, on); }});
}
