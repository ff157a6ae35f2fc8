// The scenery of the firing line: targets behind nearer scenery are hidden pixel for pixel
// at zoom 1 and 3, the maps come and go with the scene, and a miss sounds like what it
// strikes, sometimes ricochets, and only after a ricochet startles a bystander.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/frame_state.h"
#include "core/ticks.h"
#include "files/decompression.h"
#include "files/resource_file.h"
#include "game/code_word.h"
#include "game/layouts/scene_materials.h"
#include "game/scenery.h"
#include "graphics/display.h"
#include "graphics/fills.h"
#include "graphics/pixel_formats.h"
#include "graphics/shapes.h"
#include "platform/headless/harness.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"
#include "tests/graphics/graphics_fixture.h"
#include "tests/support/internal_path.h"
#include "tests/support/started_memory.h"
#include "tests/support/temp_folder.h"
#include "tools/authoring/game_resources.h"
#include "tools/authoring/resource_writer.h"
#include "tools/authoring/wave_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t StoreFront = 2, Alleyway = 3, AirplaneCabin = 6;
constexpr uint32_t TargetPicture = 3000;
constexpr uint32_t Background = 0x21;
constexpr uint32_t TargetDepth = 105;
constexpr uint32_t FirstSound = 161, LastSound = 247;

// A counter of depth 60 across the lower part of the shop, a post of 90 in front of the
// target's middle, and 105 exactly (the target's own depth) on a strip at its top.
uint32_t shopDepth(int32_t x, int32_t y) {
    if (y >= 330 && x >= 400 && x < 800) return 60;
    if (x >= 596 && x < 606 && y >= 200) return 90;
    if (y >= 250 && y < 256) return TargetDepth;
    return 255;
}

// Materials in bands of 40 rows: rows 40 m to 40 m + 39 are material m (0 to 9, then 0
// again); row 500 ends in a byte whose halves differ: x 1198 is wood, x 1199 glass.
uint32_t materialBand(int32_t y) { return static_cast<uint32_t>(y / 40 % 10); }
constexpr int32_t NibbleRow = 500;

Bytes depthMapOf(const std::function<uint32_t(int32_t, int32_t)>& depth) {
    Bytes m(DepthMapHeader + WorldWidth * WorldHeight);
    for (int32_t y = 0; y < WorldHeight; ++y)
        for (int32_t x = 0; x < WorldWidth; ++x) m[DepthMapHeader + y * WorldWidth + x] = static_cast<uint8_t>(depth(x, y));
    return m;
}

Bytes materialMap() {
    Bytes m(MaterialMapHeader + WorldWidth / 2 * WorldHeight);
    for (int32_t y = 0; y < WorldHeight; ++y)
        for (int32_t x = 0; x < WorldWidth / 2; ++x)
            m[MaterialMapHeader + y * (WorldWidth / 2) + x] = static_cast<uint8_t>(materialBand(y) * 0x11);
    m[MaterialMapHeader + NibbleRow * (WorldWidth / 2) + 599] = 0x37;
    return m;
}

// A target picture with transparent margins.
Bytes targetPicture(uint32_t w, uint32_t h) {
    Bytes indices(size_t{w} * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) indices[y * w + x] = x < 3 || x >= w - 3 ? 0 : static_cast<uint8_t>(1 + (x + 5 * y) % 250);
    return authoring::encodePictureResource(graphics_test::testPalette().data(), 0, 0, w, h, indices);
}

// Half a second of sound, long enough to be still playing when looked at.
Bytes shortSound() {
    authoring::PcmSound s;
    s.samples.assign(11025, 4096);
    return authoring::encodeWave(s);
}

// A resource file standing in for the game's: the maps of the Store Front (both), the
// Alleyway and the Airplane Cabin (materials only), a target picture and every impact,
// ricochet and bystander sound.
class Scenery : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        startMemoryOnce(uint64_t{256} << 20);
        setErrorsFatal(0);
        headless::reset();
        folder = new TempFolder;
        authoring::ResourceWriter w;
        w.beginGroup(0, FirstSound);
        for (uint32_t n = FirstSound; n <= LastSound; ++n) w.addStored(shortSound());
        w.beginGroup(0, 296 + StoreFront);
        w.addCompressed(depthMapOf(shopDepth));
        w.beginGroup(0, 307 + StoreFront);
        for (uint32_t scene = StoreFront; scene <= AirplaneCabin; ++scene) w.addCompressed(materialMap());
        w.beginGroup(0, TargetPicture);
        w.addStored(targetPicture(80, 100));
        ASSERT_TRUE(w.writeFile(folder->file("Scenery.Rez"), authoring::ByteOrder::Little));
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }

    void SetUp() override {
        ASSERT_EQ(openResourceFile(&gameResources, internalPathOf(folder->file("Scenery.Rez")).c_str(), 0), 0);
        registerGameDecompressor();
        startSoundEffects();
        seedRandom(&gameRandom);
        CurrentRange = Simulator;
        SceneNumber = StoreFront;
        WeaponPosition = 17;  // a rifle
        codeMode = 0;
        lowMemory = 0;
        releaseSceneMaps();
    }
    void TearDown() override {
        releaseSceneMaps();
        clearDelayedSounds();
        stopSoundEffects();
        closeResourceFile(&gameResources);
    }

    // A miss at world (x, y), and the sounds it brings within the next 200 ms.
    static std::set<uint32_t> soundsOfImpact(int32_t x, int32_t y, uint32_t* impactClass = nullptr) {
        for (uint32_t v = 0; v < 16; ++v) stopSound(VoiceNumber | v);
        uint32_t c = impact(FixPoint{x * 65536 + 32768, y * 65536 + 32768});
        if (impactClass) *impactClass = c;
        headless::advanceClock(200);
        runDelayedSounds();
        std::set<uint32_t> heard;
        for (uint32_t n = FirstSound; n <= LastSound; ++n)
            if (isSoundPlaying(n)) heard.insert(n);
        return heard;
    }
    static bool any(const std::set<uint32_t>& heard, SoundSeries series) {
        for (uint32_t n = series.first; n < series.first + series.count; ++n)
            if (heard.count(n)) return true;
        return false;
    }
    // The row of material m in the test map.
    static int32_t rowOf(uint32_t m) { return static_cast<int32_t>(m) * 40 + 5; }

    static TempFolder* folder;
};
TempFolder* Scenery::folder = nullptr;

// ---------------------------------------------------------------- occlusion

class Occlusion : public Scenery {
protected:
    void SetUp() override {
        Scenery::SetUp();
        platform::createWindow("WinGameClass", "scenery");
        headless::resetDisplay();
    }
    void TearDown() override {
        closeDisplay();
        headless::resetDisplay();
        Scenery::TearDown();
    }

    static void open(uint32_t depth) {
        ASSERT_EQ(openDisplay(640, 480, depth, FullScreen), 0);
        installFillRoutine(pixelDepth);
    }

    // Draws the picture standing at world (left, top) to (right, bottom) with the view at
    // zoom z, and checks every frame pixel: the target shows exactly where the depth map of
    // the world pixel under it is at least the target's depth. Returns how many of the
    // target's opaque pixels were hidden and shown.
    static std::pair<int, int> drawAndCheck(Shape* target, const Rect& world, uint32_t depth, int32_t z, int32_t viewX,
                                            int32_t viewY) {
        ViewX = viewX;
        ViewY = viewY;
        lockFrame();
        fillRect(0, 0, 640, 480, Background);
        setDepthMask(z == 1 ? 0 : static_cast<uint32_t>(z));
        Rect screen{world.left * z + viewX, world.top * z + viewY, world.right * z + viewX, world.bottom * z + viewY};
        drawShapeDepthMasked(target, &screen, depth);
        ShapeSize size{};
        getShapeSize(target, &size);
        uint64_t xstep = (uint64_t{size.width} << 16) / uint32_t(screen.width());
        uint64_t ystep = (uint64_t{size.height} << 16) / uint32_t(screen.height());
        int hidden = 0, shown = 0;
        for (int32_t sy = 0; sy < 480; ++sy)
            for (int32_t sx = 0; sx < 640; ++sx) {
                uint32_t want = Background;
                if (screen.contains(sx, sy)) {
                    uint32_t source = getShapePixel(target, uint32_t((uint64_t(sx - screen.left) * xstep) >> 16),
                                                    uint32_t((uint64_t(sy - screen.top) * ystep) >> 16));
                    // The world pixel under the frame pixel, as the view places it.
                    int32_t wx = int32_t((uint64_t(sx) * (65536 / z)) >> 16) - viewX / z;
                    int32_t wy = int32_t((uint64_t(sy) * (65536 / z)) >> 16) - viewY / z;
                    bool behind = depthAt(wx, wy) < depth;
                    if (source != 0) (behind ? hidden : shown) += 1;
                    if (source != 0 && !behind) want = source;
                }
                const uint8_t* p = frameBase + rowOffsets[sy] + sx * (pixelDepth == 8 ? 1 : 2);
                uint32_t got = pixelDepth == 8 ? *p : uint32_t(p[0] | p[1] << 8);
                if (got != want) {
                    ADD_FAILURE() << "frame pixel (" << sx << ", " << sy << ") is " << got << ", not " << want;
                    return {hidden, shown};
                }
            }
        return {hidden, shown};
    }
};

TEST_F(Occlusion, TheCounterAndThePostHideTheTargetAtZoomOneAndThree) {
    for (uint32_t depth : {8u, 16u}) {
        SCOPED_TRACE(std::to_string(depth) + "-bit");
        open(depth);
        Shape target;
        initShapeFromResource(&target, &gameResources, TargetPicture);
        const Rect world{560, 250, 640, 350};  // its foot behind the counter, the post across it
        struct View {
            int32_t zoom, viewX, viewY;
        } views[] = {{1, -280, -60}, {3, 320 - 600 * 3, 260 - 300 * 3}, {3, -1540, -700}};
        for (const View& v : views) {
            SCOPED_TRACE("zoom " + std::to_string(v.zoom) + " at " + std::to_string(v.viewX) + ", " + std::to_string(v.viewY));
            auto [hidden, shown] = drawAndCheck(&target, world, TargetDepth, v.zoom, v.viewX, v.viewY);
            EXPECT_GT(hidden, 0) << "the counter and the post hide part of the target";
            EXPECT_GT(shown, hidden) << "most of the target stands clear";
        }
        // The strip at exactly the target's depth does not hide it: "at least" draws.
        auto [hidden, shown] = drawAndCheck(&target, Rect{560, 240, 590, 260}, TargetDepth, 1, -280, -60);
        EXPECT_EQ(hidden, 0);
        EXPECT_GT(shown, 0);
        freeShape(&target);
        closeDisplay();
    }
}

// Without its depth map a scene hides nothing: the target is drawn whole, and the depth
// anywhere is far.
TEST_F(Occlusion, ASceneWithoutADepthMapHidesNothing) {
    open(16);
    SceneNumber = Alleyway;
    Shape target;
    initShapeFromResource(&target, &gameResources, TargetPicture);
    auto [hidden, shown] = drawAndCheck(&target, Rect{560, 250, 640, 350}, TargetDepth, 1, -280, -60);
    EXPECT_EQ(hidden, 0);
    EXPECT_GT(shown, 0);
    EXPECT_EQ(depthAt(600, 400), FarAway);
    freeShape(&target);
}

// The Store Front as the asset generator renders it: a target standing where the scene's
// depth map has both nearer and farther scenery is hidden exactly where the map says.
#ifdef RANZER_GAME_DIR
void solidTarget(Shape* shape) {
    freeHandle(shape->pixels);
    shape->width = 40;
    shape->height = 60;
    shape->xOffset = shape->yOffset = 0;
    const uint32_t bytes = pixelDepth == 8 ? 1 : 2;
    shape->pixels = allocHandle(shape->width * shape->height * bytes, 0);
    std::memset(deref(shape->pixels), 0x5A, shape->width * shape->height * bytes);
    shape->transparent = 0;
    shape->depth = pixelDepth;
}

TEST_F(Occlusion, TheGeneratedStoreFrontHidesWhatStandsBehindItsScenery) {
    closeResourceFile(&gameResources);
    ASSERT_EQ(openResourceFile(&gameResources, internalPathOf(std::string(RANZER_GAME_DIR) + "/Target.Rez").c_str(), 0), 0);
    registerGameDecompressor();
    releaseSceneMaps();
    if (!findResourceEntry(&gameResources, 296 + StoreFront)) GTEST_SKIP() << "the generated set has no Store Front yet";
    // The first place on a coarse grid whose box of 40 x 60 holds scenery both nearer and
    // farther than a figure standing between them.
    Rect world{};
    uint32_t depth = 0;
    for (int32_t y = 0; y + 60 <= WorldHeight && !depth; y += 20)
        for (int32_t x = 0; x + 40 <= WorldWidth && !depth; x += 20) {
            uint32_t nearest = 255, farthest = 0;
            for (int32_t v = y; v < y + 60; ++v)
                for (int32_t u = x; u < x + 40; ++u) {
                    nearest = std::min(nearest, depthAt(u, v));
                    farthest = std::max(farthest, depthAt(u, v));
                }
            if (farthest > nearest + 8) {
                world = Rect{x, y, x + 40, y + 60};
                depth = (nearest + farthest) / 2;
            }
        }
    ASSERT_NE(depth, 0u) << "the Store Front's depth map is flat";
    open(16);
    Shape target;
    initShape(&target, solidTarget);
    for (int32_t zoom : {1, 3}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        // The view centred on the box as far as the world allows.
        int32_t viewX = std::clamp(320 - (world.left + 20) * zoom, 640 - WorldWidth * zoom, 0);
        int32_t viewY = std::clamp(240 - (world.top + 30) * zoom, 480 - WorldHeight * zoom, 0);
        auto [hidden, shown] = drawAndCheck(&target, world, depth, zoom, viewX, viewY);
        EXPECT_GT(hidden, 0);
        EXPECT_GT(shown, 0);
    }
    freeShape(&target);
}
#endif

// ---------------------------------------------------------------- the maps' life

TEST_F(Scenery, MapsAreFetchedOnFirstUseAndGivenBackAtTheNextScene) {
    ResourceEntry* depth = findResourceEntry(&gameResources, 296 + StoreFront);
    ResourceEntry* material = findResourceEntry(&gameResources, 307 + StoreFront);
    ASSERT_TRUE(depth && material);
    EXPECT_EQ(depth->useCount, 0u);
    EXPECT_EQ(depthAt(600, 400), 60u);
    EXPECT_EQ(depthAt(600, 100), 255u);
    setDepthMask(0);
    EXPECT_EQ(depth->useCount, 1u) << "fetched once, kept while the scene shows";
    EXPECT_EQ(material->useCount, 0u) << "the material map waits for the first miss";
    EXPECT_EQ(materialAt(10, rowOf(6)), 6);
    EXPECT_EQ(material->useCount, 1u);
    releaseSceneMaps();
    EXPECT_EQ(depth->useCount, 0u);
    EXPECT_EQ(material->useCount, 0u);
    EXPECT_EQ(depthMask.bytes, nullptr);
    // Outside the world everything is far and nothing is struck.
    EXPECT_EQ(depthAt(-1, 10), FarAway);
    EXPECT_EQ(depthAt(1200, 10), FarAway);
    EXPECT_EQ(materialAt(10, 600), 0);
}

// ---------------------------------------------------------------- impacts

TEST_F(Scenery, AMissSoundsLikeTheMaterialItStrikes) {
    WeaponPosition = 0;  // a shotgun: no ricochet to muddle what is heard
    for (uint32_t m = 0; m <= 9; ++m) {
        uint32_t impactClass = 99;
        std::set<uint32_t> heard = soundsOfImpact(300, rowOf(m), &impactClass);
        EXPECT_EQ(impactClass, materialImpacts[m].impactClass) << "material " << m;
        if (m == 0) {
            EXPECT_TRUE(heard.empty()) << "nothing to hit, nothing heard";
            continue;
        }
        ASSERT_EQ(heard.size(), 1u) << "material " << m;
        EXPECT_TRUE(any(heard, materialImpacts[m].sounds)) << "material " << m << " played " << *heard.begin();
    }
    // One byte holds two pixels: x 1198 is its high half (wood), x 1199 its low (glass).
    uint32_t c = 0;
    EXPECT_TRUE(any(soundsOfImpact(1198, NibbleRow, &c), materialImpacts[3].sounds));
    EXPECT_EQ(c, 3u);
    EXPECT_TRUE(any(soundsOfImpact(1199, NibbleRow, &c), materialImpacts[7].sounds));
    EXPECT_EQ(c, 7u);
    // Beyond the world (negative coordinates too) and in a scene without its material map,
    // a miss strikes nothing and is silent.
    for (auto [x, y] : {std::pair{-1, 100}, {1200, 100}, {100, -1}, {100, 600}}) {
        EXPECT_TRUE(soundsOfImpact(x, y, &c).empty()) << x << ", " << y;
        EXPECT_EQ(c, 0u);
    }
    SceneNumber = 0;
    releaseSceneMaps();
    EXPECT_TRUE(soundsOfImpact(300, rowOf(1), &c).empty());
    EXPECT_EQ(c, 0u);
}

TEST_F(Scenery, WithLittleMemoryEveryImpactPlaysItsFirstSound) {
    lowMemory = 1;
    WeaponPosition = 0;
    for (int k = 0; k < 20; ++k) EXPECT_EQ(soundsOfImpact(300, rowOf(2)), std::set<uint32_t>{181});
}

// Ricochets and bystanders are chance: counted over many misses on sheet metal (30 %).
struct Tally {
    int impacts = 0, ricochets = 0, cries = 0, criesWithoutRicochet = 0;
};

class Ricochets : public Scenery {
protected:
    Tally shoot(int times, int32_t row = rowOf(1)) {
        Tally t;
        for (int k = 0; k < times; ++k) {
            std::set<uint32_t> heard = soundsOfImpact(300, row);
            bool ricochet = any(heard, ricochetSounds), cry = any(heard, reactionSounds);
            t.impacts += any(heard, materialImpacts[1].sounds);
            t.ricochets += ricochet;
            t.cries += cry;
            t.criesWithoutRicochet += cry && !ricochet;
        }
        return t;
    }
};

TEST_F(Ricochets, ShotgunsNeverRicochetAndOtherWeaponsSometimesDo) {
    for (uint32_t position : {0u, 1u, 2u, 3u}) {
        WeaponPosition = position;
        Tally t = shoot(200);
        EXPECT_EQ(t.impacts, 200) << "position " << position;
        EXPECT_EQ(t.ricochets, 0) << "position " << position;
    }
    WeaponPosition = 4;
    Tally t = shoot(400);
    EXPECT_EQ(t.impacts, 400);
    EXPECT_GT(t.ricochets, 400 * 15 / 100);
    EXPECT_LT(t.ricochets, 400 * 45 / 100);
    // Earth and fabric never send a shot back.
    EXPECT_EQ(shoot(100, rowOf(2)).ricochets, 0);
    EXPECT_EQ(shoot(100, rowOf(9)).ricochets, 0);
}

TEST_F(Ricochets, BystandersCryOutOnlyAfterARicochetWhereTheyAre) {
    struct Case {
        uint32_t range, scene, position, codeMode;
        bool cries;
        const char* where;
    } cases[] = {
        {Simulator, Alleyway, 17, 0, true, "the Alleyway"},
        {Simulator, StoreFront, 17, 0, false, "the Store Front without the code mode"},
        {Simulator, StoreFront, 17, 1, true, "the Store Front with the code mode"},
        {Simulator, AirplaneCabin, 17, 1, false, "the cabin, even with the code mode"},
        {Simulator, Alleyway, 21, 0, false, "the belt-fed gun"},
        {Distance, Alleyway, 17, 1, false, "another range"},
    };
    for (const Case& c : cases) {
        CurrentRange = c.range;
        SceneNumber = c.scene;
        WeaponPosition = c.position;
        codeMode = c.codeMode;
        releaseSceneMaps();
        Tally t = shoot(600);
        EXPECT_GT(t.ricochets, 0) << c.where;
        EXPECT_EQ(t.criesWithoutRicochet, 0) << c.where;
        EXPECT_EQ(t.cries > 0, c.cries) << c.where << ": " << t.cries << " cries after " << t.ricochets << " ricochets";
    }
}

}  // namespace
