// The range scenes in the generated set: each scene's picture and its depth and material
// maps in the game's formats; the maps agree with each other and with the picture; the
// Distance lanes lie on ground at their depths and its boards clear of the display; every
// Simulator spawn point stands on ground or behind nearer cover and shows above or beside
// it; the airplane is the airplane's material and the seats are not; every skeet throw
// comes out of its house.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "assets/scenes/clay_throws.h"
#include "game/layouts/display_layout.h"
#include "game/layouts/distance_lanes.h"
#include "game/layouts/scene_materials.h"
#include "game/layouts/simulator_spawns.h"
#include "generated_set.h"

namespace assets_test {
namespace {

constexpr int sceneCount = 11, firstPicture = 285, firstDepthMap = 296, firstMaterialMap = 307;
constexpr int width = 1200, height = 600;

class SceneArt : public GeneratedSet {
protected:
    static int depth(int scene, int x, int y) { return data(firstDepthMap + scene)[8 + size_t(y) * width + size_t(x)]; }
    static int material(int scene, int x, int y) {
        const uint8_t pair = data(firstMaterialMap + scene)[4 + size_t(y) * (width / 2) + size_t(x / 2)];
        return x % 2 == 0 ? pair >> 4 : pair & 15;
    }
    static bool inWorld(int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; }
};

TEST_F(SceneArt, EveryScenesPictureAndMapsHaveTheGamesFormatsAndArePacked) {
    for (int s = 0; s < sceneCount; ++s) {
        ASSERT_TRUE(has(firstPicture + s) && has(firstDepthMap + s) && has(firstMaterialMap + s)) << "scene " << s;
        const Picture p = picture(firstPicture + s);
        EXPECT_EQ(p.x, 0) << "scene " << s;
        EXPECT_EQ(p.y, 0) << "scene " << s;
        EXPECT_EQ(p.width, width) << "scene " << s;
        EXPECT_EQ(p.height, height) << "scene " << s;
        EXPECT_FALSE(p.hasTransparent()) << "scene " << s << " has holes";
        EXPECT_EQ(data(firstDepthMap + s).size(), 8u + width * height) << "scene " << s;
        EXPECT_EQ(data(firstMaterialMap + s).size(), 4u + width * height / 2) << "scene " << s;
        EXPECT_EQ(resources_->at(firstDepthMap + s).method, 1u) << "scene " << s << "'s depth map is stored unpacked";
        EXPECT_EQ(resources_->at(firstMaterialMap + s).method, 1u) << "scene " << s << "'s material map is stored unpacked";
    }
}

TEST_F(SceneArt, NothingToHitIsExactlyWhereTheSceneIsFarAwayAndTheSkyIsFar) {
    // Outdoor scenes show sky at these points; the enclosed ones show none anywhere.
    struct Sky {
        int scene, x, y;
    };
    const Sky skies[] = {{1, 600, 2}, {2, 1190, 5}, {3, 600, 2}, {5, 600, 2}, {7, 600, 2}, {8, 600, 2}, {9, 600, 2}, {10, 600, 2}};
    for (const Sky& sky : skies) EXPECT_EQ(depth(sky.scene, sky.x, sky.y), 255) << "scene " << sky.scene << " sky";
    for (int s = 0; s < sceneCount; ++s) {
        int far = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int m = material(s, x, y), d = depth(s, x, y);
                ASSERT_LE(m, 9) << "scene " << s << " at " << x << ", " << y << " uses a silent material";
                ASSERT_EQ(m == NoMaterial, d == 255) << "scene " << s << " at " << x << ", " << y << ": material " << m << ", depth " << d;
                far += d == 255;
            }
        if (s == 0 || s == 4 || s == 6) {
            EXPECT_EQ(far, 0) << "indoor scene " << s << " shows the far distance";
        }
    }
}

// Where the material changes from one pixel to the next, the picture changes too: the maps
// lie on the picture, not beside it. The picture's contrast across the maps' edges is
// compared with its contrast a few pixels off them.
TEST_F(SceneArt, TheMapsEdgesAreThePicturesEdges) {
    for (int s = 0; s < sceneCount; ++s) {
        const Picture p = picture(firstPicture + s);
        auto contrast = [&](int x, int y) {
            const uint8_t* a = p.palette + 3 * p.index(x, y);
            const uint8_t* b = p.palette + 3 * p.index(x + 1, y);
            return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
        };
        double on = 0, off = 0;
        int edges = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 8; x + 9 < width; ++x) {
                if (material(s, x, y) == material(s, x + 1, y) && std::abs(depth(s, x, y) - depth(s, x + 1, y)) < 12) continue;
                on += contrast(x, y);
                off += contrast(x + 6, y) + contrast(x - 6, y);
                ++edges;
            }
        ASSERT_GT(edges, 1000) << "scene " << s << " has hardly any edges";
        EXPECT_GT(on / edges, 1.6 * off / (2 * edges)) << "scene " << s << ": the picture's edges do not follow the maps'";
    }
}

TEST_F(SceneArt, DistanceLanesLieOnGroundAtTheirDepth) {
    constexpr int distance = 1;
    for (uint32_t i = 0; i < DistanceLaneCount; ++i) {
        const DistanceLane& lane = distanceLanes[i];
        // The row a target's feet stand on and the one just beneath them.
        for (int y : {lane.y - 1, lane.y}) {
            int atDepth = 0, ground = 0;
            for (int x = lane.x; x < lane.x + lane.width; ++x) {
                atDepth += std::abs(depth(distance, x, y) - lane.depth) <= 2;
                ground += material(distance, x, y) == Earth;
            }
            EXPECT_GE(atDepth, lane.width * 95 / 100) << "lane " << i << " row " << y << ": not at depth " << lane.depth;
            EXPECT_GE(ground, lane.width * 95 / 100) << "lane " << i << " row " << y << ": not ground";
        }
    }
}

// While the player aims along the lanes the view's top stays between world rows 50 and 60
// (it opens at 60), so the display's texts at the top of the screen cover rows up to 60
// below their own; no distance board may stand there, or its number hides under "Score:".
TEST_F(SceneArt, NoDistanceBoardStandsUnderTheDisplaysTexts) {
    constexpr int distance = 1, openingViewTop = 60, letterHeight = 17;
    const int coveredTo = openingViewTop + std::max(counterAt.y, scoreAt.y) + letterHeight;
    for (int y = 0; y <= coveredTo; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_NE(material(distance, x, y), Wood) << "a board or its stake at " << x << ", " << y
                                                       << " lies under the display's texts (rows to " << coveredTo << ")";
}

TEST_F(SceneArt, EverySimulatorFigureStandsOnGroundOrBehindCoverAndShows) {
    struct Table {
        uint32_t scene, count;
        SpawnRecord first;
    };
    const Table tables[] = {{2, 19, {585, 176, 105, 16576, 1, 0, 0}}, {3, 21, {309, 455, 60, 41026, 1, 0, 0}}, {4, 17, {}},
                            {5, 23, {}}, {6, 53, {207, 450, 42, 58982, 1, 0, 0}}};
    uint32_t all = 0;
    for (const Table& t : tables) {
        const SpawnTable table = simulatorSpawnTable(t.scene);
        ASSERT_EQ(table.count, t.count) << "scene " << t.scene;
        all += table.count;
        if (t.first.scale) {
            const SpawnRecord& r = table.records[0];
            EXPECT_TRUE(r.x == t.first.x && r.y == t.first.y && r.depth == t.first.depth && r.scale == t.first.scale &&
                        r.motionKind == t.first.motionKind)
                << "scene " << t.scene << "'s first point is " << r.x << ", " << r.y << ", " << r.depth << ", " << r.scale;
        }
        const int s = int(t.scene);
        for (uint32_t i = 0; i < table.count; ++i) {
            const SpawnRecord& r = table.records[i];
            const std::string where = "scene " + std::to_string(s) + " point " + std::to_string(i);
            ASSERT_TRUE(r.motionKind == RiseUp || r.motionKind == SlideOutRight || r.motionKind == SlideOutLeft) << where;
            EXPECT_TRUE(r.fixedPoints == 0 && r.noOcclusion == 0) << where;
            EXPECT_TRUE(r.depth >= 42 && r.depth <= 240) << where << ": depth " << r.depth;
            EXPECT_TRUE(r.scale >= 6000 && r.scale <= 60000) << where << ": scale " << r.scale;
            // A figure's board and half a metre of its width, as the scale draws them.
            const double scale = r.scale / 65536.0;
            const int h = int(FigurePictureHeight * scale), w = int(0.5 * FieldTargetPixelsPerMetre * scale);
            const int direction = r.motionKind == SlideOutRight ? 1 : r.motionKind == SlideOutLeft ? -1 : 0;
            const int middle = r.x + direction * w / 2;
            ASSERT_TRUE(inWorld(middle - w / 2, r.y - h) && inWorld(middle + w / 2, r.y - 1)) << where << " lies outside the world";
            // Its feet: on ground at its own depth, or hidden by something nearer.
            const int feet = depth(s, middle, r.y - 1);
            EXPECT_TRUE(std::abs(feet - r.depth) <= 3 || feet < r.depth) << where << ": the scenery at its feet is at " << feet
                                                                           << ", the figure at " << r.depth;
            // Its head and shoulders show over the scenery behind them.
            int shown = 0, looked = 0;
            for (int y = r.y - h; y < r.y - h * 6 / 10; ++y)
                for (int x = middle - w / 4; x <= middle + w / 4; ++x, ++looked) shown += depth(s, x, y) >= r.depth;
            EXPECT_GE(shown * 4, looked) << where << ": its head and shoulders are hidden";
            // A sliding figure comes out from behind cover standing beside it.
            if (direction != 0) {
                int covered = 0, rows = 0;
                for (int y = r.y - h * 9 / 10; y < r.y - h / 2; ++y, ++rows) covered += depth(s, r.x - 2 * direction, y) < r.depth;
                EXPECT_GE(covered * 10, rows * 6) << where << ": nothing to slide out from behind";
            }
        }
    }
    EXPECT_EQ(all, 133u);
}

TEST_F(SceneArt, TheAirplanesShellIsTheAirplaneMaterialAndItsSeatsAreNot) {
    constexpr int cabin = 6;
    auto airplane = [](int m) { return m == SheetMetal || m == Steel || m == MetalMesh; };
    int shell = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) shell += airplane(material(cabin, x, y));
    EXPECT_GT(shell, width * height / 8) << "too little of the cabin is the airplane";
    // The seat backs the first row of figures rises from behind are no part of it.
    const SpawnTable table = simulatorSpawnTable(cabin);
    for (uint32_t i = 0; i < CabinSeatsAbreast; ++i) {
        const SpawnRecord& r = table.records[i];
        EXPECT_FALSE(airplane(material(cabin, r.x, r.y - 1))) << "the seat in front of point " << i << " ends the round";
    }
}

// A clay first shows where its path crosses the picture's edge: there the scene must show
// its house's opening, the throwing machine's steel inside it, so that the clay comes out
// of the opening rather than out of a wall or the grass. The machines are the field's only
// steel, so steel marks the openings: it lies at the edges the clays come in by.
TEST_F(SceneArt, EverySkeetThrowComesIntoThePictureOutOfItsHousesOpening) {
    constexpr int skeet = 7;
    const char* const names[] = {"high house", "low house", "trap"};
    for (const ClayThrow& t : clayThrows()) {
        const ClayShown in = whereItComesIn(t);
        const int x = std::clamp(int(in.x), 0, width - 1), y = std::clamp(int(in.y), 0, height - 1);
        const std::string where = std::string(names[int(t.from)]) + " throw from " + std::to_string(t.x) + ", " + std::to_string(t.y) +
                                  ", " + std::to_string(t.z) + " comes in at " + std::to_string(x) + ", " + std::to_string(y);
        EXPECT_EQ(material(skeet, x, y), Steel) << where << ": no opening there";
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool edge = x < 120 || x >= width - 120 || y >= height - 60;
            if (!edge) {
                ASSERT_NE(material(skeet, x, y), Steel) << "steel at " << x << ", " << y << " away from the houses";
            }
        }
}

}  // namespace
}  // namespace assets_test
