// The high-score table: the clubhouse wall (284) with its trophies, the heading (116),
// the plate with the range's and the table's names (117), the score board (118) and
// its column heads (121), and the previous and next buttons (119/122, 120/123).
#include <cmath>

#include "assets/art/button_faces.h"
#include "assets/art/menus/menu_parts.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/textures.h"
#include "menus/layouts/high_score_layout.h"

namespace {

const Area screen{0, 0, 640, 480};
constexpr int largeFontHeight = 20, smallFontHeight = 13;
// Where the columns meet, between the centres of their texts.
constexpr int firstColumnRule = 334, secondColumnRule = 438;

// Each row of the board prints its entry, so a larger highScoreRows needs more names here; the
// unfilled entries would be null.
const char* const places[highScoreRows] = {"1st", "2nd", "3rd", "4th", "5th"};

// A trophy cup in brass on a dark plinth, as it stands on the wall's shelf.
void trophy(const Canvas& canvas, double cx, double bottom, double height) {
    cairo_t* cr = canvas.cr();
    const double w = height * 0.62;
    // Builds the path without painting it, on whichever context it is given: softShadow calls it
    // for the shadow, then the cup itself uses it on the canvas.
    auto cup = [&](cairo_t* c) {
        cairo_move_to(c, cx - w / 2, bottom - height);
        cairo_curve_to(c, cx - w / 2, bottom - height * 0.45, cx - w * 0.12, bottom - height * 0.42, cx - w * 0.08, bottom - height * 0.3);
        cairo_line_to(c, cx - w * 0.08, bottom - height * 0.16);
        cairo_line_to(c, cx - w * 0.3, bottom - height * 0.12);
        cairo_line_to(c, cx + w * 0.3, bottom - height * 0.12);
        cairo_line_to(c, cx + w * 0.08, bottom - height * 0.16);
        cairo_line_to(c, cx + w * 0.08, bottom - height * 0.3);
        cairo_curve_to(c, cx + w * 0.12, bottom - height * 0.42, cx + w / 2, bottom - height * 0.45, cx + w / 2, bottom - height);
        cairo_close_path(c);
        cairo_rectangle(c, cx - w * 0.36, bottom - height * 0.12, w * 0.72, height * 0.12);
    };
    softShadow(canvas, cup, 5, 3, 4, 0.7);
    cup(cr);
    // Whole pixels for the metal's texture: a height of 64 gives w = 39.68 and a box 39 wide. The
    // path keeps the exact size.
    const Area box{int(cx - w / 2), int(bottom - height), int(w), int(height)};
    const Pattern metal = brass(box);
    cairo_set_source(cr, metal.get());
    // Keeps the path, so the dark outline follows the same edge.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.2, 0.11, 0.02, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The handles are full rings centred on the bowl's upper sides, drawn after the cup so that
    // their inner halves lie over it.
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, cx + side * w * 0.5, bottom - height * 0.78, height * 0.13, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.62, 0.44, 0.14, 1);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

void drawWall(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Pattern wood = walnut(screen, 2840);
    cairo_set_source(cr, wood.get());
    cairo_paint(cr);
    // Panelling: vertical boards.
    for (int x = 80; x < 640; x += 80) {
        // A dark gap of two pixels with a pale one to its right reads as a joint lit along one
        // edge.
        cairo_rectangle(cr, x, 0, 2, 480);
        cairo_set_source_rgba(cr, 0.02, 0.01, 0, 0.6);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 2, 0, 1, 480);
        cairo_set_source_rgba(cr, 1, 0.85, 0.6, 0.1);
        cairo_fill(cr);
    }
    vignette(cr, screen, 150, 460, 0.55);
    // Set after the vignette, so the corners' shade does not dull the brass. 62 and 578 both lie
    // 258 from the middle of the screen.
    for (double x : {62.0, 578.0}) trophy(canvas, x, 96, 64);
}

void drawHeading(const Canvas& canvas) { headingPlate(canvas, {146, 20, 348, 62}, "High Scores", 36, 1160); }

// Only the empty windows are drawn here. They take their places from the layout's text positions
// and buttons, so a change there moves them too; the plate and the groove have fixed places and
// must be moved by hand.
void drawNamePlate(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    menuPanel(canvas, {124, 104, 392, 112}, PanelFinish::OliveDrab, 1170);
    recessedWindow(canvas, {184, rangeNameY - 6, 272, largeFontHeight + 12}, slate, 4);
    // Fills the space between the two buttons, less 4 on each side: with buttons ending at 180 and
    // starting at 460, the window starts at 184 and is 272 wide. The height leaves 6 above and
    // below the large font.
    recessedWindow(canvas, {previousTableButton.bounds.right + 4, tableNameY - 6,
                            nextTableButton.bounds.left - 4 - (previousTableButton.bounds.right + 4), largeFontHeight + 12},
                   slate, 4);
    groove(cr, 150, 490, 160);
}

void drawBoard(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Area board{44, 230, 552, 182};
    softShadow(canvas, [&](cairo_t* m) { roundedRectangle(m, board.left, board.top, board.width, board.height, 8); }, 12, 4,
               7, 0.8);
    const Pattern steel = brushedSteel(board, gunmetalSteel, 1180);
    bevelledPlate(cr, board, 8, steel.get(), 3);
    // The height follows the number of rows and their pitch, but the steel board behind is fixed
    // at 182, from 230 to 412; more rows need a taller board.
    const Area rows{56, 264, 528, highScoreRows * highScoreRowPitch + 6};
    recessedWindow(canvas, rows, slate, 3);
    for (int i = 0; i < highScoreRows; ++i) {
        const double top = highScoreFirstRowY + i * highScoreRowPitch;
        // The groove lies 7 above the row's top, between it and the row before. The first row
        // needs none, as the window's edge is there.
        if (i > 0) groove(cr, rows.left + 4, rows.right() - 4, top - 7);
        setType(cr, Typeface::SerifBold, 12);
        printText(cr, places[i], 82, top + 10, Align::Centre, {0.95, 0.78, 0.40}, 0.8);
    }
    for (int x : {firstColumnRule, secondColumnRule}) {
        // Three pixels short at both ends, so the rule stays clear of the window's edge.
        cairo_rectangle(cr, x, rows.top + 3, 1, rows.height - 6);
        cairo_set_source_rgba(cr, 0.9, 0.85, 0.7, 0.16);
        cairo_fill(cr);
    }
}

void drawColumnHeads(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    setType(cr, Typeface::SansBold, 12);
    // The heads share the layout's column centres. The three constants must be of one type, or the
    // braced list has no common type and does not compile.
    for (const auto& [text, x] : {std::pair{"SHOOTER", scoreNameCentreX}, std::pair{"WEAPON", scoreWeaponCentreX},
                                  std::pair{"SCORE", scoreValueCentreX}})
        printText(cr, text, x, 254, Align::Centre, {0.92, 0.87, 0.70}, 0.85);
}

}  // namespace

// Registers the pictures in the order they lie on the screen. beneath grows as it goes, so every
// piece names the wall and the pieces before it, and the buttons name all five.
void addHighScorePictures(std::vector<PictureDesign>& out) {
    out.push_back({highScoreBackground, areaOf({0, 0, 640, 480}), {}, drawWall});
    std::vector<int> beneath{highScoreBackground};
    const std::pair<int, Rect> pieces[] = {{highScoreHeading, highScoreHeadingBounds},
                                           {highScoreNamePlate, highScoreNamePlateBounds},
                                           {highScoreBoard, highScoreBoardBounds},
                                           {highScoreColumnHeads, highScoreColumnHeadsBounds}};
    // Matched to pieces by index: a change of order in one array must be made in the other.
    void (*const draws[])(const Canvas&) = {drawHeading, drawNamePlate, drawBoard, drawColumnHeads};
    for (int i = 0; i < 4; ++i) {
        out.push_back({pieces[i].first, areaOf(pieces[i].second), beneath, draws[i]});
        // Added only after the piece is registered, so that no picture lists itself as lying
        // beneath it.
        beneath.push_back(pieces[i].first);
    }
    for (const ButtonLayout& b : {previousTableButton, nextTableButton}) {
        const Area area = areaOf(b.bounds);
        // Both buttons pass through the same loop, so the arrow is chosen by comparing picture
        // numbers.
        const ButtonLabel label{b.normal == previousTableButton.normal ? "\u25C0" : "\u25B6", -1, "", 1.5};
        out.push_back({b.normal, area, beneath, [=](const Canvas& c) {
                           drawButtonFace(c, area, ButtonStyle::Steel, ButtonState::Normal, label, uint32_t(b.normal));
                       }});
        // Given the normal picture's number as its seed, not its own, so both states are drawn
        // from the same seed. It lies on the board's pictures, not on the normal button.
        out.push_back({b.pressed, area, beneath, [=](const Canvas& c) {
                           drawButtonFace(c, area, ButtonStyle::Steel, ButtonState::Pressed, label, uint32_t(b.normal));
                       }});
    }
}
