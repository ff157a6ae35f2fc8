// The menus of the Indoor (1512 to 1521), Distance (1590 to 1599) and Skeet (1619 to
// 1630) ranges: a panel over the range's scene with the range's name, the three game
// buttons and a window for the chosen game's description, and the rail the shared
// buttons sit on. The scene and the result band show round them; the view they are
// drawn over changes, so the panels' edges are crisp.
#include <cmath>

#include "assets/art/range/range_looks.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "game/catalogue.h"
#include "game/layouts/range_menu_layout.h"

namespace {

enum class Emblem { Rings, Clay, Reticle };

struct GameMenu {
    RangeId range;
    const GameMenuArt& layout;
    RangeLook look;
    Emblem emblem;
};

const GameMenu menus[] = {
    {Indoor, indoorMenuArt, indoorLook, Emblem::Rings},
    {Distance, distanceMenuArt, outdoorLook, Emblem::Reticle},
    {Skeet, skeetMenuArt, outdoorLook, Emblem::Clay},
};

// The range's sign in a brass disc: scoring rings, a clay in flight, a telescope's reticle.
void emblem(const Canvas& canvas, Emblem kind, double cx, double cy, double r, bool lit) {
    cairo_t* cr = canvas.cr();
    brassDisc(canvas, cx, cy, r, 3);
    cairo_save(cr);
    const double ink = lit ? 0.32 : 0.18;
    cairo_set_source_rgba(cr, ink, ink * 0.6, 0.02, 0.9);
    cairo_set_line_width(cr, r * 0.09);
    switch (kind) {
    case Emblem::Rings:
        for (double f : {0.72, 0.48}) {
            cairo_arc(cr, cx, cy, r * f, 0, 2 * M_PI);
            cairo_stroke(cr);
        }
        cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    case Emblem::Clay:
        cairo_save(cr);
        cairo_translate(cr, cx + r * 0.12, cy - r * 0.05);
        cairo_scale(cr, 1, 0.36);
        cairo_arc(cr, 0, 0, r * 0.5, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
        for (double dy : {-0.16, 0.0, 0.16}) {
            cairo_move_to(cr, cx - r * 0.72, cy + r * (dy + 0.16));
            cairo_line_to(cr, cx - r * 0.36, cy + r * (dy + 0.05));
        }
        cairo_stroke(cr);
        break;
    case Emblem::Reticle:
        cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * M_PI);
        cairo_stroke(cr);
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, cx + s * r * 0.78, cy);
            cairo_line_to(cr, cx + s * r * 0.14, cy);
            cairo_move_to(cr, cx, cy + s * r * 0.78);
            cairo_line_to(cr, cx, cy + s * r * 0.14);
        }
        cairo_stroke(cr);
        break;
    }
    cairo_restore(cr);
}

void drawPanel(const Canvas& canvas, const GameMenu& menu) {
    cairo_t* cr = canvas.cr();
    const uint32_t seed = uint32_t(menu.layout.pictures.base);
    panelPlate(cr, areaOf(rangeMenuPanelBounds), menu.look.finish, seed);
    headingPlate(canvas, areaOf(rangeMenuHeading), rangeName(menu.range), 26, seed + 1);
    const Area window = areaOf(menu.layout.descriptionWindow);
    const Rect& lastButton = menu.layout.gameButtons[GamesPerRangeMenu - 1];
    rangeLegend(cr, menu.look, "CHOOSE A GAME", window.centreX(), (lastButton.bottom + window.top) / 2.0 + 4,
                Align::Centre, 11, seed);
    recessedWindow(canvas, window, slate, 4);
}

ButtonLabel gameLabel(const GameMenu& menu, uint32_t game) {
    return {highScoreTableNames[highScoreIndex(menu.range, game)], -1, std::string(1, char('1' + game))};
}

void addMenu(std::vector<PictureDesign>& out, const GameMenu& menu) {
    const GameMenuArt& l = menu.layout;
    const int panel = l.pictures.base + l.pictures.background;
    out.push_back({panel, areaOf(rangeMenuPanelBounds), {}, [&menu](const Canvas& c) { drawPanel(c, menu); }});
    out.push_back({l.pictures.base + l.pictures.secondBackground, areaOf(rangeMenuRailBounds), {}, [&menu](const Canvas& c) {
                       buttonRail(c, menu.look, areaOf(rangeMenuRailBounds), uint32_t(menu.layout.pictures.base + 1));
                   }});
    const GameMenuPictures& p = l.pictures;
    for (uint32_t game = 0; game < GamesPerRangeMenu; ++game) {
        const Area area = areaOf(l.gameButtons[game]);
        const int normal = p.base + p.firstGameButton + int(game), pressed = p.base + p.firstGamePressed + int(game);
        const uint32_t seed = uint32_t(normal);
        for (const auto& [number, state] : {std::pair{normal, ButtonState::Normal}, std::pair{pressed, ButtonState::Pressed}})
            out.push_back({number, area, {panel}, [&menu, area, game, seed, state](const Canvas& c) {
                               drawButtonFace(c, area, menu.look.buttons, state, gameLabel(menu, game), seed);
                           }});
    }
    // The pictures no screen draws: the range's emblem at rest and lit.
    for (int i = 0; i < 4 && l.spares[i] != 0; ++i)
        out.push_back({p.base + l.spares[i], areaOf(rangeEmblemBounds), {}, [&menu, i](const Canvas& c) {
                           const Area a = areaOf(rangeEmblemBounds);
                           emblem(c, menu.emblem, a.centreX(), a.centreY(), a.width / 2.0 - 4, i % 2 == 1);
                       }});
}

}  // namespace

void addRangeMenuPictures(std::vector<PictureDesign>& out) {
    for (const GameMenu& menu : menus) addMenu(out, menu);
}
