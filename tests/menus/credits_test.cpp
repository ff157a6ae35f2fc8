// The credits in the running game: three movies in turn, skipping, the end, and the
// palette, pointer and cursor as they were.
#include <algorithm>
#include <cstring>
#include <functional>

#include "input/cursor.h"
#include "tests/menus/menu_session.h"
#include "tools/authoring/flc_writer.h"

#ifdef RANZER_GAME_DIR

namespace {

using authoring::IndexedPicture;

// Each movie is one colour: red, green, blue; so the frame's centre tells which plays.
const uint8_t movieColours[3][3] = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}};

std::vector<uint8_t> plainMovie(int which, uint32_t width = 640, uint32_t height = 480, uint32_t frames = 3) {
    std::vector<IndexedPicture> pictures;
    for (uint32_t f = 0; f < frames; ++f) {
        IndexedPicture p;
        p.width = width;
        p.height = height;
        p.pixels.assign(width * height, static_cast<uint8_t>(1 + f % 2));
        for (int i = 1; i <= 2; ++i) std::memcpy(&p.palette[3 * i], movieColours[which], 3);
        pictures.push_back(p);
    }
    return authoring::encodeFlic(pictures, {.speed = 100});
}

// Which movie the frame's centre shows: '1' to '3', or '-' for anything else.
char shownMovie() {
    const uint8_t* p = headless::shownFrameRgb() + (240 * headless::shownFrameWidth() + 320) * 3;
    for (int k = 0; k < 3; ++k) {
        bool near = true;
        for (int c = 0; c < 3; ++c) near = near && std::abs(p[c] - movieColours[k][c]) < 16;
        if (near) return static_cast<char>('1' + k);
    }
    return '-';
}

class Credits : public MenuSession {
protected:
    static void SetUpTestSuite() {
        MenuSession::SetUpTestSuite();
        useOwnMovies();
    }
    void SetUp() override {
        MenuSession::SetUp();
        useDepth(16);
        for (int k = 0; k < 3; ++k) writeMovie(name(k), plainMovie(k));
        openTitleBackground();
        frames(2);
    }
    static std::string name(int k) { return "Credits" + std::to_string(k + 1) + ".flc"; }
    // Starts the credits with C and runs until the title menu is back, at most a minute of
    // frames: the movies seen in order, each once however long it played (a frame that
    // shows none of them, before a first movie frame exists, is left out).
    static std::string watch(const std::function<void(char)>& during = [](char) {}) {
        key("C");
        frame();
        std::string seen;
        for (int k = 0; k < 3600 && !onTop(Shown::TitleMenu); ++k) {
            char now = shownMovie();
            if (onTop(Shown::Credits) && now != '-' && (seen.empty() || seen.back() != now)) {
                seen += now;
                during(now);
            }
            EXPECT_FALSE(frame()) << "no key may end the program during the credits";
        }
        EXPECT_TRUE(onTop(Shown::TitleMenu)) << "the title menu is back after a minute: " << topName();
        // The title menu's first sample finishes the C button's click.
        frames(2);
        return seen;
    }
};

TEST_F(Credits, WithoutInputTheThreeMoviesPlayInTurnAndTheTitleComesBack) {
    EXPECT_EQ(watch(), "123");
}

TEST_F(Credits, AKeyOrClickDuringTheFirstSkipsToTheThirdAndDuringTheOthersMovesOn) {
    struct Case {
        const char* what;
        char during;  // the movie that gets the input
        std::function<void()> input;
        const char* seen;
    } cases[] = {
        {"a click during the first", '1', [] { press(LeftButton); release(LeftButton); }, "13"},
        {"a key during the first", '1', [] { key("Space"); }, "13"},
        {"a key during the second", '2', [] { key("A"); }, "123"},
        {"Escape during the third ends them", '3', [] { key("Escape"); }, "123"},
    };
    for (const Case& c : cases) {
        bool given = false;
        std::string seen = watch([&](char now) {
            if (now == c.during && !given) {
                given = true;
                c.input();
            }
        });
        EXPECT_EQ(seen, c.seen) << c.what;
    }
}

TEST_F(Credits, MoviesThatCannotPlayAreSkipped) {
    struct Case {
        const char* what;
        std::vector<int> missing;
        const char* seen;
    } cases[] = {{"no first", {0}, "23"}, {"no third", {2}, "12"}, {"none", {0, 1, 2}, ""}};
    for (const Case& c : cases) {
        for (int k : c.missing) removeMovie(name(k));
        EXPECT_EQ(watch(), c.seen) << c.what;
        for (int k = 0; k < 3; ++k) writeMovie(name(k), plainMovie(k));
    }
}

TEST_F(Credits, AMovieOfAnotherSizeShowsWhatFitsTheScreen) {
    writeMovie(name(0), plainMovie(0, 700, 520));
    writeMovie(name(1), plainMovie(1, 400, 300));
    EXPECT_EQ(watch(), "123") << "the small one shows at the top left, so the centre keeps the first's colour";
}

TEST_F(Credits, TheCursorHidesWhileTheyRunAndThePaletteAndPointerComeBack) {
    for (uint32_t depth : {16u, 8u}) {
        SCOPED_TRACE("depth " + std::to_string(depth));
        popAllScreens();
        useDepth(depth);
        openTitleBackground();
        moveTo(320, 400);
        frames(3);
        uint8_t palette[768];
        std::memcpy(palette, screenPalette, sizeof palette);
        uint64_t titleFrame = headless::shownFrameHash();
        moveTo(10, 10);
        int32_t shownWhileRunning = 1;
        watch([&](char) { shownWhileRunning = std::min(shownWhileRunning, cursorShowCount); });
        EXPECT_LE(shownWhileRunning, 0) << "the cursor hides";
        EXPECT_GT(cursorShowCount, 0) << "and shows again";
        EXPECT_EQ(std::memcmp(palette, screenPalette, sizeof palette), 0) << "the game's palette is back";
        frames(2);
        EXPECT_EQ(headless::pointerX(), 320);
        EXPECT_EQ(headless::pointerY(), 400);
        EXPECT_EQ(headless::shownFrameHash(), titleFrame) << "the title menu looks as before";
    }
}

}  // namespace

#endif
