// The weapon information screen in the running game: its figures, the movie in its case in
// 8 and 16 bits, damaged and missing movies, stepping through the list, Back and Choose,
// and the held-weapon pictures it prepares.
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "game/catalogue.h"
#include "game/weapon_pictures.h"
#include "menus/layouts/weapon_info_layout.h"
#include "tests/menus/menu_session.h"
#include "tools/authoring/flc_writer.h"
#include "tools/replay/text_probe.h"

#ifdef RANZER_GAME_DIR

namespace {

using authoring::IndexedPicture;

// Each test picks a weapon position, opens the screen over the title background, lets frames pass,
// and then reads the shown frame as pixels, text or a hash. Movies are built in memory and written
// under the file names the weapon list gives; the fixture removes them before each test, so a test
// starts without any. The colour depth has to be set before a movie is built, because the square's
// colour depends on it. The tests share the game's global state, so a screen left open must be
// popped before the next one opens.
constexpr uint32_t MovieWidth = 100, MovieHeight = 60;
// A pixel that the square covers in the first frame only, and one it never covers.
constexpr Point squareSpot{weaponMovieBounds.left + 15, weaponMovieBounds.top + 25};
// The square fills rows 20 to 39, so row 50 stays clear however many frames there are. Column 15
// of the other spot lies in the first frame's columns 10 to 29 but not in the second's 20 to 39.
constexpr Point clearSpot{weaponMovieBounds.left + 80, weaponMovieBounds.top + 50};

struct Colour {
    uint8_t rgb[3];
};
// The square's colour in high colour: a mid green, which 5-6-5 pixels shown as 5-5-5 would
// turn dark. In 8 bits a colour of the game's palette, which the remap keeps exactly.
Colour squareColour() {
    if (pixelDepth != 8) return {{40, 170, 60}};
    // A palette entry takes three bytes, so colour 100 starts at byte 300. It is read at the time
    // of the call, so the 8-bit mode must already be set.
    return {{screenPalette[3 * 100], screenPalette[3 * 100 + 1], screenPalette[3 * 100 + 2]}};
}

// A square on colour 0, moving right by ten pixels a frame.
std::vector<uint8_t> squareMovie(uint32_t frames = 2) {
    // Eight frames are the limit: the eighth covers columns 80 to 99, and a ninth would run over
    // into the next row.
    const Colour colour = squareColour();
    std::vector<IndexedPicture> pictures;
    for (uint32_t f = 0; f < frames; ++f) {
        IndexedPicture p;
        p.width = MovieWidth;
        p.height = MovieHeight;
        p.pixels.assign(MovieWidth * MovieHeight, 0);
        // Entry 1 of the palette starts at byte 3; entry 0 is left alone as the clear colour.
        std::copy(colour.rgb, colour.rgb + 3, p.palette.begin() + 3);
        for (uint32_t y = 20; y < 40; ++y)
            for (uint32_t x = 10 + 10 * f; x < 30 + 10 * f; ++x) p.pixels[y * MovieWidth + x] = 1;
        pictures.push_back(p);
    }
    return authoring::encodeFlic(pictures, {.speed = 100});
}

// The movie file of a list position, without "Movies:".
std::string movieFile(uint32_t gun) { return std::string(weaponAt(gun)->MovieName).substr(7); }

uint32_t shownPixel(Point p) {
    // Rows follow one another without padding, three bytes a pixel. The point has to lie inside
    // the frame, as nothing checks it here.
    const uint8_t* rgb = headless::shownFrameRgb() + (static_cast<size_t>(p.y) * headless::shownFrameWidth() + p.x) * 3;
    return static_cast<uint32_t>(rgb[0]) << 16 | rgb[1] << 8 | rgb[2];
}

// The square's colour, within high colour's rounding.
bool squareColoured(uint32_t rgb) {
    const Colour want = squareColour();
    // High colour keeps five bits of red and blue, so a channel comes back a little off: 60
    // becomes 7 in five bits, which is 56 or 57 when widened. The palette's colours have to match
    // exactly.
    int tolerance = pixelDepth == 8 ? 0 : 8;
    int got[3] = {static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF)};
    for (int c = 0; c < 3; ++c)
        if (std::abs(got[c] - want.rgb[c]) > tolerance) return false;
    return true;
}

// Any other result of the search counts as not shown.
bool shows(uint32_t font, const std::string& text) { return findShownText(font, text) == TextSearch::Found; }

// The game logs into LogFile.Txt in its current folder, the program folder here.
size_t logLinesWith(const std::string& text) {
    // A log that cannot be opened gives no lines, and so a count of 0.
    std::ifstream log("LogFile.Txt");
    size_t n = 0;
    // Adds one for a line that holds the text, however often it occurs there.
    for (std::string line; std::getline(log, line);) n += line.find(text) != std::string::npos;
    return n;
}

Point centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Starts each test in 16 bits with no weapon's movie on disk, and gives the tests the two steps
// they repeat: opening the screen and pressing a button.
class WeaponInfo : public MenuSession {
protected:
    static void SetUpTestSuite() {
        MenuSession::SetUpTestSuite();
        // Follows the base class's set-up and holds for the whole suite, while the movie files
        // themselves are cleared before each test.
        useOwnMovies();
    }
    void SetUp() override {
        MenuSession::SetUp();
        useDepth(16);
        // A movie left by an earlier test would otherwise spoil the pictures taken without one.
        for (uint32_t g = 0; g < WeaponCount; ++g) removeMovie(movieFile(g));
    }
    // The weapon is set first because the screen starts from the current player's. Screens already
    // open are not closed, so a test that opens twice calls popAllScreens in between.
    static void open(uint32_t gun, uint32_t mode = FromPlayerScreens) {
        currentPlayer.Gun = gun;
        openTitleBackground();
        openWeaponInformation(mode);
        frames(3);
    }
    static void press(const ButtonLayout& b) {
        Point p = centre(b.bounds);
        click(p.x, p.y);
        // Takes the pointer off the button, so that it does not rest there in the frames checked
        // next.
        moveTo(639, 479);
        frame();
    }
};

TEST_F(WeaponInfo, TheFiguresShowInMetricAndImperialUnits) {
    // The imperial figures follow from the metric ones: 367 / 0.3048 gives 1204.07 fps, and 2831 *
    // 0.7376 gives 2088.15 ft/lb.
    struct Case {
        uint32_t gun;
        std::vector<std::string> lines;
    } cases[] = {
        {0, {"Over-Under Skeet Gun", "367 m/s (1204.07 fps)", "2831 J (2088.15 ft/lb)", "3.4 kg", "3.45 kg",
             "119.38 cm", "76.2 cm", "1.69583"}},
        {17, {"Selective-Fire Rifle", "945 m/s (3100.39 fps)", "1764 J (1301.13 ft/lb)", "3.583 kg", "4.066 kg",
              "100 cm", "51 cm", "0.0698293", "(CYCLIC) 600-940rpm"}},
    };
    for (const Case& c : cases) {
        popAllScreens();
        open(c.gun);
        uint32_t font = 8;
        for (const std::string& line : c.lines) {
            // Compares addresses, not text: just the first entry is the title, which is looked for
            // in font 9 and the rest in font 8.
            bool title = &line == &c.lines.front();
            EXPECT_TRUE(shows(title ? 9 : font, line)) << "position " << c.gun << ": " << line;
        }
    }
}

TEST_F(WeaponInfo, TheMovieTurnsInItsCaseWithColourZeroClearInBothDepths) {
    for (uint32_t depth : {16u, 8u}) {
        SCOPED_TRACE("depth " + std::to_string(depth));
        popAllScreens();
        useDepth(depth);
        open(0);
        // What the case looks like at this spot without a movie, taken anew for each depth because
        // the same picture comes out in different colours.
        uint32_t withoutMovie = shownPixel(clearSpot);
        popAllScreens();
        writeMovie(movieFile(0), squareMovie());
        open(0);
        EXPECT_TRUE(squareColoured(shownPixel(squareSpot))) << std::hex << shownPixel(squareSpot);
        EXPECT_EQ(shownPixel(clearSpot), withoutMovie) << "colour 0 lets the case show";
        // The square moves on with the next frame and comes back as the movie loops.
        std::string seen;
        for (int k = 0; k < 40; ++k) {
            frame();
            char now = squareColoured(shownPixel(squareSpot)) ? 'g' : '.';
            // Notes changes only, so green, green, case, case, green is kept as "g.g".
            if (seen.empty() || seen.back() != now) seen += now;
        }
        // Three entries mean that the square left the spot and returned, or came and went again; a
        // movie that stopped on its second frame would give two at most.
        EXPECT_GE(seen.size(), 3u) << "the square and the case in turn: " << seen;
        // The next depth begins by looking at the case without a movie.
        removeMovie(movieFile(0));
    }
}

TEST_F(WeaponInfo, SwitchingBetweenWindowAndFullScreenKeepsTheMoviesColours) {
    // With a single frame the square never leaves its spot, so a wrong colour can only come from
    // the switch.
    writeMovie(movieFile(0), squareMovie(1));
    open(0);
    ASSERT_TRUE(squareColoured(shownPixel(squareSpot)));
    switchWindowAndFullScreen();
    // Without a real change from 5-6-5 to 5-5-5 the checks below would prove nothing, so the test
    // stops here.
    ASSERT_EQ(pixelDepth, 15u) << "the window here is 5-5-5";
    frames(2);
    EXPECT_TRUE(squareColoured(shownPixel(squareSpot))) << std::hex << shownPixel(squareSpot);
    switchWindowAndFullScreen();
    frames(2);
    EXPECT_TRUE(squareColoured(shownPixel(squareSpot))) << std::hex << shownPixel(squareSpot);
}

TEST_F(WeaponInfo, ADamagedOrMissingMovieShowsNoMovieAndNothingElseChanges) {
    open(3);
    uint64_t withoutMovie = headless::shownFrameHash();
    std::vector<uint8_t> badFlags = squareMovie();
    // Byte 14 begins the flags word of a FLC header. The rest of the file stays a good movie, so
    // the flags alone must get it refused.
    badFlags[14] = 1;
    std::vector<uint8_t> notAMovie(400, 0x5A);
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    } cases[] = {{"flags not 3", badFlags}, {"no movie header", notAMovie}, {"empty", {}}};
    for (const Case& c : cases) {
        popAllScreens();
        writeMovie(movieFile(3), c.file);
        // The log keeps growing from case to case, so only the difference counts.
        size_t refusalsBefore = logLinesWith("Flic file");
        open(3);
        // Enough frames for a refusal repeated at every one to show up in the log.
        frames(30);
        EXPECT_EQ(headless::shownFrameHash(), withoutMovie) << c.what;
        EXPECT_LE(logLinesWith("Flic file"), refusalsBefore + 1) << c.what << ": refused once, not every frame";
        press(nextWeaponButton);
        EXPECT_EQ(currentPlayer.Gun, 4u) << c.what << ": the screen goes on working";
    }
}

TEST_F(WeaponInfo, TheArrowsWrapAroundTheList) {
    open(0);
    press(previousWeaponButton);
    EXPECT_EQ(currentPlayer.Gun, WeaponCount - 1);
    EXPECT_TRUE(shows(9, weaponAt(WeaponCount - 1)->FullName));
    press(nextWeaponButton);
    EXPECT_EQ(currentPlayer.Gun, 0u);
    EXPECT_TRUE(shows(9, weaponAt(0)->FullName));
}

TEST_F(WeaponInfo, BackRestoresTheWeaponAndChooseKeepsAndSavesIt) {
    useConfig("[PLAYER1]\r\nFirstName = \"Ann\"\r\nGun = 3\r\n");
    currentPlayer = roster[0];
    open(3);
    // Two steps lead from 3 to 5, so a Back that undid just the last step would leave 4.
    press(nextWeaponButton);
    press(nextWeaponButton);
    press(weaponInfoBackButton);
    EXPECT_EQ(currentPlayer.Gun, 3u);
    frame();
    EXPECT_TRUE(onTop(Shown::TitleMenu)) << "opened from the player screens: " << topName();
    popAllScreens();
    open(3, FromMap);
    press(nextWeaponButton);
    key("q");
    frames(2);
    EXPECT_EQ(currentPlayer.Gun, 3u);
    EXPECT_TRUE(onTop(Shown::Map)) << "opened from the map, q leads back to it: " << topName();
    // Neither of the two ways back has written the configuration.
    EXPECT_FALSE(configSaved());
    popAllScreens();
    open(3);
    press(nextWeaponButton);
    key("C");
    frames(2);
    EXPECT_TRUE(onTop(Shown::WeaponInfo)) << "Choose has no key: " << topName();
    press(chooseWeaponButton);
    EXPECT_EQ(currentPlayer.Gun, 4u);
    EXPECT_TRUE(onTop(Shown::Map)) << topName();
    // The configuration began with Gun = 3, so a 4 can only come from the save that Choose makes.
    EXPECT_NE(configText().find("Gun = 4\r\n"), std::string::npos) << configText();
}

TEST_F(WeaponInfo, LeavingKeepsTheChosenWeaponsRestingPicturesLoaded) {
    // Frames 10, 15 and 20 are absent: with low memory they may be purged even for the chosen
    // weapon.
    const std::vector<uint32_t> lowMemoryFrames = {6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23, 24, 25};
    for (uint32_t low : {0u, 1u}) {
        popAllScreens();
        // Set before the screen opens, so that the whole visit and the choice run under it.
        lowMemory = low;
        open(9);
        press(chooseWeaponButton);
        for (uint32_t gun = 0; gun < WeaponCount; ++gun) {
            for (uint32_t f = 0; f < HeldWeaponFrames; ++f) {
                bool kept = gun == 9 && (low ? std::count(lowMemoryFrames.begin(), lowMemoryFrames.end(), f) > 0
                                             : f < HeldWeaponRestingFrames);
                // Checks the other weapons too: a picture that stayed locked without being the
                // chosen weapon's would fail here.
                EXPECT_EQ(heldWeaponPicture(gun, f)->purgeable, kept ? 0u : 1u)
                    << "low memory " << low << ", position " << gun << ", frame " << f;
            }
        }
    }
    // The setting is global and would carry over into later tests.
    lowMemory = 0;
}

}  // namespace

#endif
