// The menu screens as the review sheets show them: each composed in the game's drawing
// order with sample players, scores and catalogue weapons in the game's own fonts, and
// with its buttons pointed at and pressed.
#include <cstdio>
#include <string>

#include "assets/review/composed_screen.h"
#include "game/catalogue.h"
#include "menus/layouts/player_creation_layout.h"
#include "menus/layouts/rank_insignia_layout.h"
#include "menus/layouts/gallery_layout.h"
#include "menus/layouts/high_score_layout.h"
#include "menus/layouts/map_layout.h"
#include "menus/layouts/options_layout.h"
#include "menus/layouts/player_list_layout.h"
#include "menus/layouts/weapon_info_layout.h"
#include "menus/layouts/title_layout.h"
#include "widgets/shared_button_layout.h"

namespace {

constexpr int largeFont = 6, smallFont = 8, nameFont = 9;

// Looks a shared button up by the picture number of its normal state. A number that is not listed
// yields the first entry, not an error.
const SharedButtonLayout& shared(int normal) {
    for (const SharedButtonLayout& b : sharedButtons)
        if (b.normal == normal) return b;
    return sharedButtons[0];
}

// The rank is an offset that is added to the first insignia picture's number. An absent nickname
// is an empty string, not null, because listName reads its first character.
struct SamplePlayer {
    const char* first;
    const char* nick;
    const char* last;
    int rank;
};

// Names as the game stores them: each begins with a capital, the rest in lower case.
const SamplePlayer roster[] = {
    {"Anna", "Hawkeye", "Lindqvist", 3},  {"Bert", "", "Okafor", 0},   {"Carmen", "Doc", "Alvarez", 5},
    {"Dmitri", "", "Volkov", 1},          {"Eleanor", "Ellie", "Marchetti", 2},
    {"Maximilian", "Wolverine", "Brandenburg", 4},
};

// Anna, Hawkeye and Lindqvist give Anna "Hawkeye" Lindqvist. Bert has an empty nickname, so the
// quotes and their space are left out and the result is Bert Okafor.
std::string listName(const SamplePlayer& p) {
    std::string name = p.first;
    if (*p.nick) name += std::string(" \"") + p.nick + "\"";
    return name + " " + p.last;
}

// Feet, an apostrophe, inches and a double quote, as the form shows a height.
std::string feetAndInches(int inches) { return std::to_string(inches / 12) + "'" + std::to_string(inches % 12) + "\""; }

// Builds three screens from one drawing order: typing with a caret, OK pressed, and the height
// stepper held. The later two pass no caret of their own.
void addPlayerCreation(std::vector<ComposedScreen>& out, const std::vector<GameFont>& fonts) {
    const int cancel = 18, ok = 22;
    std::vector<DrawnPicture> order{titleBackgroundPicture, playerFormPicture};
    for (const NameFieldLayout& f : playerNameFields) order.push_back(f.boxPicture);
    // OK must stay second from the end, because the pressed screen below finds it by counting back
    // from the end of the list.
    order.insert(order.end(), {heightDisplayPicture, weightDisplayPicture, ok, cancel});
    // The order is first name, last name, nickname, which differs from SamplePlayer's. It has to
    // match playerNameFields, and the caret relies on index 2 being the nickname in both.
    const char* const names[] = {"Anna", "Lindqvist", "Hawkeye"};
    // The height must be the first text, since the stepper screen rewrites texts[0]. 67 inches is
    // 5 times 12 with 7 left over, so it shows as 5'7".
    std::vector<ScreenText> texts{
        {largeFont, heightTextAt.x, heightTextAt.y, feetAndInches(67)},
        {largeFont, weightTextAt.x, weightTextAt.y, "132lb"},
    };
    for (int i = 0; i < 3; ++i) texts.push_back({largeFont, playerNameFields[i].x, playerNameFields[i].y, names[i]});
    // The caret after the nickname, one space wide, under the letters.
    const GameFont& font = gameFont(fonts, largeFont);
    const NameFieldLayout& nick = playerNameFields[2];
    const int caretX = nick.x + gameTextWidth(font, names[2]);
    // The right and bottom edges are exclusive, as drawCaret reads them, so this is a line one
    // pixel high just below the letters.
    const Rect caret{caretX, nick.y + font.height, caretX + gameTextWidth(font, " "), nick.y + font.height + 1};

    ComposedScreen typing{"player-creation", order, 560, 330, texts, caret};
    out.push_back(typing);
    ComposedScreen okPressed{"player-creation-ok-pressed", order, 0, 0, texts};
    // Swaps the normal OK picture for the pressed one in place, so Cancel is still drawn after it.
    okPressed.order[okPressed.order.size() - 2] = DrawnPicture(shared(ok).pressed);
    okPressed.pointInto(shared(ok).bounds);
    out.push_back(okPressed);
    // The pressed stepper is added at the end of the order and so is drawn over the form. The
    // height goes up by one inch to 68, shown as 5'8".
    ComposedScreen stepping{"player-creation-height-up-held", plus(order, {heightUpStepper.pressed}), 0, 0, texts};
    stepping.texts[0].text = feetAndInches(68);
    stepping.pointInto(heightUpStepper.bounds);
    out.push_back(stepping);
}

void addPlayerList(std::vector<ComposedScreen>& out) {
    const int back = 18, deleteMode = 26;
    // The delete button sits at index 3, where the delete-mode screen below replaces it. Putting a
    // picture in front of it would make that screen replace the wrong one.
    const std::vector<DrawnPicture> order{titleBackgroundPicture, playerListBackground, playerListBoxPicture, deleteMode,
                                          back};
    ComposedScreen list{"player-list", order, 300, 232};
    int row = 0;
    for (const SamplePlayer& p : roster) {
        // The insignia's number is the first insignia plus the rank, and its vertical shift is the
        // row number times the pitch. Anna, in row 0 with rank 3, gets the fourth insignia with no
        // shift.
        list.order.push_back({playerListRankInsignia + p.rank, 0, playerListRowPitch * row});
        list.texts.push_back({nameFont, playerListNameAt.x, playerListNameAt.y + playerListRowPitch * row, listName(p),
                              false, playerListNameClipRight});
        ++row;
    }
    out.push_back(list);
    // Copied after the rows are filled in, so both screens show the same roster. The rows were
    // appended behind the buttons and leave index 3 where it was.
    ComposedScreen deleting = list;
    deleting.name = "player-list-delete-mode";
    deleting.order[3] = DrawnPicture(shared(deleteMode).pressed);
    deleting.pointInto(shared(deleteMode).bounds);
    deleting.texts.push_back({smallFont, deleteNoticeCentreX, deleteNoticeFirstY, "DELETE mode!", true});
    deleting.texts.push_back({smallFont, deleteNoticeCentreX, deleteNoticeSecondY, "Press DELETE to disable", true});
    out.push_back(deleting);
}

// The knob's x for a volume, as the options screen places it.
int knobX(int volume) { return volume * (knobRightmost - knobLeftmost) / 255 + knobLeftmost; }

void addOptions(std::vector<ComposedScreen>& out) {
    const int done = 24;
    // The knobs come after the tracks and before the cover, which is therefore drawn over them.
    // The drop-off picture must stay last, because the pressed screen replaces order.back(). A
    // volume of 200 puts its knob 200/255, or about 78 percent, of the way along; 96 gives about
    // 38 percent.
    const std::vector<DrawnPicture> order{titleBackgroundPicture,
                                          optionsPanelPicture,
                                          sliderTracksPicture,
                                          bindingListPicture,
                                          {sliderKnobPicture, knobX(200), soundSliderArea.top},
                                          {sliderKnobPicture, knobX(96), musicSliderArea.top},
                                          sliderCoverPicture,
                                          done,
                                          dropoffOnPicture};
    // There must be a name for each of the bindingCount rows. A missing one would be a null
    // pointer, from which no string can be made.
    const char* const bindings[bindingCount] = {"Mouse button #1", "SPACE", "Mouse button #2", "F", "B"};
    ComposedScreen options{"options", order, knobX(200) + 20, soundSliderArea.top + 20};
    for (int i = 0; i < bindingCount; ++i)
        options.texts.push_back({smallFont, bindingNameAt.x, bindingNameAt.y + bindingLinePitch * i, bindings[i]});
    out.push_back(options);
    ComposedScreen capturing = options;
    capturing.name = "options-capturing-reload";
    // Index 2 is the third binding. The pointer's height below uses the same row number, so the
    // two must change together.
    capturing.texts[2].text = "???????";
    capturing.pointerX = bindingListArea.left + 60;
    capturing.pointerY = bindingNameAt.y + bindingLinePitch * 2 + 6;
    out.push_back(capturing);
    ComposedScreen toggling = options;
    toggling.name = "options-dropoff-pressed";
    // The last picture in the order is the drop-off button, which is exchanged here for its other
    // state.
    toggling.order.back() = DrawnPicture(dropoffOffPicture);
    toggling.texts[0].text = "RIGHT ARROW";
    toggling.pointInto(dropoffButtonBounds);
    out.push_back(toggling);
}

// Text beyond 63 characters is cut to fit the buffer. A format with a single %g ignores b, which
// printf-style functions allow.
std::string formatted(const char* format, double a, double b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// The weapon information screen's text for the weapon at a choice-list position.
std::vector<ScreenText> weaponTexts(int gun) {
    // The position must be one the catalogue holds, since the returned pointer is used without a
    // test.
    const WeaponRecord& w = *weaponAt(uint32_t(gun));
    // Each line is paired with the entry of weaponDataRows at the same index, so the order here
    // decides where each value appears, and 14 rows are needed. %g keeps six significant digits:
    // 900 m/s times 3.2808399 is 2952.75591 and shows as 2952.76 fps. An energy of 1000 J shows as
    // 737.6 ft/lb.
    const std::string lines[] = {
        w.Caliber,
        w.Action,
        w.FireMode,
        w.RateOfFire,
        w.CyclicRate,
        formatted("%g m/s (%g fps)", double(w.MuzzleVelocity), double(w.MuzzleVelocity) * 3.2808399),
        formatted("%g J (%g ft/lb)", double(w.MuzzleEnergy), double(w.MuzzleEnergy) * 0.7376),
        w.MagazineText,
        formatted("%g kg", double(w.WeightEmpty)),
        formatted("%g kg", double(w.WeightLoaded)),
        formatted("%g cm", double(w.Length)),
        formatted("%g cm", double(w.BarrelLength)),
        w.Availability,
        w.Users,
    };
    std::vector<ScreenText> texts{{nameFont, weaponTitleCentreX, weaponFullNameY, w.FullName, true},
                                  {smallFont, weaponTitleCentreX, weaponCategoryY, w.Category, true}};
    int row = 0;
    for (const std::string& line : lines) texts.push_back({smallFont, weaponDataX, weaponDataRows[row++], line});
    // This figure has a place of its own outside the column of data rows, so it is added after the
    // loop.
    texts.push_back({smallFont, weaponInfoFigureX, weaponInfoFigureY, formatted("%g", double(w.InfoFigure))});
    return texts;
}

// The weapon whose FullName is widest in the name font.
int widestNamedWeapon(const std::vector<GameFont>& fonts) {
    // Position 0 is the starting candidate and the loop begins at 1. The comparison is strict, so
    // of equally wide names the earliest is kept.
    const GameFont& font = gameFont(fonts, nameFont);
    int widest = 0;
    for (uint32_t gun = 1; gun < WeaponCount; ++gun)
        if (gameTextWidth(font, weaponAt(gun)->FullName) > gameTextWidth(font, weaponAt(uint32_t(widest))->FullName))
            widest = int(gun);
    return widest;
}

// Composes the information screen for three weapons, each with the next button pointed at. Weapon
// 6 also supplies the pressed and loading screens.
void addWeaponInfo(std::vector<ComposedScreen>& out, const PictureSet& pictures, const std::vector<GameFont>& fonts) {
    // The widest name shows whether every name fits the card.
    for (int gun : {6, widestNamedWeapon(fonts), 12}) {
        std::vector<DrawnPicture> order{weaponInfoBackground, weaponInfoBackgroundOverlay};
        // A weapon may lack either picture in the set. It is then left out here, because compose
        // looks numbers up with at(), which throws on an unknown one.
        for (int picture : {weaponInfoFirstPicture + gun, weaponInfoSecondPicture + gun})
            if (pictures.count(picture)) order.push_back(picture);
        for (const ButtonLayout& b : {chooseWeaponButton, weaponInfoBackButton, previousWeaponButton, nextWeaponButton})
            order.push_back(b.normal);
        ComposedScreen info{"weapon-info-" + std::to_string(gun), order, 0, 0, weaponTexts(gun)};
        info.pointInto(nextWeaponButton.bounds);
        out.push_back(info);
        // The other weapons stop after their plain screen. The two screens that follow have fixed
        // names without a weapon number.
        if (gun != 6) continue;
        ComposedScreen pressed = info;
        pressed.name = "weapon-info-choose-pressed";
        // The button is found by its number and not by an index, because its place in the order
        // shifts when a weapon picture was left out above.
        for (DrawnPicture& d : pressed.order)
            if (d.number == chooseWeaponButton.normal) d = DrawnPicture(chooseWeaponButton.pressed);
        pressed.pointInto(chooseWeaponButton.bounds);
        out.push_back(pressed);
        ComposedScreen leaving = pressed;
        leaving.name = "weapon-info-loading";
        // The notice goes into overText, which compose draws after the texts, so it covers the
        // card's lettering as well as its pictures.
        leaving.overText.push_back(loadingNotice);
        out.push_back(leaving);
    }
}

void addMap(std::vector<ComposedScreen>& out, const PictureSet& pictures) {
    const SamplePlayer& player = roster[0];
    const int gun = 6;
    std::vector<DrawnPicture> order{mapPicture, mapPanelPicture};
    if (pictures.count(mapWeaponButtonPicture + gun)) order.push_back(mapWeaponButtonPicture + gun);
    // The full name is text 0 and the quoted nickname text 1. The long-name screen below
    // overwrites them by these indexes.
    const std::vector<ScreenText> names{
        {nameFont, mapNameCentreX, mapNameY, std::string(player.first) + " " + player.last, true, mapNameClipRight},
        {nameFont, mapNameCentreX, mapNicknameY, std::string("\"") + player.nick + "\"", true, mapNameClipRight}};
    ComposedScreen map{"map", order, 262, 330, names};
    // The insignia is drawn over the names and not beneath them. It is the first entry of
    // overText, which the long-name screen relies on when it changes the rank.
    map.overText.push_back(mapRankInsignia + player.rank);
    out.push_back(map);
    ComposedScreen pressed = map;
    pressed.name = "map-weapon-pressed";
    // Appended last, so it is drawn over the weapon button. The pointer is then put within that
    // button's bounds.
    pressed.order.push_back(mapWeaponHotSpotPicture);
    pressed.pointInto(mapWeaponButtonBounds);
    out.push_back(pressed);
    // Names as long as the form takes them run past the clip edge and far to the left.
    ComposedScreen longName = map;
    longName.name = "map-long-name";
    const SamplePlayer longest{"Konstantinos", "Deadeye Dominique", "Kowalczykowski", 4};
    longName.texts[0].text = std::string(longest.first) + " " + longest.last;
    longName.texts[1].text = std::string("\"") + longest.nick + "\"";
    longName.overText[0] = DrawnPicture(mapRankInsignia + longest.rank);
    // A negative x makes compose leave the pointer out, so nothing hides the names.
    longName.pointerX = -1;
    out.push_back(longName);
}

void addGallery(std::vector<ComposedScreen>& out, const PictureSet& pictures) {
    ComposedScreen album{"gallery", {galleryBackground}, 330, 250};
    if (pictures.count(galleryFirstPicture))
        album.order.push_back(galleryFirstPicture);
    else
        album.standIns.push_back(galleryPictureBounds);
    out.push_back(album);
    ComposedScreen next = album;
    next.name = "gallery-next-pressed";
    next.order.push_back(galleryNextButton.pressed);
    next.pointInto(galleryNextButton.bounds);
    out.push_back(next);
}

void addHighScores(std::vector<ComposedScreen>& out) {
    const int back = 24;
    // The next-table button must stay last, since the paging screen swaps order.back() for its
    // pressed picture.
    const std::vector<DrawnPicture> order{highScoreBackground, highScoreHeading,   highScoreNamePlate,
                                          highScoreBoard,      highScoreColumnHeads, back,
                                          previousTableButton.normal, nextTableButton.normal};
    ComposedScreen table{"high-scores", order, 300, 440};
    table.texts.push_back({largeFont, highScoreTitleCentreX, rangeNameY, rangeName(Skeet), true});
    // The range gives the index of its first table, and that index gives the table's name.
    table.texts.push_back({largeFont, highScoreTitleCentreX, tableNameY, highScoreTableNames[rangeFirstTable[Skeet]], true});
    struct Entry {
        const char* name;
        int gun, score;
    };
    // Listed from the highest score to the lowest, because nothing here sorts them. The last one
    // is negative and so shows a minus sign in the score column.
    const Entry entries[] = {{"Doc", 0, 2450}, {"Hawkeye", 1, 2210}, {"Wolverine", 3, 1875}, {"Dmitri", 0, 960}, {"Bert", 2, -35}};
    int position = 0;
    for (const Entry& e : entries) {
        // The first entry stands on the first row and the fifth four pitches below it. The counter
        // moves on here, once per entry, and the three columns share the resulting y.
        const int y = highScoreFirstRowY + highScoreRowPitch * position++;
        table.texts.push_back({smallFont, scoreNameCentreX, y, e.name, true});
        table.texts.push_back({smallFont, scoreWeaponCentreX, y, weaponAt(uint32_t(e.gun))->ShortName, true});
        table.texts.push_back({smallFont, scoreValueCentreX, y, std::to_string(e.score), true});
    }
    out.push_back(table);
    ComposedScreen paging = table;
    paging.name = "high-scores-next-pressed";
    paging.order.back() = DrawnPicture(nextTableButton.pressed);
    paging.pointInto(nextTableButton.bounds);
    out.push_back(paging);
}

}  // namespace

// The screens come back in the order of these calls, which is also their order in the overview
// picture. Their names become file names, so two screens with the same name would write to the
// same file.
std::vector<ComposedScreen> menuScreens(const PictureSet& pictures, const std::vector<GameFont>& fonts) {
    std::vector<ComposedScreen> out;
    addPlayerCreation(out, fonts);
    addPlayerList(out);
    addOptions(out);
    addWeaponInfo(out, pictures, fonts);
    addMap(out, pictures);
    addGallery(out, pictures);
    addHighScores(out);
    return out;
}
