// The weapon in the shooter's hands (318 to 1461) and the muzzle flashes (1684 to 1703):
// the gloves on the grip and fore-end, how each pose holds its weapon, projected through
// the shooter's eye, and the generated pictures, which the game draws at (PoseShiftX,
// PoseShiftY + ReloadOffset) and the flash at the catalogue's muzzle point beneath them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/weapons/gloved_hands.h"
#include "assets/weapons/shooter_view.h"
#include "assets/weapons/weapon_probe.h"
#include "assets/weapons/weapon_model.h"
#include "game/catalogue.h"
#include "game/weapon_pictures.h"
#include "generated_set.h"

namespace assets_test {
namespace {

constexpr int firstFlash = 1684, flashCount = 20;
constexpr double tolerance = 3;  // pixels

std::string poseName(int gun, int pose) { return "weapon " + std::to_string(gun) + " pose " + std::to_string(pose); }

int frameNumber(int gun, int frame) { return int(HeldWeaponFirstPicture) + gun * framesPerWeapon + frame; }

double distance(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(HeldWeaponPoses, EveryPoseHoldsItsMuzzleOnTheTableAndPointsAtItsAimPoint) {
    for (int gun = 0; gun < int(WeaponCount); ++gun) {
        const WeaponModel& model = weaponModel(weaponRow(gun));
        for (int pose = 0; pose < gridPoses; ++pose) {
            const Placement place = heldWeaponPlacement(gun, pose);
            const Vec3 muzzle = place.point(model.muzzle);
            ASSERT_LT(muzzle.z, -10) << poseName(gun, pose) << ": the muzzle is not in front of the eye";
            const Point2 table = poseMuzzlePoint(gun, pose % poseColumns, pose / poseColumns);
            EXPECT_LE(distance(onScreen(muzzle), table), tolerance) << poseName(gun, pose);
            // Far down the bore the weapon points at the shot point the pose stands for.
            const Point2 aimed = onScreen(muzzle + place.xAxis * 2500.0);
            EXPECT_LE(distance(aimed, poseAimPoint(pose % poseColumns, pose / poseColumns)), tolerance) << poseName(gun, pose);
            // The firing frame kicks about the muzzle, where its flash is drawn.
            EXPECT_LE(distance(firingKick(gun, pose).apply(onScreen(muzzle)), table), tolerance) << poseName(gun, pose);
        }
    }
}

// How near the gloves come to a point of the weapon's surface.
double gloveReach(const Mesh& gloves, Vec3 surface) {
    double nearest = 1e300;
    for (const MeshVertex& v : gloves.vertices) nearest = std::min(nearest, length(v.position - surface));
    return nearest;
}

TEST(HeldWeaponPoses, TheGlovesWrapTheGripAndForeEndWithoutPassingThroughThem) {
    for (int gun = 0; gun < int(WeaponCount); ++gun) {
        const int row = weaponRow(gun);
        const WeaponModel& model = weaponModel(row);
        const Mesh& gloves = *glovedHands(row).gloves;
        const Section grip = sectionAt(model, model.grip, 8);
        // The palm behind the grip, the back of the hand on its right, the fingers and thumb
        // on its left and round its front.
        const std::pair<const char*, Vec3> touches[] = {
            {"back", model.grip - Vec3{grip.back, 0, 0}},   {"right", model.grip + Vec3{0, 0, grip.right}},
            {"left", model.grip - Vec3{0, 0, grip.left}},   {"front", model.grip + Vec3{grip.forward, 0, 0}}};
        for (const auto& [side, surface] : touches)
            EXPECT_LT(gloveReach(gloves, surface), 2.0) << "weapon " << gun << ": no glove at the grip's " << side;
        if (weaponRecords[row].WeaponClass != Pistol) {
            const Section forend = sectionAt(model, model.support + Vec3{0, 1.2, 0}, 8);
            EXPECT_LT(gloveReach(gloves, model.support + Vec3{0, 1.2 - forend.down, 0}), 2.0)
                << "weapon " << gun << ": no glove under the fore-end";
        }
        // Nothing of the gloves lies in the middle of the grip.
        const double core = 0.5 * std::min({grip.forward, grip.back, grip.left, grip.right});
        EXPECT_GT(gloveReach(gloves, model.grip), core) << "weapon " << gun << ": a glove passes through the grip";
    }
}

class HeldWeaponArt : public GeneratedSet {
protected:
    static bool opaqueNear(const Picture& p, Point2 screen, double radius) {
        for (int y = int(screen.y - radius); y <= int(screen.y + radius); ++y)
            for (int x = int(screen.x - radius); x <= int(screen.x + radius); ++x) {
                const int px = x - p.x, py = y - p.y;
                if (px >= 0 && py >= 0 && px < p.width && py < p.height && p.index(px, py) != 0) return true;
            }
        return false;
    }
    static double meanLuma(const Picture& p, Point2 centre, double radius) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const int i = p.index(x, y);
                if (i == 0 || std::hypot(p.x + x - centre.x, p.y + y - centre.y) > radius) continue;
                sum += 0.299 * p.palette[3 * i] + 0.587 * p.palette[3 * i + 1] + 0.114 * p.palette[3 * i + 2];
                ++n;
            }
        return n ? sum / n : 0;
    }
    // The middle of the picture's clear pixels, and how many there are.
    static Point2 clearMiddle(const Picture& p, int& clear) {
        double sx = 0, sy = 0;
        clear = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.index(x, y) == 0) {
                    sx += x + 0.5;
                    sy += y + 0.5;
                    ++clear;
                }
        return clear ? Point2{sx / clear, sy / clear} : Point2{0, 0};
    }
};

TEST_F(HeldWeaponArt, EveryFrameLiesOnTheScreenWithTheWeaponsMuzzleOnItsPoint) {
    for (int gun = 0; gun < int(WeaponCount); ++gun)
        for (int frame = 0; frame < framesPerWeapon; ++frame) {
            const int number = frameNumber(gun, frame), pose = frame % firingFrames;
            ASSERT_TRUE(has(number)) << "picture " << number << " of weapon " << gun << " is missing";
            const Picture p = picture(number);
            EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x + p.width <= 640 && p.y + p.height <= 480 && p.width > 0 && p.height > 0)
                << "picture " << number << " lies off the screen";
            if (pose == telescopeFrame) continue;
            const Point2 muzzle = poseMuzzlePoint(gun, pose % poseColumns, pose / poseColumns);
            EXPECT_TRUE(opaqueNear(p, muzzle, tolerance)) << "picture " << number << " shows no muzzle at its point";
        }
}

TEST_F(HeldWeaponArt, TheFiringFrameIsLitByItsFlash) {
    for (int gun = 0; gun < int(WeaponCount); ++gun)
        for (int pose = 0; pose < gridPoses; ++pose) {
            const Point2 muzzle = poseMuzzlePoint(gun, pose % poseColumns, pose / poseColumns);
            const double resting = meanLuma(picture(frameNumber(gun, pose)), muzzle, 30);
            const double firing = meanLuma(picture(frameNumber(gun, pose + firingFrames)), muzzle, 30);
            EXPECT_GT(firing, resting + 8) << poseName(gun, pose) << ": the weapon by the muzzle is no brighter firing";
        }
}

TEST_F(HeldWeaponArt, TheTelescopesFieldIsClearRoundTheAimPointWithTheReticleCrossingThere) {
    for (int gun = 0; gun < int(WeaponCount); ++gun) {
        const WeaponRecord& w = *weaponAt(uint32_t(gun));
        for (const bool firing : {false, true}) {
            const int number = frameNumber(gun, telescopeFrame + (firing ? firingFrames : 0));
            const Picture p = picture(number);
            expectBox(p, {0, 0, 640, 480}, number);
            int clear = 0;
            const Point2 middle = clearMiddle(p, clear);
            ASSERT_GT(clear, 640 * 480 / 4) << "picture " << number << " leaves too little of the scene to see";
            const double off = std::hypot(middle.x - (w.SightX + 0.5), middle.y - (w.SightY + 0.5));
            if (!firing) {
                EXPECT_LT(off, 1.0) << "the field of picture " << number << " is not centred on the aim point";
                // The fine wires cross on the aim point's pixel; the field is clear beside them.
                for (int d = 8; d < 60; d += 7) {
                    EXPECT_NE(p.index(w.SightX + d, w.SightY), 0) << "picture " << number << " wire at +" << d;
                    EXPECT_NE(p.index(w.SightX, w.SightY - d), 0) << "picture " << number << " wire at -" << d;
                    EXPECT_EQ(p.index(w.SightX + d, w.SightY + d), 0) << "picture " << number << " field at +" << d;
                }
                EXPECT_NE(p.index(w.SightX, w.SightY), 0) << "picture " << number << ": no crossing at the aim point";
            } else {
                EXPECT_GT(off, 3.0) << "the telescope of picture " << number << " does not jolt";
                EXPECT_LT(off, 30.0) << "the telescope of picture " << number << " jolts out of the screen";
            }
            EXPECT_NE(p.index(0, 0), 0) << "picture " << number << " is clear outside the field";
        }
    }
}

// A picture's pixels show wholly or not at all, so a soft edge to the field would read as
// speckle over the scene: the field ends in a clean circle, clear within but for the
// reticle, opaque beyond, with no stray pixel of either on the wrong side.
TEST_F(HeldWeaponArt, TheTelescopesFieldEndsInACleanCircle) {
    for (int gun = 0; gun < int(WeaponCount); ++gun)
        for (const bool firing : {false, true}) {
            const int number = frameNumber(gun, telescopeFrame + (firing ? firingFrames : 0));
            const Picture p = picture(number);
            int clear = 0;
            const Point2 c = clearMiddle(p, clear);
            ASSERT_GT(clear, 0) << "picture " << number << " has no field";
            // The field's radius: out from the middle between the reticle's arms to the
            // first opaque pixel, the same every way round.
            std::vector<double> reach;
            for (int k = 0; k < 16; ++k) {
                const double a = (k + 0.5) * M_PI / 8;
                double d = 8;  // clear of the wires crossing at the middle
                while (d < 640) {
                    const int x = int(std::floor(c.x + d * std::cos(a))), y = int(std::floor(c.y + d * std::sin(a)));
                    if (x < 0 || y < 0 || x >= p.width || y >= p.height || p.index(x, y) != 0) break;
                    d += 0.25;
                }
                reach.push_back(d);
            }
            std::sort(reach.begin(), reach.end());
            const double radius = reach[reach.size() / 2];
            EXPECT_LT(reach.back() - reach.front(), 2.0) << "picture " << number << ": the field is not round, from "
                                                         << reach.front() << " to " << reach.back() << " px";
            int strayClear = 0, strayOpaque = 0, isolated = 0;
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    const double dx = x + 0.5 - c.x, dy = y + 0.5 - c.y, d = std::hypot(dx, dy);
                    const bool isClear = p.index(x, y) == 0;
                    // The reticle's arms along the axes, allowing for the jolt's small turn.
                    const bool onReticle = std::min(std::abs(dx), std::abs(dy)) <= 3 + 0.05 * d;
                    if (d > radius + 1.5 && isClear) ++strayClear;
                    if (d < radius - 1.5 && !isClear && !onReticle) ++strayOpaque;
                    if (x > 0 && y > 0 && x + 1 < p.width && y + 1 < p.height) {
                        const int alike = (p.index(x - 1, y) == 0) + (p.index(x + 1, y) == 0) + (p.index(x, y - 1) == 0) +
                                          (p.index(x, y + 1) == 0);
                        if ((isClear && alike == 0) || (!isClear && alike == 4)) ++isolated;
                    }
                }
            EXPECT_EQ(strayClear, 0) << "picture " << number << ": clear pixels outside the field's circle";
            EXPECT_EQ(strayOpaque, 0) << "picture " << number << ": opaque pixels inside the field off the reticle";
            EXPECT_EQ(isolated, 0) << "picture " << number << ": pixels standing alone against their neighbours";
        }
}

TEST_F(HeldWeaponArt, MuzzleFlashesAreBrightFireBloomingAheadOfTheMuzzle) {
    double opaque[flashCount];
    for (int n = 0; n < flashCount; ++n) {
        const int number = firstFlash + n;
        ASSERT_TRUE(has(number)) << "flash " << number << " is missing";
        const Picture p = picture(number);
        EXPECT_TRUE(p.x <= 0 && p.y <= 0 && p.x + p.width > 0 && p.y + p.height > 0)
            << "flash " << number << " is not drawn round its muzzle point";
        double r = 0, b = 0, luma = 0, cx = 0, cy = 0;
        int count = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const int i = p.index(x, y);
                if (i == 0) continue;
                r += p.palette[3 * i];
                b += p.palette[3 * i + 2];
                luma += 0.299 * p.palette[3 * i] + 0.587 * p.palette[3 * i + 1] + 0.114 * p.palette[3 * i + 2];
                cx += p.x + x + 0.5;
                cy += p.y + y + 0.5;
                ++count;
            }
        ASSERT_GT(count, 100) << "flash " << number << " is hardly there";
        EXPECT_GT(luma / count, 150) << "flash " << number << " is dim";
        EXPECT_GT(r / count, b / count + 60) << "flash " << number << " is not the colour of fire";
        // The weapon points up and to the left of its muzzle on the screen.
        EXPECT_LT(cx / count, 0) << "flash " << number;
        EXPECT_LT(cy / count, 0) << "flash " << number;
        opaque[n] = count;
    }
    // The handguns' flashes (11 to 15) are smaller than those of the long guns.
    double handgun = 0, longGun = 0;
    for (int n = 0; n < flashCount; ++n) (n >= 10 && n < 15 ? handgun : longGun) += opaque[n] / (n >= 10 && n < 15 ? 5 : 15);
    EXPECT_LT(handgun, longGun * 0.7);
}

}  // namespace
}  // namespace assets_test
