// The player list: the roster board 85 with its heading, help card and notice window, and
// the list box 86 of eight identical rows, each with a cup for its rank insignia.
#include "assets/art/menus/menu_parts.h"
#include "assets/art/props.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/textures.h"
#include "menus/layouts/player_list_layout.h"
#include "menus/layouts/title_layout.h"

namespace {

const Area boardPanel{10, 8, 620, 468};
const Area helpCard{510, 104, 100, 296};
const Area noticeWindow{196, 432, 248, 40};

void drawHelpCard(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    paperSheet(canvas, helpCard, 851, 8);
    thumbtack(canvas, helpCard.centreX(), helpCard.top + 11, 4);
    setType(cr, Typeface::SansCondensedBold, 15);
    stencilText(cr, "ROSTER", helpCard.centreX(), helpCard.top + 40, Align::Centre, {0.60, 0.12, 0.08}, 852);
    const char* const lines[] = {"Click your", "name to step", "up to the", "line.", "", "Press D, or", "click Delete,", "then click a", "name to take", "it off the", "roster.", "", "Eight places", "in all."};
    setType(cr, Typeface::SerifItalic, 12);
    double y = helpCard.top + 66;
    for (const char* line : lines) {
        printText(cr, line, helpCard.left + 9, y, Align::Left, {0.16, 0.13, 0.11}, 0);
        y += line[0] ? 16 : 9;
    }
}

void drawBoard(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    menuPanel(canvas, boardPanel, PanelFinish::OliveDrab, 850);
    headingPlate(canvas, {120, 22, 400, 58}, "Choose a Shooter", 28, 853);
    // A steel bezel round the list box.
    const Rect& box = playerListBox;
    const Area bezel{box.left - 6, box.top - 6, box.width() + 12, box.height() + 12};
    const Pattern steel = brushedSteel(bezel, gunmetalSteel, 854);
    bevelledPlate(cr, bezel, 6, steel.get(), 2.5);
    drawHelpCard(canvas);
    recessedWindow(canvas, noticeWindow, slate, 4);
}

// Eight rows alike, flat but for their grooves, so that the insignia made over the first
// row suit every row.
void drawListBox(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Area a = areaOf(playerListBox);
    cairo_rectangle(cr, a.left, a.top, a.width, a.height);
    cairo_set_source_rgb(cr, slate.r, slate.g, slate.b);
    cairo_fill(cr);
    const Rect& cup = playerListRankInsigniaBounds;
    for (int row = 0; row < playerListRows; ++row) {
        const int top = a.top + row * playerListRowPitch;
        groove(cr, a.left, a.right(), top + playerListRowPitch - 2);
        const Area cupArea{cup.left - 3, cup.top - 2 + row * playerListRowPitch, cup.width() + 6, cup.height() + 4};
        recessedWindow(canvas, cupArea, {0.055, 0.06, 0.06}, 4);
    }
}

}  // namespace

void addPlayerListPictures(std::vector<PictureDesign>& out) {
    out.push_back({playerListBackground, {0, 0, 640, 480}, {titleBackgroundPicture}, drawBoard});
    out.push_back({playerListBoxPicture, areaOf(playerListBox), {titleBackgroundPicture, playerListBackground},
                   drawListBox});
}
