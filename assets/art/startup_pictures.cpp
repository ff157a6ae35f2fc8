// The two start-up pictures: the maker's emblem (2) and the range rules (3), both
// drawn over the whole screen.
#include <cmath>
#include <string>

#include "assets/art/emblem.h"
#include "assets/art/props.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/textures.h"
#include "assets/stable_math.h"

namespace {

// Both cards centre their text on x 320, half of this width.
const Area screen{0, 0, 640, 480};

// Painted from back to front: the backdrop covers the whole card, so it has to come before the
// emblem and the lettering.
void drawEmblemCard(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    backdrop(canvas, brushedSteel(screen, {0.16, 0.17, 0.19}, 20), 40, 420, 0.6);
    drawEmblem(canvas, 320, 196, EmblemDetail{}, 18);
    setType(cr, Typeface::SerifItalic, 22);
    printText(cr, "presents", 320, 380, Align::Centre, {0.88, 0.80, 0.60}, 0.8);
}

// The wood comes first, then the notice with its rules, then the steel plate. The notice ends at y
// 46 + 340 = 386 and the plate starts at 404, which leaves 18 pixels of wood between them.
void drawRangeRules(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    backdrop(canvas, walnut(screen, 30), 150, 460, 0.6);

    const Area notice{92, 46, 456, 340};
    paperSheet(canvas, notice, 31, 12);
    // Cairo centres a stroke on its path, so this 2-pixel border covers 9.5 to 11.5 pixels in from
    // the paper's edge. The 21 is twice the inset and keeps all four sides equal.
    cairo_rectangle(cr, notice.left + 10.5, notice.top + 10.5, notice.width - 21, notice.height - 21);
    cairo_set_source_rgb(cr, 0.55, 0.12, 0.08);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    thumbtack(canvas, notice.left + 22, notice.top + 22, 5);
    thumbtack(canvas, notice.right() - 22, notice.top + 22, 5);
    setType(cr, Typeface::SansCondensedBold, 34);
    stencilText(cr, "RANGE RULES", 320, notice.top + 64, Align::Centre, {0.60, 0.12, 0.08}, 32);
    const char* rules[] = {
        "Treat every firearm as if it were loaded.",
        "Never point the muzzle at anything",
        "you are not willing to shoot.",
        "Keep your finger off the trigger",
        "until your sights are on the target.",
        "Know your target and what is beyond it.",
    };
    // One entry for each line of text above; 0 marks a line that carries on the rule before it and
    // gets no number.
    const int numbers[] = {1, 2, 0, 3, 0, 4};
    double y = notice.top + 112;
    for (int i = 0; i < 6; ++i) {
        if (numbers[i] != 0) {
            setType(cr, Typeface::SerifBold, 18);
            // Numbers end at 48 and the text starts at 58, so the wrapped lines align with the
            // first line of their rule.
            printText(cr, std::to_string(numbers[i]) + ".", notice.left + 48, y, Align::Right, {0.55, 0.12, 0.08}, 0);
        }
        setType(cr, Typeface::SerifBold, 16);
        printText(cr, rules[i], notice.left + 58, y, Align::Left, {0.14, 0.12, 0.10}, 0);
        // The gap depends on the next line: 40 before a new rule, 24 before a continuation. From
        // 158 the baselines run 198, 222, 262, 286, 326. On the last line the index falls back to
        // 0, which keeps the read inside the array.
        y += numbers[i + 1 < 6 ? i + 1 : 0] != 0 ? 40 : 24;
    }
    setType(cr, Typeface::SerifItalic, 13);
    printText(cr, "Eye and ear protection is worn on the line at all times.", 320, notice.bottom() - 26, Align::Centre,
              {0.30, 0.26, 0.22}, 0);

    const Area plate{180, 404, 280, 50};
    // The shadow goes down before the plate, which then covers its middle.
    softShadow(canvas, [&](cairo_t* m) { roundedRectangle(m, plate.left, plate.top, plate.width, plate.height, 5); }, 8,
               3, 5, 0.7);
    const Pattern steel = brushedSteel(plate, {0.25, 0.27, 0.30}, 33);
    bevelledPlate(cr, plate, 5, steel.get(), 2.5);
    screwHead(cr, plate.left + 12, plate.centreY(), 4, 0.6);
    screwHead(cr, plate.right() - 12, plate.centreY(), 4, 2.1);
    setType(cr, Typeface::SerifBold, 24);
    brassText(canvas, "Varrow's Dravik", 320, plate.top + 33, Align::Centre, 0.6);
}

}  // namespace

// The functions are stored here and drawn later, when the pictures are rendered.
void addStartupPictures(std::vector<PictureDesign>& out) {
    out.push_back({2, screen, {}, drawEmblemCard});
    out.push_back({3, screen, {}, drawRangeRules});
}
