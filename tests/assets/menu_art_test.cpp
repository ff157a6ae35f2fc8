// The menu screens' art against their layouts: every picture in the box its layout
// gives, hot spots and transparency where the screens rely on them, the game's text on
// calm ground that its letters and the caret read on, and colours that 15- and 16-bit
// displays show as designed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art_checks.h"
#include "assets/catalogue.h"
#include "game/catalogue.h"
#include "generated_set.h"
#include "menus/layouts/gallery_layout.h"
#include "menus/layouts/high_score_layout.h"
#include "menus/layouts/map_layout.h"
#include "menus/layouts/options_layout.h"
#include "menus/layouts/player_creation_layout.h"
#include "menus/layouts/player_list_layout.h"
#include "menus/layouts/rank_insignia_layout.h"
#include "menus/layouts/title_layout.h"
#include "menus/layouts/weapon_info_layout.h"

namespace assets_test {
namespace {

using MenuArt = ArtTest;

TEST_F(MenuArt, PicturesSitInTheBoxesOfTheirLayouts) {
    struct Placed {
        int number;
        Rect box;
    };
    std::vector<Placed> placed{
        {playerFormPicture, playerFormBounds},       {heightDisplayPicture, heightDisplayBounds},
        {weightDisplayPicture, weightDisplayBounds}, {playerListBackground, fullScreen},
        {playerListBoxPicture, playerListBox},       {optionsPanelPicture, optionsPanelBounds},
        {sliderTracksPicture, sliderTracksBounds},   {bindingListPicture, bindingListBounds},
        {sliderCoverPicture, sliderCoverBounds},     {sliderKnobPicture, sliderKnobBounds},
        {dropoffOnPicture, dropoffButtonBounds},     {dropoffOffPicture, dropoffButtonBounds},
        {weaponInfoBackground, weaponInfoBackgroundBounds}, {weaponInfoBackgroundOverlay, weaponInfoOverlayBounds},
        {loadingNotice, loadingNoticeBounds},        {mapPicture, mapBounds},
        {mapPanelPicture, mapPanelBounds},           {mapWeaponHotSpotPicture, mapWeaponHotSpotBounds},
        {galleryBackground, fullScreen},             {highScoreBackground, fullScreen},
        {highScoreHeading, highScoreHeadingBounds},  {highScoreNamePlate, highScoreNamePlateBounds},
        {highScoreBoard, highScoreBoardBounds},      {highScoreColumnHeads, highScoreColumnHeadsBounds},
    };
    for (const ButtonLayout& b : {previousWeaponButton, nextWeaponButton, chooseWeaponButton, weaponInfoBackButton,
                                  previousTableButton, nextTableButton})
        for (int n : {b.normal, b.pressed}) placed.push_back({n, b.bounds});
    for (const ButtonLayout& b : {galleryPreviousButton, galleryBackButton, galleryNextButton}) {
        EXPECT_EQ(b.normal, 0) << "the gallery's buttons are printed on its page";
        placed.push_back({b.pressed, b.bounds});
    }
    for (const NameFieldLayout& f : playerNameFields) placed.push_back({f.boxPicture, f.box});
    for (const ButtonLayout& b : {heightUpStepper, heightDownStepper, weightUpStepper, weightDownStepper}) {
        EXPECT_EQ(b.normal, 0);
        EXPECT_EQ(b.highlighted, 0);
        placed.push_back({b.pressed, b.bounds});
    }
    for (const Placed& p : placed) {
        ASSERT_TRUE(has(p.number)) << "picture " << p.number << " is missing";
        expectBox(picture(p.number), p.box, p.number);
    }
}

TEST_F(MenuArt, ClickAreasAreWholeBoxesAndHotSpotsShowWhenPressed) {
    // A field box is the area that takes the focus, a stepper's pressed picture the area
    // it answers to: both fill their boxes, so what is seen is what is clicked.
    for (const NameFieldLayout& f : playerNameFields) expectFilled(f.boxPicture);
    for (const ButtonLayout& b : {heightUpStepper, heightDownStepper, weightUpStepper, weightDownStepper})
        expectFilled(b.pressed);
    for (const ButtonLayout& b : {galleryPreviousButton, galleryBackButton, galleryNextButton}) expectFilled(b.pressed);
    // The loading notice is drawn over whatever the screen shows, so it covers its box.
    EXPECT_FALSE(picture(loadingNotice).hasTransparent()) << "the loading notice shows what lies beneath";
    // The map's weapon hot spot frames the weapon button: lit round it, clear over it.
    const Picture frame = picture(mapWeaponHotSpotPicture);
    const Rect& weapon = mapWeaponButtonBounds;
    int overWeapon = 0, round = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const bool opaque = frame.index(x, y) != 0;
            (weapon.contains(frame.x + x, frame.y + y) ? overWeapon : round) += opaque;
        }
    EXPECT_EQ(overWeapon, 0) << "the pressed hot spot hides the weapon's picture";
    EXPECT_GT(round, (frame.width * frame.height - weapon.width() * weapon.height()) / 3) << "the hot spot barely shows";
    // The steppers at rest are part of the readouts, exactly under their pressed pictures.
    for (const auto& [readout, steppers] :
         {std::pair{heightDisplayBounds, std::pair{heightUpStepper, heightDownStepper}},
          std::pair{weightDisplayBounds, std::pair{weightUpStepper, weightDownStepper}}})
        for (const ButtonLayout& b : {steppers.first, steppers.second}) {
            EXPECT_TRUE(b.bounds.left >= readout.left && b.bounds.right <= readout.right && b.bounds.top >= readout.top &&
                        b.bounds.bottom <= readout.bottom)
                << "stepper " << b.pressed << " lies outside its readout";
        }
}

TEST_F(MenuArt, SliderKnobFitsItsTravelAndTheCoverLeavesTheSlotsClear) {
    const Picture knob = picture(sliderKnobPicture);
    for (const Rect& slider : {soundSliderArea, musicSliderArea}) {
        EXPECT_GE(knobLeftmost + knob.x, slider.left);
        EXPECT_LE(knobRightmost + knob.x + knob.width, slider.right) << "the knob runs out of its slider";
        EXPECT_GE(slider.top + knob.y, slider.top);
        EXPECT_LE(slider.top + knob.y + knob.height, slider.bottom);
    }
    // The pointer holds the knob at its middle.
    EXPECT_NEAR(knob.x + knob.width / 2.0, knobGrab + 0.5, 1.0);
    EXPECT_TRUE(knob.hasTransparent()) << "the knob's rounded corners show the slot";
    // The cover is drawn after the knobs: nothing of it may lie inside a slot.
    const Picture cover = picture(sliderCoverPicture);
    int covered = 0;
    for (const Rect& slider : {soundSliderArea, musicSliderArea})
        for (int y = slider.top; y < slider.bottom; ++y)
            for (int x = slider.left; x < slider.right; ++x)
                covered += cover.index(x - cover.x, y - cover.y) != 0;
    EXPECT_EQ(covered, 0) << "picture " << sliderCoverPicture << " hides the knobs in " << covered << " pixels";
    EXPECT_TRUE(cover.hasTransparent());
}

TEST_F(MenuArt, PlayerListBoxHoldsEightRowsOfNamesAndInsignia) {
    const Picture box = picture(playerListBoxPicture);
    ASSERT_GE(box.height, playerListRows * playerListRowPitch) << "row 7 must be inside the list box";
    const int nameHeight = int(le16(data(9), 0));
    for (int row = 0; row < playerListRows; ++row) {
        const int rowTop = box.y + row * playerListRowPitch, rowBottom = rowTop + playerListRowPitch;
        const int nameTop = playerListNameAt.y + row * playerListRowPitch;
        EXPECT_GE(nameTop, rowTop) << "row " << row;
        EXPECT_LE(nameTop + nameHeight, rowBottom) << "row " << row << "'s name spills into the next row";
        const int insigniaTop = playerListRankInsigniaBounds.top + row * playerListRowPitch;
        EXPECT_GE(insigniaTop, rowTop) << "row " << row;
        EXPECT_LE(insigniaTop + playerListRankInsigniaBounds.height(), rowBottom) << "row " << row;
    }
    EXPECT_LE(box.x, playerListNameAt.x);
    EXPECT_GE(box.x + box.width, playerListNameClipRight) << "names are clipped inside the box";
}

TEST_F(MenuArt, TextLinesSitOnCalmDarkGround) {
    const int small = fontHeight(8), name = fontHeight(9), large = fontHeight(6);
    const Screen list = compose({titleBackgroundPicture, playerListBackground, playerListBoxPicture});
    for (int row = 0; row < playerListRows; ++row) {
        const int y = playerListNameAt.y + row * playerListRowPitch;
        expectCalmDarkGround(list, {playerListNameAt.x, y, playerListNameClipRight, y + name},
                             "player list row " + std::to_string(row));
    }
    for (int y : {deleteNoticeFirstY, deleteNoticeSecondY})
        expectCalmDarkGround(list, {deleteNoticeCentreX - 70, y, deleteNoticeCentreX + 70, y + small},
                             "the delete-mode line at y " + std::to_string(y));
    const Screen options = compose({titleBackgroundPicture, optionsPanelPicture, sliderTracksPicture, bindingListPicture});
    for (int i = 0; i < bindingCount; ++i) {
        const int y = bindingNameAt.y + bindingLinePitch * i;
        expectCalmDarkGround(options, {bindingNameAt.x, y, bindingListArea.right - 8, y + small},
                             "binding line " + std::to_string(i));
    }
    // The map centres a name on mapNameCentreX and clips it only on the right, so a long
    // name reaches the screen's left edge: all of that must be nameplate.
    const Screen map = compose({mapPicture, mapPanelPicture});
    for (int y : {mapNameY, mapNicknameY})
        expectCalmDarkGround(map, {0, y, mapNameClipRight, y + name}, "the map's name line at y " + std::to_string(y));
    const Screen scores = compose({highScoreBackground, highScoreHeading, highScoreNamePlate, highScoreBoard,
                                   highScoreColumnHeads});
    for (int y : {rangeNameY, tableNameY})
        expectCalmDarkGround(scores, {highScoreTitleCentreX - 110, y, highScoreTitleCentreX + 110, y + large},
                             "the high-score heading at y " + std::to_string(y));
    for (int position = 0; position < highScoreRows; ++position) {
        const int y = highScoreFirstRowY + highScoreRowPitch * position;
        for (const auto& [centre, half] : {std::pair{scoreNameCentreX, 100}, std::pair{scoreWeaponCentreX, 46},
                                           std::pair{scoreValueCentreX, 46}})
            expectCalmDarkGround(scores, {centre - half, y, centre + half, y + small},
                                 "high-score row " + std::to_string(position));
    }
}

std::string formatted(const char* format, double a, double b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Every weapon's every line, as the screen formats it, lies on the data card's calm dark
// ground and clear of the movie and of the weapon's pictures.
TEST_F(MenuArt, EveryWeaponsTextFitsTheInformationScreen) {
    const Screen screen = compose({weaponInfoBackground, weaponInfoBackgroundOverlay});
    // The text column ends at the data card's edge, clear of the display case's frame.
    const int caseLeft = weaponMovieBounds.left - 12;
    for (uint32_t gun = 0; gun < WeaponCount; ++gun) {
        const WeaponRecord& w = *weaponAt(gun);
        const std::string lines[] = {
            w.Caliber, w.Action, w.FireMode, w.RateOfFire, w.CyclicRate,
            formatted("%g m/s (%g fps)", double(w.MuzzleVelocity), double(w.MuzzleVelocity) * 3.2808399),
            formatted("%g J (%g ft/lb)", double(w.MuzzleEnergy), double(w.MuzzleEnergy) * 0.7376), w.MagazineText,
            formatted("%g kg", double(w.WeightEmpty)), formatted("%g kg", double(w.WeightLoaded)),
            formatted("%g cm", double(w.Length)), formatted("%g cm", double(w.BarrelLength)), w.Availability, w.Users};
        for (size_t i = 0; i < std::size(lines); ++i) {
            if (lines[i].empty()) continue;
            const Rect box = textBox(8, weaponDataX, weaponDataRows[i], lines[i], false);
            const std::string what = std::string(w.FullName) + ": \"" + lines[i] + "\"";
            EXPECT_LE(box.right, caseLeft) << what << " runs into the display case";
            EXPECT_LE(box.bottom, weaponProfileBounds.top) << what << " runs into the side view";
            expectCalmDarkGround(screen, box, what);
        }
        // The widest name decides: it must lie whole on the card, which runs off the
        // screen's left edge.
        const Rect title = textBox(9, weaponTitleCentreX, weaponFullNameY, w.FullName, true);
        EXPECT_GE(title.left, 0) << w.FullName << " runs off the screen's left edge";
        EXPECT_LE(title.right, caseLeft) << w.FullName << " runs into the display case";
        expectCalmDarkGround(screen, title, w.FullName);
        expectCalmDarkGround(screen, textBox(8, weaponTitleCentreX, weaponCategoryY, w.Category, true), w.Category);
        const Rect figure = textBox(8, weaponInfoFigureX, weaponInfoFigureY, formatted("%g", double(w.InfoFigure)), false);
        EXPECT_GE(figure.top, weaponMovieBounds.bottom) << "the figure lies under the movie";
        expectCalmDarkGround(screen, figure, std::string(w.FullName) + "'s figure");
    }
}

// The map's places are drawn inside the spots that choose them, each named there on a
// plaque, and the panel across the top hides none of them.
TEST_F(MenuArt, EveryPlaceOfTheMapIsNamedInsideItsSpot) {
    const Screen map = compose({mapPicture, mapPanelPicture});
    for (const MapSpot& spot : mapSpots) {
        EXPECT_GE(spot.area.top, mapPanelBounds.bottom) << "the panel covers a spot of the map";
        if (spot.action == NoSpotAction) continue;
        int lettering = 0;
        for (int y = spot.area.top; y < spot.area.bottom; ++y)
            for (int x = spot.area.left; x < spot.area.right; ++x) {
                const Rgb c = map.at(x, y);
                lettering += c.r > 200 && c.g > 185 && c.b > 140 && c.b < c.r - 25;  // cream, not white
            }
        EXPECT_GT(lettering, 20) << "the spot at " << spot.area.left << ", " << spot.area.top
                                 << " shows no name of its place";
    }
    const Rect& weapon = mapWeaponButtonBounds;
    EXPECT_LE(weapon.bottom, mapPanelBounds.bottom);
    EXPECT_LE(mapRankInsigniaBounds.bottom, mapPanelBounds.bottom);
    EXPECT_LE(mapRankInsigniaBounds.right, weapon.left) << "the insignia and the weapon overlap";
}

// Luminance contrast as the eye weighs a thin line or a letter's edge against its ground:
// the ratio of the lighter to the darker relative luminance, each plus 0.05.
double contrast(Rgb a, Rgb b) {
    auto luminance = [](Rgb c) {
        auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a) + 0.05, lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

// Typed names are cream letters with a dark rim in a warm box, and the caret is a line of
// one pixel under them: pure blue in 16-bit colour, entry 31 of the game palette in 8-bit.
// The pure blue is darker than most grounds and the palette's blue lighter, so the box's
// tone must lie between them to set both off.
TEST_F(MenuArt, NameFieldsSetOffTheCaretInBothDepthsAndTheirLetters) {
    const Bytes& palette = data(1);
    const Rgb carets[] = {{0, 0, 255}, {palette[93], palette[94], palette[95]}};
    // The font's colour list runs from its rim (value 1) to its letters' face (value 15).
    const Bytes& font = data(6);
    const size_t count = le16(font, 2), offsets = 6 + count;
    const size_t colours = offsets + le16(font, offsets + 2 * count) + 1;
    auto fontColour = [&](size_t value) {
        return Rgb{font[colours + 3 * value], font[colours + 3 * value + 1], font[colours + 3 * value + 2]};
    };
    const Rgb rim = fontColour(1), face = fontColour(15);
    const Screen form = compose({titleBackgroundPicture, playerFormPicture, 132, 133, 134});
    for (const NameFieldLayout& f : playerNameFields) {
        const int height = int(le16(font, 0));
        const Ground g = groundUnder(form, {f.x, f.y, f.box.right - 8, f.y + height + 1});
        EXPECT_LT(g.spread, 6.0) << "field " << f.boxPicture << " has a busy texture";
        const Rgb tone = form.at(f.x, f.y + height);  // where the caret is drawn
        EXPECT_GT(tone.r, tone.b + 40) << "field " << f.boxPicture << " is not a warm tone";
        for (const Rgb& caret : carets)
            EXPECT_GT(contrast(tone, caret), 1.5) << "the caret (" << caret.r << ", " << caret.g << ", " << caret.b
                                                  << ") does not stand out in field " << f.boxPicture;
        EXPECT_GT(contrast(tone, face), 4.5) << "the letters do not read in field " << f.boxPicture;
        EXPECT_GT(contrast(tone, rim), 3.0) << "the letters' rim does not show in field " << f.boxPicture;
    }
}

// A display of 15 or 16 bits keeps the top 5 bits of each channel (6 of green in 5-6-5).
// Each colour a picture uses must come through both unchanged (green within the sixth
// bit's widening), or the screen's colours drift from the design: greys lean green,
// blue-grey steel turns teal.
TEST_F(MenuArt, EveryPictureColourSurvivesHighColour) {
    auto widen5 = [](int v) { return v << 3 | v >> 2; };
    auto widen6 = [](int v) { return v << 2 | v >> 4; };
    for (const auto& [number, resource] : *resources_) {
        ResourceKind kind{};
        if (!catalogueKind(number, kind) || kind != ResourceKind::Picture) continue;
        const Picture p = picture(number);
        std::vector<bool> used(256, false);
        for (int i = 0; i < p.width * p.height; ++i) used[p.indices[i]] = true;
        int drifting = 0;
        std::string example;
        for (int i = 1; i < 256; ++i) {
            if (!used[size_t(i)]) continue;
            const int r = p.palette[3 * i], g = p.palette[3 * i + 1], b = p.palette[3 * i + 2];
            const bool kept = widen5(r >> 3) == r && widen5(b >> 3) == b && widen5(g >> 3) == g &&
                              std::abs(widen6(g >> 2) - g) <= 2;
            if (kept) continue;
            if (drifting++ == 0)
                example = "(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ")";
        }
        EXPECT_EQ(drifting, 0) << "picture " << number << " has " << drifting
                               << " colours that high colour shows otherwise, such as " << example;
    }
}

}  // namespace
}  // namespace assets_test
