// Where the SDL backend puts the 640 x 480 frame in outputs of many sizes.
#include <gtest/gtest.h>

#include "platform/sdl/sdl_internal.h"

namespace {

TEST(SdlViewport, KeepsTheAspectWithWholeStepsWhenTheyFit) {
    struct Case {
        int outputWidth, outputHeight;
        SDL_Rect expected;
    } cases[] = {
        {640, 480, {0, 0, 640, 480}},
        {1280, 960, {0, 0, 1280, 960}},
        {1920, 1080, {320, 60, 1280, 960}},
        {1000, 700, {180, 110, 640, 480}},
        {2560, 1440, {320, 0, 1920, 1440}},
        {3840, 2160, {640, 120, 2560, 1920}},
        // Smaller than the frame: shrunk to fit, still 4:3, centred.
        {320, 240, {0, 0, 320, 240}},
        {600, 480, {0, 15, 600, 450}},
        {640, 300, {120, 0, 400, 300}},
        {0, 480, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SDL_Rect v = platform::sdl::frameViewport(c.outputWidth, c.outputHeight, 640, 480);
        EXPECT_EQ(v.x, c.expected.x) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(v.y, c.expected.y) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(v.w, c.expected.w) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(v.h, c.expected.h) << c.outputWidth << "x" << c.outputHeight;
    }
}

}  // namespace
