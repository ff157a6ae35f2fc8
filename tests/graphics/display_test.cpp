// Opening the display in its modes and depths, each failing step with its report, the
// 8-bit fallback of start-up, lost surfaces, the palette rules, presenting and the window
// position kept across full screen.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <string>

#include "graphics/blitters.h"
#include "graphics/display_messages.h"
#include "graphics/pixel_formats.h"
#include "graphics/startup_display.h"
#include "graphics_fixture.h"

namespace {

using namespace graphics_test;
using platform::DisplayStep;

class Display : public DisplayTest {};

// Runs openDisplay repeatedly without closing in between, so each open must also replace the
// display before it.
TEST_F(Display, ObtainedDepthFollowsTheModeAndTheLayout) {
    struct Case {
        const char* name;
        uint32_t asked, flags;
        // Applies to full-screen modes only: the windowed rows set it and still expect 15.
        bool fullScreen565;
        uint32_t depth;
    } cases[] = {
        {"8 full screen", 8, FullScreen, true, 8},
        {"8 windowed", 8, 0, true, 8},
        {"16 full screen 5-6-5", 16, FullScreen, true, 16},
        {"16 full screen 5-5-5", 16, FullScreen, false, 15},
        {"15 asks for a 16-bit mode", 15, FullScreen, true, 16},
        {"16 windowed is 5-5-5", 16, 0, true, 15},
        {"15 windowed", 15, 0, true, 15},
        {"16 full screen with a frame buffer", 16, FullScreen | SystemFrameBuffer, false, 15},
    };
    for (const Case& c : cases) {
        // Must come before the open, which is when the layout is examined and pixelDepth settled.
        headless::setFullScreen565(c.fullScreen565);
        ASSERT_EQ(openDisplay(640, 480, c.asked, c.flags), 0) << c.name << ": " << errorBuffer;
        EXPECT_EQ(pixelDepth, c.depth) << c.name;
        EXPECT_EQ(displayIsFullScreen(), (c.flags & FullScreen) != 0) << c.name;
        EXPECT_EQ(headless::windowIsFullScreen(), (c.flags & FullScreen) != 0) << c.name;
        // The pitch and row offsets belong to the locked frame. At two bytes a pixel the pitch is
        // 1280 and row 479 starts at 479 x 1280.
        lockFrame();
        EXPECT_EQ(framePitch, 640 * (c.depth == 8 ? 1u : 2u)) << c.name;
        EXPECT_EQ(rowOffsets[479], 479 * framePitch) << c.name;
        EXPECT_EQ(clipRect.right, 640);
        EXPECT_EQ(clipRect.bottom, 480);
    }
}

TEST_F(Display, LayoutThatCannotBeProbedStaysSixteenBits) {
    headless::setFullScreen565(false);
    // The layout really is 5-5-5 here, but with drawing on the surface failing the open cannot
    // find that out, so it keeps the 16 bits asked for instead of failing.
    headless::failDisplayStep(DisplayStep::SurfaceDrawing, true);
    ASSERT_EQ(openDisplay(640, 480, 16, FullScreen), 0);
    EXPECT_EQ(pixelDepth, 16u);
}

// Makes one step fail at a time and expects a result of 1 with that step's own text. The opens ask
// for 8 bits so that the palette step takes part.
TEST_F(Display, EachFailingStepReportsItselfAndFailsTheOpen) {
    struct Case {
        DisplayStep step;
        // Some steps belong to one mode only, such as the clipper in a window, and the back
        // surface has a different message in each.
        bool fullScreen;
        const char* message;
    } cases[] = {
        {DisplayStep::Device, true, "Couldn't create the direct draw buffer\n"},
        {DisplayStep::CooperativeLevel, false, "Couldn't set direct draw cooperative level\n"},
        {DisplayStep::DisplayMode, true, "Couldn't set direct draw display mode\n"},
        {DisplayStep::PrimarySurface, true, "Couldn't create the frontbuffer surface\n"},
        {DisplayStep::BackSurface, true, "Couldn't get attached surface on the front buffer\n"},
        {DisplayStep::BackSurface, false, "Couldn't create the backbuffer for window\n"},
        {DisplayStep::Clipper, false, "Couldn't create clipper\n"},
        {DisplayStep::ClipperWindow, false, "Couldn't set clipper hwnd\n"},
        {DisplayStep::ClipperOnPrimary, false, "Couldn't set clipper for frontbuffer\n"},
        {DisplayStep::Palette, true, "Couldn't create the palette\n"},
        {DisplayStep::Palette, false, "Couldn't create the palette\n"},
        {DisplayStep::Lock, true, "I could not lock the backbuffer!\n"},
    };
    for (const Case& c : cases) {
        headless::failDisplayStep(c.step, true);
        // Emptied first, because the two palette cases expect the same text and the second could
        // otherwise pass on what the first left behind.
        errorBuffer[0] = 0;
        EXPECT_EQ(openDisplay(640, 480, 8, c.fullScreen ? FullScreen : 0), 1) << c.message;
        EXPECT_STREQ(errorBuffer, c.message);
        // A failed open must not leave a primary surface and a frame pointer standing together,
        // since drawing would take that for a working display.
        EXPECT_FALSE(primarySurfaceExists() && frameBase) << c.message;
        // The failure stays in force until it is switched off, so this has to come before the
        // second open, which proves that nothing of the failed attempt blocks a later one.
        headless::failDisplayStep(c.step, false);
        // The next open starts clean.
        EXPECT_EQ(openDisplay(640, 480, 8, c.fullScreen ? FullScreen : 0), 0) << c.message << errorBuffer;
    }
}

TEST_F(Display, WindowWithoutItsBitmapShowsTheBackSurface) {
    // The missing bitmap is not an error: the open succeeds and the window draws into the back
    // surface instead. That is also why the depth is 16 here, where a window normally gets 15.
    headless::failDisplayStep(DisplayStep::FrameBitmap, true);
    ASSERT_EQ(openDisplay(640, 480, 16, 0), 0);
    // Without the bitmap the layout comes from the surface itself.
    EXPECT_EQ(pixelDepth, 16u);
    EXPECT_TRUE(drawingIntoSurface());
    lockFrame();
    // Full red in 5-6-5. Read as 5-5-5 it would give red 30 of 31 and not 255, so the check below
    // also confirms the layout.
    setFramePixel(3, 4, 0xF800);
    presentFrame();
    ASSERT_NE(headless::shownFrameRgb(), nullptr);
    // Three bytes a pixel with rows packed at 640 pixels: (4 x 640 + 3) x 3 = 7689.
    const uint8_t* p = headless::shownFrameRgb() + (4 * 640 + 3) * 3;
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
}

// The first argument of openStartupDisplay asks for low resolution, the second for full screen.
// Each call follows a change in which depths are refused, so its result shows what was tried.
TEST_F(Display, StartUpFallsBackToEightBitsThenGivesUp) {
    headless::refuseDisplayBits(16, true);
    openStartupDisplay(false, true);
    EXPECT_EQ(pixelDepth, 8u);
    headless::refuseDisplayBits(16, false);
    openStartupDisplay(false, true);
    EXPECT_EQ(pixelDepth, 16u);
    // Low resolution never asks for 16 bits, even when they are there.
    openStartupDisplay(true, true);
    EXPECT_EQ(pixelDepth, 8u);
    headless::refuseDisplayBits(8, true);
    headless::refuseDisplayBits(16, true);
    // With both depths refused the call ends the process, so it runs in a child process. Exit code
    // 3 is reached only if the call returns, and then the expected code 0 is not met.
    EXPECT_EXIT(
        {
            openStartupDisplay(false, true);
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Display, StartUpInAWindowStaysInOne) {
    for (bool lowResolution : {false, true}) {
        openStartupDisplay(lowResolution, false);
        EXPECT_FALSE(displayIsFullScreen()) << "low resolution " << lowResolution;
        EXPECT_FALSE(headless::windowIsFullScreen()) << "low resolution " << lowResolution;
        // Compares two truths: the depth is 8 exactly when low resolution was asked for.
        EXPECT_EQ(pixelDepth == 8, lowResolution) << pixelDepth;
    }
}

// Covers surfaces lost with and without a change of display mode. In both, lockFrame alone has to
// bring them back, without an error text and with a usable frame pointer.
TEST_F(Display, LostSurfacesAreRestoredWhenTheFrameIsLocked) {
    for (bool modeChanged : {false, true}) {
        ASSERT_EQ(openDisplay(640, 480, 16, FullScreen), 0);
        headless::loseSurfaces(modeChanged);
        errorBuffer[0] = 0;
        lockFrame();
        ASSERT_NE(frameBase, nullptr) << "mode changed " << modeChanged;
        EXPECT_STREQ(errorBuffer, "");
        EXPECT_TRUE(frameIsLocked());
        // The low five bits are blue in both 5-5-5 and 5-6-5, so the blue byte of pixel 0 must
        // come out as 255 whichever layout the restored surface has.
        setFramePixel(0, 0, 0x001F);
        presentFrame();
        // Presenting releases the lock, so a caller has to lock again before it draws the next
        // frame.
        EXPECT_FALSE(frameIsLocked());
        EXPECT_EQ(headless::shownFrameRgb()[2], 255) << "mode changed " << modeChanged;
    }
}

TEST_F(Display, PaletteReachesALostPrimaryOnceRestored) {
    ASSERT_EQ(openDisplay(640, 480, 8, FullScreen), 0);
    headless::loseSurfaces(false);
    const uint8_t blue[3] = {0, 0, 255};
    // The palette is set while the primary is lost. The colour must be kept and applied once
    // lockFrame restores the surface, or pixel 0 would show with the old entry 9.
    setScreenPalette(9, 1, blue);
    lockFrame();
    setFramePixel(0, 0, 9);
    presentFrame();
    EXPECT_EQ(Bytes(headless::shownFrameRgb(), headless::shownFrameRgb() + 3), Bytes(blue, blue + 3));
}

TEST_F(Display, FailedLockLeavesNoTargetAndPrimitivesDrawNothing) {
    ASSERT_EQ(openDisplay(640, 480, 8, FullScreen), 0);
    // After the failed lock the frame pointer is null, and the three drawing calls below must
    // check for that instead of writing through it.
    headless::failDisplayStep(DisplayStep::Lock, true);
    lockFrame();
    EXPECT_EQ(frameBase, nullptr);
    EXPECT_STREQ(errorBuffer, "Can't lock the buffer bits!\n");
    // None of these is 0, so the keyed blit would also have left a mark at (0, 0) had anything
    // been drawn; the pixel read after the good lock must still be 0.
    const uint8_t pixels[4] = {1, 2, 3, 4};
    blit8(0, 0, 2, 2, 0, pixels);
    blitKeyed8(0, 0, 2, 2, 0, pixels);
    copyRows(0, 0, 4, 1, 0, pixels);
    headless::failDisplayStep(DisplayStep::Lock, false);
    lockFrame();
    EXPECT_EQ(framePixel(0, 0), 0u);
}

// Entry 0 stays black and entry 255 white, whatever is set. The palette holds three bytes an
// entry, so entry 1 starts at byte 3, entry 254 at 762 and entry 255 at 765.
TEST_F(Display, PaletteKeepsItsFirstAndLastEntries) {
    ASSERT_EQ(openDisplay(640, 480, 8, FullScreen), 0);
    EXPECT_EQ(screenPalette[0], 0);
    EXPECT_EQ(screenPalette[765], 255);
    Bytes p = testPalette();
    setScreenPalette(0, 256, p.data());
    EXPECT_EQ(Bytes(screenPalette + 3, screenPalette + 765), Bytes(p.begin() + 3, p.begin() + 765));
    EXPECT_EQ(screenPalette[0] | screenPalette[1] | screenPalette[2], 0);
    EXPECT_EQ(screenPalette[765] & screenPalette[766] & screenPalette[767], 255);

    Bytes before(screenPalette, screenPalette + 768);
    const uint8_t red[6] = {200, 0, 0, 100, 0, 0};
    // None of these four calls may change a byte: an empty run, the fixed last entry, a start
    // beyond the table and the fixed first entry.
    setScreenPalette(7, 0, red);
    setScreenPalette(255, 1, red);
    setScreenPalette(300, 1, red);
    setScreenPalette(0, 1, red);
    EXPECT_EQ(Bytes(screenPalette, screenPalette + 768), before);
    // From entry 0 the first colour is skipped and the second lands on entry 1.
    setScreenPalette(0, 2, red);
    EXPECT_EQ(screenPalette[3], 100);
    // A run past entry 254 is cut there.
    setScreenPalette(254, 2, red);
    EXPECT_EQ(screenPalette[762], 200);
    EXPECT_EQ(screenPalette[765], 255);
}

TEST_F(Display, EightBitFramesAreShownThroughTheCurrentPalette) {
    for (uint32_t flags : {FullScreen, FullScreen | SystemFrameBuffer, 0u}) {
        ASSERT_EQ(openDisplay(640, 480, 8, flags), 0);
        Bytes p = testPalette();
        setScreenPalette(0, 256, p.data());
        lockFrame();
        // Draws each index once along row 10, so column x of the shown row is palette entry x.
        for (int32_t x = 0; x < 256; ++x) setFramePixel(x, 10, static_cast<uint32_t>(x));
        presentFrame();
        const uint8_t* row = headless::shownFrameRgb() + 10 * 640 * 3;
        // The ends are left out because entries 0 and 255 do not take the test palette's colours;
        // they are checked below as black and white.
        for (uint32_t x = 1; x < 255; ++x) EXPECT_EQ(Bytes(row + 3 * x, row + 3 * x + 3), Bytes(&p[3 * x], &p[3 * x + 3])) << x;
        EXPECT_EQ(Bytes(row, row + 3), Bytes(3, 0)) << flags;
        EXPECT_EQ(Bytes(row + 765, row + 768), Bytes(3, 255)) << flags;
        // A palette change while the frame is locked shows at the next present, and the
        // frame stays locked for drawing.
        lockFrame();
        const uint8_t green[3] = {0, 255, 0};
        setScreenPalette(5, 1, green);
        // Setting the palette must not drop the lock the caller already holds. Index 5 is still in
        // the frame from the first present, so only its colour changes.
        EXPECT_NE(frameBase, nullptr);
        presentFrame();
        row = headless::shownFrameRgb() + 10 * 640 * 3;
        EXPECT_EQ(row[3 * 5 + 1], 255) << flags;
    }
}

TEST_F(Display, PresentShowsTheFrameInEveryDepthAndTarget) {
    struct Case {
        uint32_t asked, flags;
    } cases[] = {{16, FullScreen}, {16, FullScreen | SystemFrameBuffer}, {16, 0}};
    for (const Case& c : cases) {
        ASSERT_EQ(openDisplay(640, 480, c.asked, c.flags), 0);
        lockFrame();
        fillFrame(0);
        // White depends on the layout, 5-5-5 or 5-6-5, so it is built from the depth actually
        // obtained rather than the one asked for.
        uint32_t white = colourToPixel(255, 255, 255, pixelDepth);
        setFramePixel(639, 479, white);
        uint64_t shown = headless::shownFrameCount();
        presentFrame();
        EXPECT_EQ(headless::shownFrameCount(), shown + 1);
        const uint8_t* rgb = headless::shownFrameRgb();
        // The last pixel of the frame takes bytes 921597 to 921599, so a present that drops the
        // last row or column shows up here.
        EXPECT_EQ(Bytes(rgb + (479 * 640 + 639) * 3, rgb + 640 * 480 * 3), Bytes(3, 255)) << c.flags;
        EXPECT_EQ(rgb[0], 0);
        // Drawing goes on into the same target after the present.
        lockFrame();
        // The presented pixel must still be there after the present; code that redraws only part
        // of a frame relies on that.
        EXPECT_EQ(framePixel(639, 479), white) << c.flags;
    }
}

// The shown frame is kept as it was presented and only turned into RGB when asked: drawing
// that goes on into the same target before anyone looks must not show in it.
TEST_F(Display, ShownFrameIsTheFrameAsPresentedEvenWhenDrawingGoesOn) {
    struct Case {
        uint32_t asked, flags;
    } cases[] = {{16, FullScreen}, {16, FullScreen | SystemFrameBuffer}, {16, 0}, {8, FullScreen | SystemFrameBuffer}, {8, 0}};
    for (const Case& c : cases) {
        ASSERT_EQ(openDisplay(640, 480, c.asked, c.flags), 0);
        // In 8 bits entry 7 is white and entry 8 blue.
        const uint8_t colours[6] = {255, 255, 255, 0, 0, 255};
        // Set for the deeper modes too, where the pixels are built from colours and the palette
        // plays no part.
        setScreenPalette(7, 2, colours);
        const bool indexed = pixelDepth == 8;
        lockFrame();
        fillFrame(0);
        setFramePixel(100, 200, indexed ? 7 : colourToPixel(255, 255, 255, pixelDepth));
        presentFrame();
        uint64_t presented = headless::shownFrameCount();
        lockFrame();
        // The repaint comes before the first call for the RGB picture. If the kept frame were just
        // a reference to the drawing target, the white pixel would come out blue.
        fillFrame(indexed ? 8 : colourToPixel(0, 0, 255, pixelDepth));
        const uint8_t* rgb = headless::shownFrameRgb();
        EXPECT_EQ(Bytes(rgb + (200 * 640 + 100) * 3, rgb + (200 * 640 + 101) * 3), Bytes(3, 255)) << c.asked << " " << c.flags;
        EXPECT_EQ(Bytes(rgb, rgb + 3), Bytes(3, 0)) << c.asked << " " << c.flags;
        // Neither drawing nor asking for the RGB picture counts as showing a frame.
        EXPECT_EQ(headless::shownFrameCount(), presented);
    }
}

TEST_F(Display, WindowReturnsToItsPlaceAfterFullScreen) {
    ASSERT_EQ(openDisplay(640, 480, 16, 0), 0);
    // Moves the window to (100, 50) with a wrong size of 100 x 100. The next open must keep the
    // corner and correct the size to the frame plus its borders.
    headless::setWindowPlacement(platform::WindowRect{100, 50, 200, 150});
    ASSERT_EQ(openDisplay(640, 480, 16, 0), 0);
    platform::WindowRect r = headless::windowPlacement();
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 50);
    uint32_t outerWidth, outerHeight;
    platform::outerWindowSize(640, 480, &outerWidth, &outerHeight);
    EXPECT_EQ(r.right - r.left, static_cast<int32_t>(outerWidth));
    EXPECT_EQ(r.bottom - r.top, static_cast<int32_t>(outerHeight));
    // The extra width is split evenly between the left and right borders, so the client area
    // starts half of it in from the window's edge.
    EXPECT_EQ(clientOriginX(), 100 + static_cast<int32_t>(outerWidth - 640) / 2);

    ASSERT_EQ(openDisplay(640, 480, 16, FullScreen), 0);
    EXPECT_EQ(clientOriginX(), 0);
    // Puts the window where a full-screen one would be. The next windowed open must go back to the
    // place remembered before full screen, not to this one.
    headless::setWindowPlacement(platform::WindowRect{0, 0, 640, 480});
    ASSERT_EQ(openDisplay(640, 480, 16, 0), 0);
    EXPECT_EQ(headless::windowPlacement().left, 100);
    EXPECT_EQ(headless::windowPlacement().top, 50);

    // A work area that starts further right and down moves the window onto it.
    headless::setWorkArea(platform::WindowRect{120, 60, 1920, 1080});
    ASSERT_EQ(openDisplay(640, 480, 16, FullScreen), 0);
    ASSERT_EQ(openDisplay(640, 480, 16, 0), 0);
    EXPECT_EQ(headless::windowPlacement().left, 120);
    EXPECT_EQ(headless::windowPlacement().top, 60);
}

TEST_F(Display, MinMaxInfoKeepsTheWindowAtTheFrameSize) {
    platform::MinMaxInfo info{};
    // With no frame size set there is nothing to hold the window to, so the call must answer
    // false.
    displayWidth = 0;
    EXPECT_FALSE(displayMinMaxInfo(&info));
    ASSERT_EQ(openDisplay(640, 480, 16, 0), 0);
    ASSERT_TRUE(displayMinMaxInfo(&info));
    uint32_t w, h;
    platform::outerWindowSize(640, 480, &w, &h);
    // Two different sizes are in play: the maximised size is the bare frame, while the tracking
    // limits include the window's borders.
    EXPECT_EQ(info.maxSizeWidth, 640);
    EXPECT_EQ(info.maxSizeHeight, 480);
    EXPECT_EQ(info.minTrackWidth, static_cast<int32_t>(w));
    EXPECT_EQ(info.maxTrackHeight, static_cast<int32_t>(h));
}

TEST_F(Display, ClosingTwiceOrWithoutAnOpenIsHarmless) {
    closeDisplay();
    closeDisplay();
    EXPECT_FALSE(primarySurfaceExists());
    ASSERT_EQ(openDisplay(640, 480, 16, FullScreen | SystemFrameBuffer), 0);
    closeDisplay();
    closeDisplay();
    EXPECT_EQ(frameBase, nullptr);
    // With nothing open, presenting and locking must return quietly and leave the frame pointer
    // null.
    presentFrame();
    lockFrame();
    EXPECT_EQ(frameBase, nullptr);
}

TEST_F(Display, RefusesFramesItsRowTableCannotHold) {
    // The row table holds 480 rows, so 481 is refused; the next line refuses a depth of 24.
    // Smaller frames open normally.
    EXPECT_EQ(openDisplay(640, 481, 16, FullScreen), 1);
    EXPECT_EQ(openDisplay(640, 480, 24, FullScreen), 1);
    EXPECT_EQ(openDisplay(320, 200, 8, FullScreen), 0);
    lockFrame();
    EXPECT_EQ(framePitch, 320u);
    // A taller frame of the same pitch gets the rows the smaller one had no use for.
    EXPECT_EQ(openDisplay(320, 480, 8, FullScreen), 0);
    lockFrame();
    // The pitch is 320 both times, so it cannot be used as a sign that the table is up to date.
    // With 200 rows before, row 479 needs filling in now: 479 x 320 = 153280.
    EXPECT_EQ(rowOffsets[479], 479u * 320);
}

// Reads an 8-bit RGB PNG back; empty when it is not one.
Bytes readPng(const std::string& path, uint32_t* width, uint32_t* height) {
    // libpng's simplified reading interface needs the structure zeroed and its version set before
    // the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // The format has to be chosen before the buffer is sized, because PNG_IMAGE_SIZE works from
    // it: three bytes a pixel here. The row stride of 0 passed below means tightly packed rows.
    image.format = PNG_FORMAT_RGB;
    Bytes rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    *width = image.width;
    *height = image.height;
    return rgb;
}

TEST_F(Display, ShownFramesAreHashedAndWrittenAsPng) {
    TempFolder folder;
    const std::string path = folder.file("frame.png");
    // No frame has been shown yet, so there is nothing to write and the call must report failure.
    EXPECT_FALSE(headless::writeShownFramePng(path.c_str()));
    ASSERT_EQ(openDisplay(640, 480, 16, FullScreen), 0);
    lockFrame();
    fillFrame(0);
    // Draws a slanting line of changing colours, wrapping at the bottom: column 500 lands on row
    // 20. Red and blue vary along it, so swapped channels or shifted rows would alter the picture
    // read back.
    for (int32_t x = 0; x < 640; ++x) setFramePixel(x, x % 480, colourToPixel(static_cast<uint8_t>(x), 255, static_cast<uint8_t>(255 - x), 16));
    presentFrame();
    const uint8_t* rgb = headless::shownFrameRgb();
    // Copied out, since later presents change the shown frame, while this picture is compared with
    // the file.
    Bytes shown(rgb, rgb + 640 * 480 * 3);
    uint64_t hash = headless::shownFrameHash();
    EXPECT_EQ(hash, headless::rgbHash(shown.data(), shown.size()));
    ASSERT_TRUE(headless::writeShownFramePng(path.c_str()));
    uint32_t w = 0, h = 0;
    // Width and height start at 0 and are set only by a successful read, so a file that cannot be
    // read fails these checks too.
    EXPECT_EQ(readPng(path, &w, &h), shown);
    EXPECT_EQ(w, 640u);
    EXPECT_EQ(h, 480u);
    // The same frame again hashes the same; one pixel more does not.
    lockFrame();
    presentFrame();
    EXPECT_EQ(headless::shownFrameHash(), hash);
    lockFrame();
    // The slanting line crosses row 300 only at column 300, so this pixel was black until now and
    // the frame really does differ by one pixel.
    setFramePixel(5, 300, 0xFFFF);
    presentFrame();
    EXPECT_NE(headless::shownFrameHash(), hash);
}

}  // namespace
