// The firing line as the review sheets show it, drawn in the game's order: the scene at
// the view's offset (or a plain stand-in while the scenes are not made), the targets
// stretched by their distance, the head-up display or the result panel, and the menus
// and the custom-target screen over it all.
#include <cstdio>
#include <string>

#include "assets/review/composed_screen.h"
#include "assets/review/firing_line_view.h"
#include "game/catalogue.h"
#include "game/layouts/panel_layout.h"
#include "game/layouts/range_menu_layout.h"
#include "menus/layouts/custom_targets_layout.h"
#include "widgets/shared_button_layout.h"

namespace {

constexpr int crosshair = 5;
constexpr int paperFace = 1704, steelPlate = 1706, singleHole = 1672;
constexpr int viewX = startViewX, viewY = startViewY;
constexpr int previousScore = 1250, bestScore = 2280;

std::string number(int n) { return std::to_string(n); }

// The band across the top with the last and best scores of the game, and its time where
// the game shows one.
void resultBand(ComposedScreen& s, int set, const char* time = nullptr) {
    // The set is the number of the panel family's base picture, and each part is an offset from
    // it, so the same code serves the indoor and outdoor bands. A null time leaves out both the
    // time box and its text.
    s.order.insert(s.order.end(), {set + ResultPanel, set + PreviousScoreBox});
    s.texts.push_back({smallFont, previousScoreAt.x, previousScoreAt.y, number(previousScore)});
    if (time) {
        s.order.push_back(set + TimeBox);
        s.texts.push_back({smallFont, roundTimeAt.x, roundTimeAt.y, time});
    }
    s.order.push_back(set + BestScoreBox);
    s.texts.push_back({smallFont, bestScoreAt.x, bestScoreAt.y, number(bestScore)});
}

// ---- Range menus ----

void describe(ComposedScreen& s, RangeId range, uint32_t game) {
    // Line i stands i line spacings below the description's own first row. The description is used
    // without a test, so the game must have one for this range.
    const GameDescription* d = gameDescription(range, game);
    for (uint32_t i = 0; i < d->LineCount; ++i)
        s.texts.push_back({smallFont, DescriptionLeft, d->FirstRow + DescriptionLineSpacing * int(i), d->Lines[i]});
}

// Shows the menu with the given game chosen and the pointer on the following one. The range
// settles three things together: the panel set, the style of the shared buttons and the indoor
// flag passed with the scene.
ComposedScreen gameMenu(const PictureSet& pictures, const std::string& name, RangeId range, const GameMenuArt& l,
                        uint32_t game, const char* time) {
    const bool indoor = range == Indoor;
    const int set = indoor ? indoorPanelSet : outdoorPanelSet;
    ComposedScreen s{name, {}};
    resultBand(s, set, time);
    // The menu's two backgrounds come after the result band and cover it where they overlap. The
    // band's texts are still drawn on top, because compose draws the texts after the pictures.
    s.order.insert(s.order.end(), {l.pictures.base + l.pictures.background, l.pictures.base + l.pictures.secondBackground});
    for (uint32_t g = 0; g < GamesPerRangeMenu; ++g) s.order.push_back(l.pictures.base + l.pictures.firstGameButton + int(g));
    const SharedMenuButtons& shared = indoor ? menuButtonsStyle2 : menuButtonsStyle1;
    s.order.insert(s.order.end(), {shared.toFiringLine, shared.highScores, shared.toMap});
    // The pressed picture is added after the normal buttons and so lies over the chosen game's
    // normal one. Game 2 takes the third picture of the pressed series.
    s.order.push_back(l.pictures.base + l.pictures.firstGamePressed + int(game));
    describe(s, range, game);
    // The remainder wraps the last game's successor back to the first button, which keeps the
    // index within the table.
    s.pointInto(l.gameButtons[(game + 1) % GamesPerRangeMenu]);
    sceneBeneath(s, pictures, rangeBackground(range, 0), indoor);
    return s;
}

// The scene index counts from zero, while unlocked is compared with the index plus one.
ComposedScreen simulatorMenu(const PictureSet& pictures, const std::string& name, uint32_t sceneIndex,
                             uint32_t unlocked) {
    ComposedScreen s{name, {}};
    resultBand(s, indoorPanelSet);
    const int b = simulatorMenuBase;
    s.order.insert(s.order.end(), {b + simulatorBackground, b + simulatorSecondBackground, b + previousSceneButton,
                                   b + nextSceneButton, menuButtonsStyle2.toFiringLine, menuButtonsStyle2.toMap,
                                   menuButtonsStyle2.highScores});
    const int centre = simulatorTextCentreX;
    s.texts.push_back({largeFont, centre, sceneNameY, simulatorSceneName(sceneIndex), true});
    s.texts.push_back({smallFont, centre, levelNameY, simulatorLevelName(sceneIndex), true});
    // A remainder of 4 is the fifth scene of a level, and just that scene carries the warning.
    if (sceneIndex % ScenesPerLevel == 4)
        s.texts.push_back({smallFont, centre, airplaneWarningY, "Hitting the airplane ends the game.", true});
    char progress[64];
    // Scene 4 with 5 unlocked compares 5 with 5 and still asks for points. Scene 2 with 4 unlocked
    // compares 3 with 4 and is shown as completed.
    if (sceneIndex + 1 >= unlocked)
        std::snprintf(progress, sizeof progress, "%u points needed to advance.", pointsToAdvance(sceneIndex));
    else
        std::snprintf(progress, sizeof progress, "Range completed.");
    s.texts.push_back({smallFont, centre, progressY, progress, true});
    s.pointInto(nextSceneBounds);
    sceneBeneath(s, pictures, sceneBackground(sceneIndex), true);
    return s;
}

void addRangeMenus(std::vector<ComposedScreen>& out, const PictureSet& pictures) {
    out.push_back(gameMenu(pictures, "indoor-menu", Indoor, indoorMenuArt, 0, nullptr));
    out.push_back(gameMenu(pictures, "indoor-menu-speed-shooting", Indoor, indoorMenuArt, 2, "00:60"));
    out.push_back(gameMenu(pictures, "skeet-menu", Skeet, skeetMenuArt, 1, nullptr));
    out.push_back(gameMenu(pictures, "distance-menu", Distance, distanceMenuArt, 1, nullptr));
    out.push_back(gameMenu(pictures, "distance-menu-rabbits", Distance, distanceMenuArt, 0, "1:12"));
    out.push_back(simulatorMenu(pictures, "simulator-menu-airplane", 4, 5));
    out.push_back(simulatorMenu(pictures, "simulator-menu-range-completed", 2, 4));
    // Scene 0 with 1 unlocked is the furthest one reached, so it asks for points. The next button
    // is then found by its number and exchanged for its pressed picture in place.
    ComposedScreen stepping = simulatorMenu(pictures, "simulator-menu-next-pressed", 0, 1);
    for (DrawnPicture& d : stepping.order)
        if (d.number == simulatorMenuBase + nextSceneButton) d = DrawnPicture(simulatorMenuBase + nextScenePressed);
    out.push_back(stepping);
}

// ---- The firing line: targets, the head-up display and the result panel ----

// The Indoor target's rectangle for a face of that size at distance code d, centred.
Rect faceRect(int width, int height, int d, int cx, int cy) {
    // The size is multiplied by 16/d in 16.16 fixed point, so code 16 keeps a face at its own size
    // and larger codes shrink it. A width of 230 at code 115 becomes 131072 after the division,
    // 2097152 after the multiplication and 32 after the shift. The 64-bit type leaves room for the
    // shift to the left, and d must not be zero.
    const int w = int(((int64_t(width) << 16) / d * 16) >> 16), h = int(((int64_t(height) << 16) / d * 16) >> 16);
    // The far edges are the near ones plus the full size. With a width of 33 the face runs from cx
    // - 16 to cx + 17, where adding half on both sides would lose a pixel.
    return {cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h};
}

// The paper face at its usual distance with a group of holes, offsets in face pixels.
void paperWithHoles(ComposedScreen& s, const PictureSet& pictures, int zoom, int vx, int vy) {
    constexpr int d = 115, cx = 605, cy = 280;
    const IndexedPicture& face = pictures.at(paperFace);
    s.order.push_back(DrawnPicture(paperFace, onScreen(faceRect(face.width, face.height, d, cx, cy), zoom, vx, vy)));
    // The division comes before the zoom, so the side is a whole number of scene pixels, enlarged.
    // A hole 30 pixels wide gives 480 / 115 = 4, and 12 at zoom 3.
    const int holeSide = pictures.at(singleHole).width * 16 / d * zoom;
    const int holes[][2] = {{6, -60}, {-20, -48}, {14, -82}, {-4, -70}, {38, -40}, {-52, -90}, {22, -12}};
    for (const auto& h : holes) {
        // The offset shrinks by the same 16/d as the face, then the scene point is zoomed, moved
        // by the view and pulled back by half a hole to centre it. Offset (38, -40) becomes (5,
        // -5), so that hole is centred on scene point (610, 275).
        const int x = (cx + h[0] * 16 / d) * zoom + vx - holeSide / 2, y = (cy + h[1] * 16 / d) * zoom + vy - holeSide / 2;
        s.order.push_back(DrawnPicture(singleHole, Rect{x, y, x + holeSide, y + holeSide}));
    }
}

// Builds the firing line for five situations. Within each, the target goes in before the weapon,
// since pictures are drawn in the order they are added and the weapon has to cover the target.
void addFiringLine(std::vector<ComposedScreen>& out, const PictureSet& pictures) {
    constexpr int gun = 6, zoom = 3;
    ComposedScreen hud{"indoor-hud", {}};
    paperWithHoles(hud, pictures, 1, viewX, viewY);
    // The aim point is scene point (605, 262), moved by the view's offset. The telescope screen
    // below is centred on the same point.
    hud.order.push_back(DrawnPicture(crosshair, 605 + viewX, 262 + viewY));
    heldWeapon(hud, pictures, gun, centrePose);
    activeDisplay(hud, gun, 5, 690, "Rounds: 13");
    sceneBeneath(hud, pictures, 0, true);
    out.push_back(hud);

    // In the telescope, aimed at the face: the aim point sits at (320, 260).
    const int vx = 320 - 605 * zoom, vy = 260 - 262 * zoom;
    ComposedScreen scope{"indoor-hud-telescope", {}};
    // The offsets work out as 320 - 1815 = -1495 and 260 - 786 = -526. Scene point (605, 262)
    // times 3 plus these gives (320, 260).
    paperWithHoles(scope, pictures, zoom, vx, vy);
    heldWeapon(scope, pictures, gun, telescopePose);
    activeDisplay(scope, gun, 5, 690, "Rounds: 13");
    // The scene takes the same zoom and offsets as the paper. With different ones the target would
    // drift away from its place in the scenery.
    sceneBeneath(scope, pictures, 0, true, zoom, vx, vy);
    out.push_back(scope);

    ComposedScreen steel{"indoor-steel-hud", {}};
    const IndexedPicture& plate = pictures.at(steelPlate);
    // The plate counts as twice its picture's size before the distance is applied, so at code 102
    // it is drawn at 32/102, or about 0.31, of the picture.
    steel.order.push_back(DrawnPicture(steelPlate, onScreen(faceRect(plate.width * 2, plate.height * 2, 102, 606, 401), 1,
                                                            viewX, viewY)));
    heldWeapon(steel, pictures, 16, centrePose);
    activeDisplay(steel, 16, 8, 17, "Seconds: 42");
    steel.texts.push_back({largeFont, autoFireMessageAt.x, autoFireMessageAt.y, "Auto Fire Off"});
    sceneBeneath(steel, pictures, 0, true);
    out.push_back(steel);

    ComposedScreen skeet{"skeet-hud", {}};
    heldWeapon(skeet, pictures, 0, centrePose);
    activeDisplay(skeet, 0, 2, 3, "Pigeons: 4");
    skeet.texts.push_back({smallFont, launchPromptAt.x, launchPromptAt.y, "Hit reload to launch the clay pigeons", true});
    sceneBeneath(skeet, pictures, rangeBackground(Skeet, 0), false);
    out.push_back(skeet);

    ComposedScreen ready{"distance-hud-get-ready", {}};
    heldWeapon(ready, pictures, 7, centrePose);
    activeDisplay(ready, 7, 7, 0, "");
    ready.texts.push_back({largeFont, getReadyAt.x, getReadyAt.y, "Get ready 2"});
    sceneBeneath(ready, pictures, rangeBackground(Distance, 0), false);
    out.push_back(ready);
}

// Between rounds: the result band, the lower band and the buttons; `indoorGame` shows
// the distance box and the target chooser of Indoor games 0 and 1.
ComposedScreen results(const PictureSet& pictures, const std::string& name, int set, int scene, bool indoor,
                       const char* time, bool indoorGame) {
    ComposedScreen s{name, {}};
    // The paper has to be added before the panels, which then cover whatever part of it reaches
    // beneath them.
    if (indoorGame) paperWithHoles(s, pictures, 1, viewX, viewY);
    resultBand(s, set, time);
    s.order.push_back(set + LowerPanel);
    if (indoorGame) {
        s.order.push_back(set + DistanceBox);
        // The distance must remain the last text added, because the farther-held screen rewrites
        // texts.back().
        s.texts.push_back({smallFont, targetDistanceAt.x, targetDistanceAt.y, "100 feet"});
    }
    s.order.insert(s.order.end(), {set + StartButton, set + QuitButton});
    if (indoorGame) s.order.push_back(set + ChooseTargetButton);
    s.pointInto(startBounds);
    sceneBeneath(s, pictures, scene, indoor);
    return s;
}

void addResults(std::vector<ComposedScreen>& out, const PictureSet& pictures) {
    ComposedScreen indoor = results(pictures, "indoor-results", indoorPanelSet, 0, true, nullptr, true);
    out.push_back(indoor);
    // The next two screens start as copies of the plain result, so they differ from it just in
    // what is changed here. The negative pointer x leaves the banner without a cursor.
    ComposedScreen banner = indoor;
    banner.name = "indoor-results-high-score";
    banner.overText.push_back(indoorHighScoreBanner);
    banner.pointerX = -1;
    out.push_back(banner);
    ComposedScreen farther = indoor;
    farther.name = "indoor-results-farther-held";
    // The pressed stepper is drawn over the panel, and the last text, the distance, goes from 100
    // to 105 feet.
    farther.order.push_back(indoorPanelSet + FartherPressed);
    farther.texts.back().text = "105 feet";
    farther.pointInto(fartherStepperBounds);
    out.push_back(farther);
    out.push_back(results(pictures, "skeet-results", outdoorPanelSet, rangeBackground(Skeet, 0), false, nullptr, false));
    ComposedScreen distance =
        results(pictures, "distance-results-high-score", outdoorPanelSet, rangeBackground(Distance, 0), false, "1:12", false);
    distance.overText.push_back(outdoorHighScoreBanner);
    out.push_back(distance);
    ComposedScreen quit = results(pictures, "simulator-results-quit-pressed", indoorPanelSet, sceneBackground(3), true,
                                  "00:60", false);
    // Exchanging the picture in place, by its number, leaves the rest of the drawing order as
    // results made it.
    for (DrawnPicture& d : quit.order)
        if (d.number == indoorPanelSet + QuitButton) d = DrawnPicture(indoorPanelSet + QuitPressed);
    quit.pointInto(indoorQuitBounds);
    out.push_back(quit);
}

// ---- The custom-target screen ----

ComposedScreen customTargets(const PictureSet& pictures, const std::string& name, const std::vector<RgbaImage>& samples,
                             int motion, int chosen) {
    ComposedScreen s{name, {}};
    resultBand(s, indoorPanelSet);
    // The motion is an offset from the first motion picture. This screen uses 0, 1 and 2.
    s.order.insert(s.order.end(), {customTargetPanel, cancelPicture, usePicture, firstMotionPicture + motion});
    // Stops at whichever runs out first, the samples or the cells, so extra samples are not shown
    // and spare cells stay empty.
    for (size_t i = 0; i < samples.size() && i < size_t(thumbnailCells); ++i)
        s.images.push_back({samples[i], thumbnailCell[i]});
    // A choice at or beyond the number of samples draws no frame and leaves the pointer as it was.
    // This covers both the 99 passed for the paging screen and choice 0 in an empty folder.
    if (chosen < int(samples.size())) {
        const Rect& c = thumbnailCell[chosen];
        const int m = selectionMargin, w = selectionLine;
        const int l = c.left - m, t = c.top - m, r = c.right + m, b = c.bottom + m;
        const Rgb yellow{255, 255, 0};
        // The top and bottom strips span the full width and the side strips fit between them, so
        // the four meet at the corners without overlapping. The frame lies outside the cell by the
        // margin.
        s.fills = {{{l, t, r, t + w}, yellow}, {{l, b - w, r, b}, yellow}, {{l, t + w, l + w, b - w}, yellow},
                   {{r - w, t + w, r, b - w}, yellow}};
        s.pointInto(c);
    }
    sceneBeneath(s, pictures, 0, true);
    return s;
}

void addCustomTargets(std::vector<ComposedScreen>& out, const PictureSet& pictures, const std::vector<RgbaImage>& samples) {
    out.push_back(customTargets(pictures, "custom-targets", samples, 1, 0));
    ComposedScreen paging = customTargets(pictures, "custom-targets-page-down-pressed", samples, 2, 99);
    paging.order.push_back(pageDownPicture);
    paging.pointInto(pageDownBounds);
    out.push_back(paging);
    out.push_back(customTargets(pictures, "custom-targets-empty-folder", {}, 0, 0));
}

}  // namespace

// The range menus come first, then the firing line, the results and the custom targets. The
// samples are needed for the last group alone.
std::vector<ComposedScreen> rangeScreens(const PictureSet& pictures, const std::vector<RgbaImage>& samples) {
    std::vector<ComposedScreen> out;
    addRangeMenus(out, pictures);
    addFiringLine(out, pictures);
    addResults(out, pictures);
    addCustomTargets(out, pictures, samples);
    return out;
}
