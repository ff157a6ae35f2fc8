// A whole frame of the firing line in its heaviest case, drawn by the firing line's own
// code: a Simulator scene through the telescope at zoom 3, all five field targets drawn
// over the scene's depth map with two clay pigeons in flight, the telescope's view of the
// held weapon over all, and the head-up display; against the floor of the memory it
// writes, filling the frame once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/bench_font.h"
#include "bench/ratio_reporter.h"
#include "core/errors.h"
#include "core/memory.h"
#include "files/resource_file.h"
#include "game/display.h"
#include "game/fixed_point.h"
#include "game/gameplay.h"
#include "game/gameplay_pictures.h"
#include "game/layouts/clay_pigeons.h"
#include "game/ranges/clay_pigeons.h"
#include "game/ranges/field_targets.h"
#include "game/scenery.h"
#include "game/shooter.h"
#include "graphics/display.h"
#include "graphics/fonts.h"
#include "menus/players.h"
#include "tests/support/internal_path.h"
#include "tests/support/spread_palette.h"
#include "tools/authoring/game_resources.h"
#include "tools/authoring/resource_writer.h"

namespace {

using authoring::Bytes;

constexpr uint32_t Zoom = 3;
constexpr uint32_t SimulatorScene = 2;
constexpr uint32_t Weapon = 17;  // the Selective Rifle, magnifying three times
constexpr uint32_t TargetWidth = 160, TargetHeight = 220;
constexpr uint32_t PigeonWidth = 140, PigeonHeight = 38;


// A picture resource whose pixel at (x, y) is index(x, y); 0 is transparent.
template <typename Index>
Bytes picture(uint32_t width, uint32_t height, Index index) {
    Bytes indices;
    for (uint32_t v = 0; v < height; ++v)
        for (uint32_t u = 0; u < width; ++u) indices.push_back(index(u, v));
    return authoring::encodePictureResource(spreadPalette().data(), 0, 0, width, height, indices);
}

// A store front: a far wall, a counter of depth 60 across the lower half and posts of
// depth 90 every 150 units, so that the targets standing behind lose part of themselves.
Bytes depthMap() {
    Bytes m(DepthMapHeader, 0);
    for (uint32_t y = 0; y < WorldHeight; ++y)
        for (uint32_t x = 0; x < WorldWidth; ++x) m.push_back(y >= 340 ? 60 : x % 150 < 30 ? 90 : 255);
    return m;
}

// The scene, opaque and busy; five keyed figures; keyed clay pigeons; the telescope's
// view, dark but for its round field around the sight; the cartridge icon.
void writeFixture(const std::string& path) {
    authoring::ResourceWriter w;
    auto one = [&](uint32_t number, const Bytes& data) {
        w.beginGroup(0, number);
        w.addStored(data);
    };
    one(1, spreadPalette());
    one(6, benchFontResource());
    one(8, benchFontResource());
    one(262 + 10, picture(40, 60, [](uint32_t u, uint32_t v) { return uint8_t(1 + (u + v) % 200); }));
    one(285 + SimulatorScene,
        picture(WorldWidth, WorldHeight, [](uint32_t u, uint32_t v) { return uint8_t(1 + (u * 7 + v * 3) % 254); }));
    one(296 + SimulatorScene, depthMap());
    w.beginGroup(0, 318 + 52 * Weapon + TelescopePose);
    w.addStored(picture(ScreenWidth, ScreenHeight, [](uint32_t u, uint32_t v) {
        int dx = int(u) - 320, dy = int(v) - 260;
        return uint8_t(dx * dx + dy * dy < 200 * 200 ? 0 : 1 + (u + v) % 3);
    }));
    w.beginGroup(0, 1708);
    for (uint32_t k = 0; k < FieldTargetSlots; ++k)
        w.addStored(picture(TargetWidth, TargetHeight, [k](uint32_t u, uint32_t v) {
            bool margin = u < TargetWidth / 8 || u >= TargetWidth * 7 / 8 || v < TargetHeight / 8;
            return uint8_t(margin ? 0 : 1 + (u * 31 + v * 17 + k) % 250);
        }));
    w.beginGroup(0, 1741);
    for (uint32_t k = 0; k < PigeonPictureCount; ++k)
        w.addStored(picture(PigeonWidth, PigeonHeight, [k](uint32_t u, uint32_t v) {
            int dx = int(u) - int(PigeonWidth) / 2, dy = (int(v) - int(PigeonHeight) / 2) * 4;
            return uint8_t(dx * dx + dy * dy < 70 * 70 ? 1 + (u + v + k) % 250 : 0);
        }));
    w.writeFile(path, authoring::ByteOrder::Little);
}

// Five figures standing around the aim, nearest first as the slots keep them, and two
// pigeons crossing in front of them.
struct Standing {
    Rect world;
    int32_t depth;
};
constexpr Standing targets[FieldTargetSlots] = {
    {{610, 200, 754, 398}, 105}, {{650, 170, 794, 368}, 120}, {{470, 180, 614, 378}, 140},
    {{520, 160, 664, 358}, 170}, {{560, 150, 704, 348}, 200},
};

void standTargets() {
    for (uint32_t k = 0; k < FieldTargetSlots; ++k) {
        FieldTarget& t = fieldTargets[k];
        t = FieldTarget{};
        t.rect = targets[k].world;
        t.width = t.rect.width();
        t.height = t.rect.height();
        t.Depth = targets[k].depth;
        t.Scale = FixOne;
        t.Kind = static_cast<int32_t>(k);
        t.State = Shown;
        t.MotionKind = RiseUp;
        t.Lifetime = 1000;
    }
}

void throwPigeons() {
    for (uint32_t k = 0; k < PigeonSlots; ++k) {
        PigeonSlot& p = pigeons[k];
        p = PigeonSlot{};
        p.x = toFix(560 + 80 * static_cast<int32_t>(k));
        p.y = toFix(260 + 30 * static_cast<int32_t>(k));
        p.z = toFix(40);
        p.frame = toFix(3 + 5 * static_cast<int32_t>(k));
        p.colourOffset = k ? toFix(PigeonSeriesFrames) : 0;
        p.PigeonState = PigeonFlying;
    }
}

void openFrame(uint32_t depth) {
    if (pixelDepth != depth || !frameBase) {
        openDisplay(ScreenWidth, ScreenHeight, depth, FullScreen | SystemFrameBuffer);
        convertGameFontColours();
    }
    lockFrame();
}

// Aiming through the telescope in the middle of a Simulator round.
void enterTheRound() {
    CurrentRange = Simulator;
    WeaponPosition = Weapon;
    setCurrentWeapon(weaponAt(Weapon));
    PanelSet = PanelSetB;
    changeScene(SimulatorScene);
    RoundActive = 1;
    ScopeOn = 1;
    ForcedZoom = 0;
    AimX = toFix(600);
    AimY = toFix(280);
    SwayX = SwayY = 0;
    scopeView();
    RoundsLoaded = 17;
    TimeLeftTicks = 2000;
    currentPlayer.LastScore = 1234;
    standTargets();
    throwPigeons();
}

void drawFrame() {
    setDepthMask(Zoom);
    const int32_t z = Zoom;
    Rect scene{ViewX, ViewY, ViewX + WorldWidth * z, ViewY + WorldHeight * z};
    drawShapeScaled(gameplayPicture(ScenePictures, SceneNumber), &scene);
    drawPigeons(Zoom);
    drawFieldTargets(Zoom);
    drawWeapon();
    drawDisplay();
}

void Frame(benchmark::State& state, uint32_t depth) {
    openFrame(depth);
    enterTheRound();
    drawFrame();  // every picture loaded before the clock starts
    for (auto _ : state) {
        drawFrame();
        benchmark::DoNotOptimize(frameBase);
        benchmark::ClobberMemory();
    }
}

// The floor: every byte of the frame written once, row by row as the frame lies.
void Fill(benchmark::State& state, uint32_t depth) {
    openFrame(depth);
    const uint32_t rowBytes = ScreenWidth * (depth == 8 ? 1 : 2);
    uint8_t value = 0;
    for (auto _ : state) {
        ++value;
        for (uint32_t y = 0; y < ScreenHeight; ++y) std::memset(frameBase + rowOffsets[y], value, rowBytes);
        benchmark::DoNotOptimize(frameBase);
        benchmark::ClobberMemory();
    }
}

void Frame16(benchmark::State& s) { Frame(s, 16); }
void Fill16(benchmark::State& s) { Fill(s, 16); }
void Frame8(benchmark::State& s) { Frame(s, 8); }
void Fill8(benchmark::State& s) { Fill(s, 8); }

}  // namespace

BENCHMARK(Frame16);
BENCHMARK(Fill16);
BENCHMARK(Frame8);
BENCHMARK(Fill8);

int main(int argc, char** argv) {
    superChunkSize = uint64_t{128} << 20;
    setErrorsFatal(0);
    startMemoryManager();
    std::string path =
        (std::filesystem::temp_directory_path() / ("ranzer-bench-firing-line-" + std::to_string(getpid()) + ".rez")).string();
    writeFixture(path);
    if (openResourceFile(&gameResources, internalPathOf(path).c_str(), 0) != 0) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        return 1;
    }
    openFrame(16);
    loadScreenPalette(&gameResources, 1);
    loadGameFonts();
    bindGameplayPictures();
    RatioReporter reporter;
    runRepeated(argc, argv, reporter);
    std::printf("\nTime per frame, medians of the repetitions [fastest-slowest]; the peer fills the frame once\n");
    for (const char* depth : {"16", "8"}) {
        const std::string d = depth, frame = d == "16" ? "RGB565 (600 KB)" : "8-bit (300 KB)";
        reporter.printRatio("a whole firing-line frame, " + frame +
                                ": a 1200x600 Simulator scene stretched to zoom 3, five keyed 160x220 targets drawn "
                                "depth-masked to 432x594, two keyed clay pigeons stretched to 174x45, the telescope's "
                                "640x480 keyed view, the head-up display; against filling the frame once",
                            "Frame" + d, "Fill" + d);
    }
    releaseGameplayPictures();
    releaseGameFonts();
    closeResourceFile(&gameResources);
    std::filesystem::remove(path);
    benchmark::Shutdown();
    return 0;
}
