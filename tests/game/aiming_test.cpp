// The shooter's build, the views at zoom 1 and through the telescope, and the recoil.
#include <gtest/gtest.h>

#include "core/frame_state.h"
#include "game/fixed_point.h"
#include "game/gameplay.h"
#include "game/shooter.h"
#include "menus/players.h"

namespace {

TEST(BodyFactor, OneAtTheStandardBuildAndInverseTermsBelowIt) {
    struct Case {
        uint32_t weight, height;
        int32_t factor;
    } cases[] = {
        {175, 70, 65536},   // the standard shooter
        {90, 48, 133741},   // both terms 1 / 0.7: the lightest and shortest sway twice as much
        {300, 84, 32113},   // both 0.7
        {90, 84, 65535},    // the terms nearly cancel
        {300, 48, 65535},
        {150, 60, 83224},
        {200, 80, 48403},
    };
    for (const Case& c : cases) {
        currentPlayer.Weight = c.weight;
        currentPlayer.Height = c.height;
        EXPECT_EQ(bodyFactor(), c.factor) << c.weight << " lb, " << c.height << " in";
    }
}

// The Selective Rifle (position 17, row 0): muzzles at x 247 306 373 443 509 by column and
// y 218 263 311 346 393 by row.
class Views : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentRange = Indoor;
        WeaponPosition = 17;
        setCurrentWeapon(weaponAt(WeaponPosition));
        lowMemory = 0;
        SwayX = SwayY = 0;
        ForcedZoom = 0;
    }
    void TearDown() override { lowMemory = 0; }
    // Puts the shot point at screen (sx, sy) of a view at (viewX, viewY).
    static void shotAtScreen(int32_t sx, int32_t sy, int32_t viewX = -280, int32_t viewY = -60) {
        ViewX = viewX;
        ViewY = viewY;
        AimX = toFix(sx - viewX);
        AimY = toFix(sy - viewY);
    }
};

TEST_F(Views, TheGridPoseFollowsTheShotPointAndTheViewScrollsNearTheEdges) {
    struct Case {
        int32_t sx, sy, viewX, viewY;
        uint32_t pose;
        int32_t shiftX, shiftY, newViewX, newViewY;
    } cases[] = {
        {320, 240, -280, -60, 12, 35, 17, -280, -60},  // the centre cell, shifted halfway to the next
        {100, 240, -280, -60, 10, 0, 17, -273, -60},    // a seventh of the 50 pixels to the margin
        {100, 240, -3, -60, 10, 0, 17, 0, -60},         // never past the world's left edge
        {600, 240, -280, -60, 14, 66, 17, -295, -60},   // the right margin
        {600, 240, -550, -60, 14, 66, 17, -559, -60},   // one pixel short of the right edge
        {1000, 240, -280, -60, 14, 66, 17, -301, -60},  // clamped to the screen's last column
        {421, 240, -280, -60, 13, 65, 17, -280, -60},   // the last pixel of column 3
        {422, 240, -280, -60, 14, 0, 17, -280, -60},    // column 4 before the margin: no shift yet
        {320, 30, -280, -60, 2, 35, 0, -280, -55},      // the top margin
        {320, 450, -280, -60, 22, 35, 47, -280, -65},   // the bottom margin
        {320, 450, -115, -115, 22, 35, 47, -115, -119},
    };
    for (const Case& c : cases) {
        shotAtScreen(c.sx, c.sy, c.viewX, c.viewY);
        normalView();
        EXPECT_EQ(Pose, c.pose) << c.sx << ", " << c.sy;
        EXPECT_EQ(PoseShiftX, c.shiftX) << c.sx << ", " << c.sy;
        EXPECT_EQ(PoseShiftY, c.shiftY) << c.sx << ", " << c.sy;
        EXPECT_EQ(ViewX, c.newViewX) << c.sx << ", " << c.sy;
        EXPECT_EQ(ViewY, c.newViewY) << c.sx << ", " << c.sy;
    }
}

TEST_F(Views, LowMemoryKeepsToTheInnerPosesButScrollsAsBefore) {
    lowMemory = 1;
    struct Case {
        int32_t sx, sy;
        uint32_t pose;
        int32_t newViewX, newViewY;
    } cases[] = {
        {217, 240, 11, -280, -60},  // column 1 from x 217 down, with no scroll
        {144, 240, 11, -280, -60},  // six pixels short of the margin: a seventh is 0
        {143, 240, 11, -279, -60},  // seven: the view moves by 1
        {218, 240, 11, -280, -60},  // column 1 by the grid itself
        {320, 137, 7, -280, -60},   // row 1 from y 137 up
        {320, 63, 7, -280, -59},
        {320, 138, 7, -280, -60},
    };
    for (const Case& c : cases) {
        shotAtScreen(c.sx, c.sy);
        normalView();
        EXPECT_EQ(Pose, c.pose) << c.sx << ", " << c.sy;
        EXPECT_EQ(ViewX, c.newViewX) << c.sx << ", " << c.sy;
        EXPECT_EQ(ViewY, c.newViewY) << c.sx << ", " << c.sy;
        if (c.sx < 218 || c.sy <= 137) EXPECT_EQ(c.sx < 218 ? PoseShiftX : PoseShiftY, 0);
    }
}

TEST_F(Views, TheTelescopeHoldsTheShotPointOnTheSightUntilTheViewMeetsAnEdge) {
    struct Case {
        uint32_t range, position, forcedZoom;
        int32_t aimX, aimY;
        uint32_t zoom;
        int32_t viewX, viewY;
    } cases[] = {
        {Indoor, 17, 0, 600, 300, 3, 320 - 1800, 260 - 900},
        {Indoor, 17, 0, 1100, 300, 3, 640 - 3600, 260 - 900},  // right edge: the shot point moves right
        {Indoor, 17, 0, 100, 50, 3, 0, 0},
        {Indoor, 10, 0, 600, 300, 2, 320 - 1200, 260 - 600},   // the Service .45 magnifies twice
        {Distance, 10, 0, 600, 300, 3, 320 - 1800, 260 - 900}, // but thrice on the Distance range
        {Distance, 17, 8, 600, 300, 8, 320 - 4800, 260 - 2400},
        {Distance, 17, 8, 1100, 550, 8, 320 - 8800, 260 - 4400},  // at 8 the aim never reaches an edge
    };
    for (const Case& c : cases) {
        CurrentRange = c.range;
        WeaponPosition = c.position;
        setCurrentWeapon(weaponAt(c.position));
        ForcedZoom = c.forcedZoom;
        AimX = toFix(c.aimX);
        AimY = toFix(c.aimY);
        EXPECT_EQ(scopeZoom(), c.zoom);
        scopeView();
        EXPECT_EQ(ViewX, c.viewX) << c.aimX << ", " << c.aimY << " at zoom " << c.zoom;
        EXPECT_EQ(ViewY, c.viewY) << c.aimX << ", " << c.aimY << " at zoom " << c.zoom;
        EXPECT_EQ(Pose, TelescopePose);
        EXPECT_EQ(PoseShiftX, 0);
    }
}

TEST_F(Views, LeavingTheTelescopeCentresTheSightOnTheShotPointAtZoomOne) {
    struct Case {
        int32_t aimX, aimY, viewX, viewY;
    } cases[] = {{600, 300, -280, -40}, {1100, 550, -559, -119}, {100, 50, 0, 0}};
    for (const Case& c : cases) {
        AimX = toFix(c.aimX);
        AimY = toFix(c.aimY);
        leaveScopeView();
        EXPECT_EQ(ViewX, c.viewX);
        EXPECT_EQ(ViewY, c.viewY);
    }
}

TEST(Recoil, AKickOf49UnitsWithDamping081SettlesBelowOneUnitIn19Ticks) {
    setCurrentWeapon(weaponAt(17));  // kick 49, damping 0.81
    RecoilX = 0;
    RecoilY = -floatToFix(weaponAt(17)->RecoilKick);
    for (int t = 0; t < 18; ++t) recoilTick();
    EXPECT_LE(RecoilY, -FixOne) << "still a unit or more after 18 ticks";
    recoilTick();
    EXPECT_GT(RecoilY, -FixOne) << "below a unit after 19 ticks";
    EXPECT_LT(RecoilY, 0);
}

}  // namespace
