// The firing line's art against its layouts and the game's rules: every picture in its
// box, hot spots that show what they answer to, the game's text on calm dark ground in
// its windows and clear of whatever is drawn over it, score masks that fit their faces
// with the rings in order, marks that still show when they are small, and a sample
// Targets folder that the game's own readers and ranzer-media take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art_checks.h"
#include "core/errors.h"
#include "game/catalogue.h"
#include "game/layouts/panel_layout.h"
#include "game/layouts/range_menu_layout.h"
#include "generated_set.h"
#include "graphics/image_decoders.h"
#include "menus/layouts/custom_targets_layout.h"
#include "sound/sound_info.h"
#include "tests/support/command_run.h"
#include "tests/support/started_memory.h"

namespace assets_test {
namespace {

// A text as the game places it, with the window it must stay in. When centred is set, x is the
// middle of the line and not its left end.
struct PlacedText {
    int font, x, y;
    std::string text;
    bool centred;
    Rect window;
};

class RangeArt : public ArtTest {
protected:
    // The screen must already hold whatever lies under the texts, since the ground is judged from
    // its pixels. Failures do not stop the loop, so one run reports each text that is out of
    // place.
    static void expectTextsInWindows(const Screen& screen, const std::vector<PlacedText>& texts) {
        for (const PlacedText& t : texts) {
            const Rect box = textBox(t.font, t.x, t.y, t.text, t.centred);
            EXPECT_TRUE(inside(box, t.window)) << "\"" << t.text << "\" runs out of its window";
            expectCalmDarkGround(screen, box, "\"" + t.text + "\"");
        }
    }
};

// The two zone resources are not pictures: the tests read them as raw bytes, 8 of header and then
// one zone byte per pixel of the face or plate before them.
constexpr int paperFace = 1704, paperZones = 1705, steelPlate = 1706, steelZones = 1707;
// Four hole pictures start at 1672, and two hit effects of four frames each start at 1676 and
// 1680.
constexpr int singleHole = 1672, firstHitEffect = 1676;

struct Placed {
    int number;
    Rect box;
};

// Right and bottom lie one past the last pixel: a picture at x 10 that is 5 wide gives 10 to 15,
// and its last column is 14.
Rect boxOf(const Picture& p) { return {p.x, p.y, p.x + p.width, p.y + p.height}; }

// Boxes that merely touch do not overlap: one ending at 10 and one starting at 10 share no pixel.
bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// This list and the ranges below it are paired by index, so their order must stay the same.
const GameMenuArt* const gameMenus[] = {&indoorMenuArt, &distanceMenuArt, &skeetMenuArt};
const RangeId gameMenuRanges[] = {Indoor, Distance, Skeet};

// This first checks that the numbered resources exist, then gathers pictures with the boxes their
// layouts give them and compares each pair. A new picture with a fixed box belongs in the placed
// list.
TEST_F(RangeArt, EveryPictureOfTheFiringLineIsMadeInTheBoxOfItsLayout) {
    // Bound pictures that no screen draws are made too.
    for (const auto& [first, last] : {std::pair{262, 275}, std::pair{278, 279}, std::pair{1512, 1527},
                                      std::pair{1590, 1605}, std::pair{1619, 1630}, std::pair{1642, 1683},
                                      std::pair{1704, 1707}})
        for (int n = first; n <= last; ++n) EXPECT_TRUE(has(n)) << "resource " << n << " is missing";
    std::vector<Placed> placed{{outdoorHighScoreBanner, highScoreBannerBounds},
                               {indoorHighScoreBanner, highScoreBannerBounds},
                               {simulatorMenuBase + simulatorSecondBackground, rangeMenuRailBounds},
                               {simulatorMenuBase + previousSceneButton, previousSceneBounds},
                               {simulatorMenuBase + previousScenePressed, previousSceneBounds},
                               {simulatorMenuBase + nextSceneButton, nextSceneBounds},
                               {simulatorMenuBase + nextScenePressed, nextSceneBounds},
                               {customTargetPanel, customTargetPanelBounds},
                               {pageUpPicture, pageUpBounds},
                               {pageDownPicture, pageDownBounds}};
    // A panel set numbers its pictures in the same order as its boxes, so n serves both as the
    // offset from set.first and as the box index.
    for (const PanelSetLayout& set : panelSets)
        for (int n = 0; n < PanelPictureCount; ++n) placed.push_back({set.first + n, set.boxes[n]});
    for (const GameMenuArt* m : gameMenus) {
        placed.push_back({m->pictures.base + m->pictures.background, rangeMenuPanelBounds});
        placed.push_back({m->pictures.base + m->pictures.secondBackground, rangeMenuRailBounds});
        const GameMenuPictures& p = m->pictures;
        // A button's resting and pressed pictures share one box, so pressing it does not shift it
        // on the screen.
        for (uint32_t g = 0; g < GamesPerRangeMenu; ++g) {
            placed.push_back({p.base + p.firstGameButton + int(g), m->gameButtons[g]});
            placed.push_back({p.base + p.firstGamePressed + int(g), m->gameButtons[g]});
        }
        // An offset of 0 in spares means there is no picture; the others must fit the emblem's
        // box.
        for (int spare : m->spares)
            if (spare != 0) placed.push_back({p.base + spare, rangeEmblemBounds});
    }
    for (int i = 0; i < 3; ++i) placed.push_back({firstMotionPicture + i, motionButtonBounds[i]});
    for (const Placed& p : placed) {
        // A missing picture ends the test here, before its box is asked for.
        ASSERT_TRUE(has(p.number)) << "picture " << p.number << " is missing";
        expectBox(picture(p.number), p.box, p.number);
    }
    // The Simulator's first piece holds its panel and the message window at the top.
    const Rect simulator = boxOf(picture(simulatorMenuBase + simulatorBackground));
    // This piece serves two places at once, so it is tested for containing both and not for
    // matching one box.
    EXPECT_TRUE(inside(simulatorPanelBounds, simulator) && inside(simulatorMessageWindow, simulator));
    // Cartridge icons are drawn at the display's point: their offsets place them from it.
    for (int n = 0; n < cartridgeIconCount; ++n) {
        const Picture icon = picture(cartridgeIcons + n);
        // The icon's own x and y are small offsets, not screen positions; added to the display's
        // point they give the screen box. The four edges are compared one by one so that a failure
        // tells which side is off.
        const Rect at{icon.x + cartridgeIconAt.x, icon.y + cartridgeIconAt.y, icon.x + cartridgeIconAt.x + icon.width,
                      icon.y + cartridgeIconAt.y + icon.height};
        EXPECT_EQ(at.left, cartridgeIconBounds.left) << "icon " << n;
        EXPECT_EQ(at.top, cartridgeIconBounds.top) << "icon " << n;
        EXPECT_EQ(at.right, cartridgeIconBounds.right) << "icon " << n;
        EXPECT_EQ(at.bottom, cartridgeIconBounds.bottom) << "icon " << n;
    }
}

// A button with a pressed picture only is invisible until held, and its picture's box is
// where it answers: the picture beneath prints it at rest over that whole box.
TEST_F(RangeArt, PressedOnlyButtonsAreShownAtRestByThePictureBeneath) {
    // Each pair is a pressed picture and the picture that must show the button at rest. Page and
    // motion buttons lie on the custom target panel, and the Farther and Nearer buttons on the
    // distance box of their own set.
    std::vector<std::pair<int, int>> pressedOver{{pageUpPicture, customTargetPanel},
                                                 {pageDownPicture, customTargetPanel}};
    for (int i = 0; i < 3; ++i) pressedOver.push_back({firstMotionPicture + i, customTargetPanel});
    for (const PanelSetLayout& set : panelSets)
        for (int n : {int(FartherPressed), int(NearerPressed)}) pressedOver.push_back({set.first + n, set.first + DistanceBox});
    for (const auto& [pressed, beneath] : pressedOver) {
        // This checks the pressed picture itself; the count that follows checks the one beneath
        // it.
        expectFilled(pressed);
        // The loop runs in screen positions, so the lower picture's origin is taken off before its
        // pixel is read. Index 0 is the clear colour, and a single clear pixel under the button
        // fails the test.
        const Picture button = picture(pressed), under = picture(beneath);
        int clear = 0;
        for (int y = button.y; y < button.y + button.height; ++y)
            for (int x = button.x; x < button.x + button.width; ++x) clear += under.index(x - under.x, y - under.y) == 0;
        EXPECT_EQ(clear, 0) << "picture " << beneath << " leaves " << clear << " pixels clear under button " << pressed;
    }
}

// The menus and panels are laid over the range's scene, which shows round them.
TEST_F(RangeArt, TheSceneShowsRoundTheMenusAndPanels) {
    // Gives the share of the 640 by 480 screen that has any colour, in whole per cent rounded
    // down, so 65.9 still passes a limit of 65. Blue is also tested alone, so that a very dark
    // blue counts whatever its luma comes to. A pure black pixel counts as uncovered.
    auto covered = [&](std::initializer_list<int> numbers) {
        const Screen screen = compose(numbers);
        int n = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) n += luma(screen.at(x, y)) > 0 || screen.at(x, y).b > 0;
        return n * 100 / (640 * 480);
    };
    // The result band is composed with each menu because both are on the screen together, and the
    // limit holds for their sum.
    for (const GameMenuArt* m : gameMenus)
        EXPECT_LE(covered({indoorPanelSet, m->pictures.base + m->pictures.background,
                           m->pictures.base + m->pictures.secondBackground}),
                  65)
            << "menu " << m->pictures.base;
    EXPECT_LE(covered({indoorPanelSet, simulatorMenuBase, simulatorMenuBase + 1}), 50);
    // During a round the panels alone may take much less of the scene than a menu does.
    for (const PanelSetLayout& set : panelSets) EXPECT_LE(covered({set.first, set.first + LowerPanel}), 30);
}

// The Simulator's message window stands where the other ranges show the product's name on
// the result band: its plate must hide all of that nameplate, not leave an edge beside it.
TEST_F(RangeArt, TheSimulatorsMessagePlateHidesTheBandsNameplate) {
    // The plate is tested pixel by pixel, since a box that covers the nameplate could still have
    // clear pixels that let it through.
    const Picture plate = picture(simulatorMenuBase + simulatorBackground);
    // The nameplate and its shadow lie well inside the band's centre piece; the message
    // plate's rounded corners may leave that piece's corners.
    const int corner = 4;
    int showing = 0;
    // The area is the centre piece less four pixels on each side. A position outside the plate
    // counts as showing, and that test comes first so that no pixel is read beyond the picture.
    for (int y = spareBandPieceBounds.top + corner; y < spareBandPieceBounds.bottom - corner; ++y)
        for (int x = spareBandPieceBounds.left + corner; x < spareBandPieceBounds.right - corner; ++x)
            showing += !boxOf(plate).contains(x, y) || plate.index(x - plate.x, y - plate.y) == 0;
    EXPECT_EQ(showing, 0) << "the band's nameplate shows in " << showing << " pixels round the Simulator's message plate";
}

// The widest text each place must hold, on every screen that shows it.
TEST_F(RangeArt, EveryTextOfTheFiringLineLandsOnCalmDarkGroundInItsWindow) {
    // Font numbers as textBox takes them; the next test writes the same 8 and 6 directly.
    const int small = 8, large = 6;
    for (const PanelSetLayout& set : panelSets) {
        // The boxes are composed together with their band, so the ground measured is the one the
        // player sees behind the figures.
        const Screen band = compose({set.first, set.first + PreviousScoreBox, set.first + TimeBox, set.first + BestScoreBox});
        expectTextsInWindows(band,
                             {{small, previousScoreAt.x, previousScoreAt.y, "-12345", false, previousScoreWindow},
                              {small, roundTimeAt.x, roundTimeAt.y, "00:60", false, roundTimeWindow},
                              {small, roundTimeAt.x, roundTimeAt.y, "59:59", false, roundTimeWindow},
                              {small, bestScoreAt.x, bestScoreAt.y, "-12345", false, bestScoreWindow}});
        const Screen lower = compose({set.first + LowerPanel, set.first + DistanceBox});
        expectTextsInWindows(lower, {{small, targetDistanceAt.x, targetDistanceAt.y, "185 feet", false, distanceWindow}});
    }
    for (int n = 0; n < cartridgeIconCount; ++n) {
        // A fresh screen for each icon keeps the one before from lying under the number. The icon
        // is drawn at the display's point, as its offsets expect.
        Screen hud;
        hud.draw(picture(cartridgeIcons + n), cartridgeIconAt.x, cartridgeIconAt.y);
        expectTextsInWindows(hud, {{large, roundsLoadedAt.x, roundsLoadedAt.y, "100", false, roundsLoadedWindow}});
    }
    // The same index picks the menu's art and the range whose descriptions are printed on it.
    for (size_t i = 0; i < std::size(gameMenus); ++i) {
        const GameMenuArt& m = *gameMenus[i];
        const Screen menu = compose({m.pictures.base + m.pictures.background, m.pictures.base + m.pictures.secondBackground});
        for (uint32_t game = 0; game < GamesPerRangeMenu; ++game) {
            const GameDescription* d = gameDescription(gameMenuRanges[i], game);
            // A game without a description ends the test here, because its lines are read next.
            ASSERT_NE(d, nullptr);
            std::vector<PlacedText> lines;
            // Line l stands l spacings below the first row, and the game's own strings are
            // measured, so a longer description is caught here when it outgrows its window.
            for (uint32_t l = 0; l < d->LineCount; ++l)
                lines.push_back({small, DescriptionLeft, d->FirstRow + DescriptionLineSpacing * int(l), d->Lines[l], false,
                                 m.descriptionWindow});
            expectTextsInWindows(menu, lines);
        }
    }
    const Screen simulator = compose({simulatorMenuBase + simulatorBackground, simulatorMenuBase + simulatorSecondBackground});
    std::vector<PlacedText> simulatorTexts{
        {small, simulatorTextCentreX, airplaneWarningY, "Hitting the airplane ends the game.", true, simulatorMessageWindow},
        {small, simulatorTextCentreX, progressY, "Range completed.", true, simulatorMessageWindow}};
    // Each scene adds its points message, its name and its level, so the longest of each is
    // covered without having to know which scene it belongs to.
    for (uint32_t scene = 0; scene < SimulatorScenes; ++scene) {
        char progress[64];
        // The longest possible number has ten digits, which makes 36 characters with the words,
        // well within the 64.
        std::snprintf(progress, sizeof progress, "%u points needed to advance.", pointsToAdvance(scene));
        // PlacedText keeps its own std::string, so the buffer can be written again for the next
        // scene.
        simulatorTexts.push_back({small, simulatorTextCentreX, progressY, progress, true, simulatorMessageWindow});
        simulatorTexts.push_back({large, simulatorTextCentreX, sceneNameY, simulatorSceneName(scene), true,
                                  simulatorSceneWindow});
        simulatorTexts.push_back({small, simulatorTextCentreX, levelNameY, simulatorLevelName(scene), true,
                                  simulatorSceneWindow});
    }
    expectTextsInWindows(simulator, simulatorTexts);
}

// What is drawn after a text must leave it alone: the menus over the result band's
// scores, and the banner over the result panel; while a round runs only the cartridge
// icon is drawn beside the head-up display's texts.
TEST_F(RangeArt, NothingDrawnLaterCoversTheTextsOfTheDisplay) {
    // The widest scores are used, so a shorter one is covered too.
    const Rect scores[] = {textBox(8, previousScoreAt.x, previousScoreAt.y, "-12345", false),
                           textBox(8, bestScoreAt.x, bestScoreAt.y, "-12345", false)};
    // A picture may lie across a text as long as its pixels there are clear. The box is tested
    // before the pixel, because most of a text may lie outside the picture.
    auto coversAny = [&](int number, const Rect& text) {
        const Picture p = picture(number);
        for (int y = text.top; y < text.bottom; ++y)
            for (int x = text.left; x < text.right; ++x)
                if (boxOf(p).contains(x, y) && p.index(x - p.x, y - p.y) != 0) return true;
        return false;
    };
    // These are the pictures that can be drawn after the band's scores. One that is newly drawn
    // over the band must be added here to be checked.
    std::vector<int> overBand{simulatorMenuBase + simulatorBackground, simulatorMenuBase + simulatorSecondBackground,
                              customTargetPanel, outdoorHighScoreBanner, indoorHighScoreBanner};
    for (const GameMenuArt* m : gameMenus)
        overBand.insert(overBand.end(),
                        {m->pictures.base + m->pictures.background, m->pictures.base + m->pictures.secondBackground});
    for (int number : overBand)
        for (const Rect& text : scores) EXPECT_FALSE(coversAny(number, text)) << "picture " << number << " hides a score";
    for (const PanelSetLayout& set : panelSets) {
        // Here whole boxes are compared, which is stricter than the pixel test above: even a clear
        // corner of the banner may not reach these panel pictures.
        for (int n : {int(StartButton), int(QuitButton), int(ChooseTargetButton), int(DistanceBox), int(TimeBox)})
            EXPECT_FALSE(overlap(highScoreBannerBounds, set.boxes[n])) << "the banner covers panel picture " << n;
    }
    const Rect hudTexts[] = {textBox(6, scoreAt.x, scoreAt.y, "Score: -12345", false),
                             textBox(6, counterAt.x, counterAt.y, "Seconds: 60", false),
                             textBox(6, autoFireMessageAt.x, autoFireMessageAt.y, "Auto Fire Off", false),
                             textBox(6, getReadyAt.x, getReadyAt.y, "Get ready 2", false),
                             textBox(8, launchPromptAt.x, launchPromptAt.y, "Hit reload to launch the clay pigeons", true)};
    // These texts have no window of their own, so they need only stay on the screen and keep off
    // the icon's box.
    for (const Rect& text : hudTexts) {
        EXPECT_TRUE(inside(text, fullScreen));
        EXPECT_FALSE(overlap(text, cartridgeIconBounds)) << "the cartridge icon covers a text of the display";
    }
}

// The paper face's zones are rings round the bull: 10 in the middle, each zone outside
// the one above it, and the rest of the sheet a hit that scores nothing.
TEST_F(RangeArt, PaperZonesAreRingsFromTenAtTheCentreOutward) {
    const Picture face = picture(paperFace);
    const Bytes& mask = data(paperZones);
    // The mask has 8 bytes of header and then the rows from the top, one byte per pixel. The size
    // is settled first because the zone lookup below does not check its range.
    ASSERT_EQ(mask.size(), 8u + size_t(face.width) * size_t(face.height)) << "the mask is not the face's size";
    // For a face 100 wide, the pixel at x 3, y 2 is byte 8 + 200 + 3 = 211.
    auto zone = [&](int x, int y) { return mask[8 + size_t(y) * size_t(face.width) + size_t(x)]; };
    // The bull's middle is the average position of the pixels that score 10; it need not be the
    // middle of the picture. The added 0.5 measures from pixel centres.
    double sx = 0, sy = 0;
    int tens = 0;
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x) {
            if (face.index(x, y) == 0) {
                EXPECT_EQ(zone(x, y), 0) << "a clear pixel scores at " << x << ", " << y;
            }
            if (zone(x, y) == 10) sx += x + 0.5, sy += y + 0.5, ++tens;
        }
    // With no tens the average below would divide by zero.
    ASSERT_GT(tens, 0) << "no pixel scores 10";
    const double cx = sx / tens, cy = sy / tens;
    EXPECT_EQ(zone(int(cx), int(cy)), 10) << "the middle of the bull is not zone 10";
    std::map<int, std::pair<double, double>> radii;  // zone: nearest and farthest from the bull
    int scoringFree = 0;
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x) {
            const int z = zone(x, y);
            // A mask byte of 255 is a hit without points and 0 is a miss. Neither belongs to a
            // ring, so both are left out of the radii.
            if (z == 255) ++scoringFree;
            if (z == 0 || z == 255) continue;
            ASSERT_LE(z, 10) << "zone " << z << " at " << x << ", " << y;
            const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // The first pixel of a zone sets both radii to its own distance; later ones find that
            // entry and widen it.
            auto [it, fresh] = radii.try_emplace(z, r, r);
            it->second = {std::min(it->second.first, r), std::max(it->second.second, r)};
        }
    // The zones kept are from 1 to 10, so ten entries mean that none is missing. The loop below
    // relies on this, as radii[z] would quietly add an empty entry for a missing zone.
    ASSERT_EQ(radii.size(), 10u) << "the face does not have all ten zones";
    // A ring may reach 1.5 pixels past the nearest pixel of the next one, since a round edge drawn
    // in square pixels is stepped. If zone 9 begins at 40, zone 10 may reach 41.5.
    for (int z = 10; z > 1; --z)
        EXPECT_LE(radii[z].second, radii[z - 1].first + 1.5) << "zone " << z << " reaches outside zone " << z - 1;
    EXPECT_GT(scoringFree, face.width * face.height / 10) << "the sheet round the rings should be a hit for no points";
    // The picture's middle need not be in the bull, but a shot there must count as a hit.
    EXPECT_NE(zone(face.width / 2, face.height / 2), 0) << "the face's middle is not part of the target";
}

// The steel mask needs no rings: any value but 0 is a hit. Hits may lie only on solid pixels of
// the plate, must include its middle and must fill over a third of its box, while the picture
// keeps some clear pixels round the plate.
TEST_F(RangeArt, SteelMaskIsThePlateItselfWithItsMiddleAHit) {
    const Picture plate = picture(steelPlate);
    const Bytes& mask = data(steelZones);
    // Both loops and the middle test index the mask by the plate's width, so a wrong size must
    // stop the test here.
    ASSERT_EQ(mask.size(), 8u + size_t(plate.width) * size_t(plate.height)) << "the mask is not the plate's size";
    int hits = 0;
    for (int y = 0; y < plate.height; ++y)
        for (int x = 0; x < plate.width; ++x) {
            const uint8_t z = mask[8 + size_t(y) * size_t(plate.width) + size_t(x)];
            if (z != 0) {
                ++hits;
                EXPECT_NE(plate.index(x, y), 0) << "a clear pixel of the plate rings at " << x << ", " << y;
            }
        }
    EXPECT_NE(mask[8 + size_t(plate.height / 2) * size_t(plate.width) + size_t(plate.width / 2)], 0)
        << "a shot at the plate's place misses it";
    EXPECT_GT(hits, plate.width * plate.height / 3);
    EXPECT_TRUE(plate.hasTransparent()) << "the plate hides the range round it";
}

// Holes are stretched into squares a few pixels wide at a distance: the engine takes the
// source pixel its step lands on, so the dark of a hole must be big enough to be met.
TEST_F(RangeArt, MarksAreSquareAndStillShowWhenSmall) {
    for (int n = singleHole; n < singleHole + 4; ++n) {
        const Picture hole = picture(n);
        EXPECT_EQ(hole.width, hole.height) << "hole picture " << n << " is drawn as a square";
        EXPECT_EQ(hole.index(0, 0), 0) << "hole picture " << n << " hides the face at its corners";
    }
    const Picture hole = picture(singleHole);
    for (int side = 2; side <= 12; ++side) {
        // The step is in 16.16 fixed point and rounded down. For a hole 32 wide drawn 5 wide it is
        // 419430, so column 4 reads source column 25. Rounding down also keeps the last column
        // inside the picture.
        const uint32_t step = (uint32_t(hole.width) << 16) / uint32_t(side);
        int dark = 0;
        for (int v = 0; v < side; ++v)
            for (int u = 0; u < side; ++u) {
                const int index = hole.index(int((u * step) >> 16), int((v * step) >> 16));
                const uint8_t* c = hole.palette + 3 * index;
                // A sample counts when it is not clear and its colour is dark; the palette holds
                // three bytes for each index.
                dark += index != 0 && luma({c[0], c[1], c[2]}) < 70;
            }
        EXPECT_GT(dark, 0) << "a hole drawn " << side << " pixels wide shows no dark";
    }
    // Each hit effect keeps its size through its frames and grows outward.
    for (int first : {firstHitEffect, firstHitEffect + 4}) {
        // Starting from zero lets the first frame pass whatever its size.
        int previousSpread = 0;
        for (int frame = 0; frame < 4; ++frame) {
            const Picture p = picture(first + frame);
            EXPECT_EQ(p.width, picture(first).width);
            EXPECT_EQ(p.height, picture(first).height);
            EXPECT_EQ(p.index(0, 0), 0) << "hit effect " << first + frame << " is not clear at its corner";
            // The spread is the distance from the middle to the farthest solid pixel, cut to whole
            // pixels. Equal spreads are allowed, so a frame may keep the reach of the one before
            // it but not lose a whole pixel of it.
            int spread = 0;
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x)
                    if (p.index(x, y) != 0) spread = std::max(spread, int(std::hypot(x - p.width / 2.0, y - p.height / 2.0)));
            EXPECT_GE(spread, previousSpread) << "hit effect " << first << " shrinks at frame " << frame;
            previousSpread = spread;
        }
    }
}

// The cells stay clear for the thumbnails: flat ground inside, seen through a picture's
// clear parts, and dark round them where the yellow frame of the chosen one is drawn.
TEST_F(RangeArt, CustomTargetCellsAreClearForThumbnailsAndTheirFrame) {
    const Screen panel = compose({customTargetPanel});
    for (int c = 0; c < thumbnailCells; ++c) {
        const Rect& cell = thumbnailCell[c];
        // A low spread means the ground has almost one shade, so nothing printed in the cell shows
        // through a thumbnail.
        EXPECT_LT(groundUnder(panel, cell).spread, 3.0) << "cell " << c << " is not clear";
        const int m = selectionMargin;
        // The two strips share no pixels: the top one takes both corners and the left one starts
        // at the cell's own top.
        const Rect frameTop{cell.left - m, cell.top - m, cell.right + m, cell.top};
        const Rect frameLeft{cell.left - m, cell.top, cell.left, cell.bottom};
        for (const Rect& band : {frameTop, frameLeft})
            EXPECT_LT(groundUnder(panel, band).mean, 90) << "the yellow frame round cell " << c << " falls on light ground";
        // For the buttons the margin is taken on all four sides, because a button drawn over any
        // side would cut into the frame.
        const Rect framed{cell.left - m, cell.top - m, cell.right + m, cell.bottom + m};
        for (const Rect& button : {motionButtonBounds[0], motionButtonBounds[1], motionButtonBounds[2], pageUpBounds,
                                   pageDownBounds})
            EXPECT_FALSE(overlap(button, framed)) << "a button covers cell " << c << " or its frame";
    }
}

// Icons 6 and 9 belong to no weapon but are bound: every icon shows a round of its own.
TEST_F(RangeArt, EveryCartridgeIconShowsARoundOfItsOwn) {
    std::set<Bytes> seen;
    for (int n = 0; n < cartridgeIconCount; ++n) {
        const Bytes& icon = data(cartridgeIcons + n);
        // The comparison starts at byte 776, so icons that differ only before it count as repeats.
        // The insert reports false when the same bytes are already in the set.
        EXPECT_TRUE(seen.insert(Bytes(icon.begin() + 776, icon.end())).second) << "icon " << n << " repeats another";
        const Picture p = picture(cartridgeIcons + n);
        // Brass, copper, nickel and hulls are warm or bright beside the gunmetal plate.
        int metal = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < roundsLoadedWindow.left - cartridgeIconBounds.left; ++x) {
                // The columns stop where the window for the number of rounds begins, so only the
                // part beside it is searched for a round.
                const uint8_t* c = p.palette + 3 * p.index(x, y);
                // Warm means red more than 50 above blue, as in 140, 100, 60; bright means any
                // channel over 150, as in 200, 200, 205. A dull grey such as 60, 65, 70 is
                // neither.
                metal += c[0] > c[2] + 50 || std::max({c[0], c[1], c[2]}) > 150;
            }
        EXPECT_GT(metal, 120) << "icon " << n << " shows no round";
    }
}

// ---- The sample Targets folder ----

class SampleTargets : public ::testing::Test {
protected:
    // The memory is started before any test calls the game's readers. Errors are made not fatal so
    // that a failed read comes back as a result, which the mask test needs when it tries one
    // reader after the other.
    static void SetUpTestSuite() {
        startMemoryOnce();
        setErrorsFatal(0);
    }
    void SetUp() override {
        // Without a generated set there is no folder to read, so the tests are skipped and do not
        // fail.
        if (generatedGameDir().empty()) GTEST_SKIP() << "this build generates no asset set";
    }
    static std::string folder() { return generatedGameDir() + "/Targets"; }

    // Decoded by the game's own reader of the file's kind, as the custom-target screen does.
    struct Decoded {
        // Zeroed at the start, so the destructor does not get random values when a test ends
        // before anything is decoded.
        DecodedImage image{};
        // The image is freed when the test leaves its scope, even through a failed ASSERT. A copy
        // of this struct would free the same image twice, so it is passed by reference.
        ~Decoded() { freeDecodedImage(&image); }
    };
    // Turns the readers' result of 0 for success into true. The file's bytes live only until this
    // returns.
    static bool decode(const std::string& path, bool gif, Decoded& out) {
        const Bytes bytes = readWholeFile(path);
        return (gif ? decodeGif : decodeBmp)(&out.image, bytes.data(), uint32_t(bytes.size())) == 0;
    }
};

struct SampleFile {
    const char* picture;
    bool gif;
    const char* mask;  // null for none
    bool sounds;
};
// Ram has a mask and sounds, while the other two show that a target may do without them. Ace is
// the BMP of the set, which brings the second reader into the test.
const SampleFile samples[] = {{"Ram.gif", true, "Masks/Ram.gif", true}, {"Ace.bmp", false, nullptr, false},
                              {"Cans.gif", true, nullptr, false}};

TEST_F(SampleTargets, TheGameReadsEveryPictureMaskAndSound) {
    for (const SampleFile& s : samples) {
        SCOPED_TRACE(s.picture);
        Decoded picture;
        // The reader's own message is added to the failure, as the result alone does not tell what
        // was wrong.
        ASSERT_TRUE(decode(folder() + "/" + s.picture, s.gif, picture)) << errorBuffer;
        EXPECT_EQ(picture.image.bitsPerPixel, 8u) << "only 8-bit pictures are shown";
        EXPECT_GE(picture.image.width, 100u);
        EXPECT_LE(picture.image.width, 640u);
        const size_t count = size_t(picture.image.width) * picture.image.height;
        const uint8_t* pixels = picture.image.pixels;
        // Ace is left out because it need not have a clear pixel; the others must use index 0
        // somewhere.
        if (std::string(s.picture) != "Ace.bmp") {
            EXPECT_NE(std::find(pixels, pixels + count, 0), pixels + count) << "a cut-out target shows no clear pixel";
        }
        if (s.mask) {
            // The screen tries the GIF reader first, then the BMP one.
            Decoded mask;
            // The second reader runs only when the first one fails, and it fills the same image.
            ASSERT_TRUE(decode(folder() + "/" + s.mask, true, mask) || decode(folder() + "/" + s.mask, false, mask));
            ASSERT_EQ(mask.image.bitsPerPixel, 8u);
            // One index walks both pixel arrays below, so a mask of another size must end the test
            // first.
            ASSERT_EQ(mask.image.width, picture.image.width) << "the mask is not the picture's size";
            ASSERT_EQ(mask.image.height, picture.image.height) << "the mask is not the picture's size";
            std::set<int> zones;
            for (size_t i = 0; i < count; ++i) {
                zones.insert(mask.image.pixels[i]);
                if (pixels[i] == 0) {
                    EXPECT_EQ(mask.image.pixels[i], 0) << "a clear pixel scores at " << i;
                }
            }
            // The count includes 0 for a miss when the mask has it, so four values can mean three
            // scoring zones.
            EXPECT_GE(zones.size(), 4u) << "the mask has no zones to speak of";
            // The set is ordered, so its last element is the highest value. A mask with a 255 for
            // hits without points would therefore fail here.
            EXPECT_EQ(*zones.rbegin(), 10) << "the best zone of the sample scores 10";
        }
        // Sounds are found by the picture's name without its ending: Ram.gif leads to Ram1.wav,
        // Ram2.wav and Ram3.wav.
        const std::string stem = std::string(s.picture).substr(0, std::string(s.picture).find('.'));
        for (int n = 1; n <= 3; ++n) {
            const std::string wave = folder() + "/" + stem + std::to_string(n) + ".wav";
            if (!s.sounds) {
                // A target listed as silent must have no such file, so a stray sound in the folder
                // is noticed.
                EXPECT_FALSE(std::filesystem::exists(wave));
                continue;
            }
            const Bytes bytes = readWholeFile(wave);
            SoundInfo info{};
            ASSERT_EQ(parseSound(&info, bytes.data(), uint32_t(bytes.size())), 0) << wave;
            EXPECT_EQ(sampleBits(info.format), 16u);
            EXPECT_EQ(info.format & SoundStereo, 0u);
            EXPECT_GT(info.length, 2000u) << wave << " is nearly empty";
            // The length is in bytes and a 16-bit mono sample takes two, so 44100 bytes at a rate
            // of 22050 last one second. The division drops fractions, so anything under three full
            // seconds passes.
            EXPECT_LT(info.length / 2 / info.rate, 3u) << wave << " is too long for a hit or a miss";
        }
    }
}

TEST_F(SampleTargets, RanzerMediaTakesEveryPictureAndMask) {
    for (const SampleFile& s : samples)
        for (const char* file : {s.picture, s.mask}) {
            // The mask is null for targets that have none.
            if (!file) continue;
            // The quotes keep a folder name with spaces in one piece, and 2>&1 puts error messages
            // into the output shown on failure.
            const CommandRun run = capture(std::string(RANZER_MEDIA) + " '" + folder() + "/" + file + "' 2>&1");
            EXPECT_EQ(run.status, 0) << file << ": " << run.output;
            // The exit status alone would not tell that the file was taken as a target picture, so
            // the printed verdict is looked for as well.
            EXPECT_NE(run.output.find("as a target picture: accepted"), std::string::npos) << run.output;
        }
}

}  // namespace
}  // namespace assets_test
