// Where the backends that scale the frame put the 640 x 480 frame in outputs of many sizes,
// and which frame pixel lies under a point of the output.
#include <gtest/gtest.h>

#include "platform/portable/frame_viewport.h"

namespace {

using platform::Viewport;

TEST(FrameViewport, KeepsTheAspectWithWholeStepsWhenTheyFit) {
    struct Case {
        int outputWidth, outputHeight;
        Viewport expected;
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
        Viewport v = platform::frameViewport(c.outputWidth, c.outputHeight, 640, 480);
        EXPECT_EQ(v.x, c.expected.x) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(v.y, c.expected.y) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(v.w, c.expected.w) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(v.h, c.expected.h) << c.outputWidth << "x" << c.outputHeight;
    }
}

TEST(FrameViewport, PointsMapToTheFramePixelUnderThemAndTheBarsLieOutside) {
    // 1920 x 1080: the frame twice its size at (320, 60); 1000 x 700: as it is at (180, 110).
    const Viewport doubled{320, 60, 1280, 960}, centred{180, 110, 640, 480};
    struct Case {
        Viewport viewport;
        int x, y;
        int frameX, frameY;
        bool inside;
    } cases[] = {
        {doubled, 320, 60, 0, 0, true},       {doubled, 321, 61, 0, 0, true},
        {doubled, 322, 62, 1, 1, true},       {doubled, 1599, 1019, 639, 479, true},
        {doubled, 1600, 1019, 640, 479, false}, {doubled, 319, 60, -1, 0, false},
        {doubled, 0, 0, -160, -30, false},    {centred, 180, 110, 0, 0, true},
        {centred, 819, 589, 639, 479, true},  {centred, 179, 109, -1, -1, false},
        {centred, 820, 590, 640, 480, false},
    };
    for (const Case& c : cases) {
        int fx = 0, fy = 0;
        EXPECT_EQ(platform::outputToFrame(c.viewport, 640, 480, c.x, c.y, &fx, &fy), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(fx, c.frameX) << c.x << "," << c.y;
        EXPECT_EQ(fy, c.frameY) << c.x << "," << c.y;
    }
    int fx, fy;
    EXPECT_FALSE(platform::outputToFrame(Viewport{0, 0, 0, 0}, 640, 480, 10, 10, &fx, &fy));
}

}  // namespace
