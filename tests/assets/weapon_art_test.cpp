// Every weapon's art in the generated set: its map button and two information pictures at
// their numbers and boxes, showing a weapon of its kind; and its movie, which the game's
// own player reads: the size the screen can show, colour 0 round the weapon, the weapon
// turning, and the loop back from the ring frame to the second frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ticks.h"
#include "game/catalogue.h"
#include "generated_movies.h"
#include "menus/layouts/map_layout.h"
#include "menus/layouts/weapon_info_layout.h"
#include "platform/headless/harness.h"
#include "tests/support/internal_path.h"

namespace assets_test {
namespace {

// The box round a picture's opaque pixels.
Rect opaqueBox(const Picture& p) {
    Rect box{p.width, p.height, 0, 0};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.index(x, y) != 0) box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    return box;
}

class WeaponArt : public GeneratedSet {};

TEST_F(WeaponArt, EveryWeaponHasItsPicturesInTheirBoxesShowingAWeaponOfItsKind) {
    struct Kind {
        int number;
        Rect box;
    };
    for (uint32_t gun = 0; gun < WeaponCount; ++gun) {
        const bool handgun = weaponAt(gun)->WeaponClass == Pistol;
        const Kind kinds[] = {{mapWeaponButtonPicture + int(gun), mapWeaponButtonBounds},
                              {weaponInfoFirstPicture + int(gun), weaponProfileBounds},
                              {weaponInfoSecondPicture + int(gun), weaponDetailBounds}};
        for (const Kind& k : kinds) {
            ASSERT_TRUE(has(k.number)) << "picture " << k.number << " of weapon " << gun << " is missing";
            const Picture p = picture(k.number);
            expectBox(p, k.box, k.number);
            const Rect seen = opaqueBox(p);
            ASSERT_GT(seen.width(), 0) << "picture " << k.number << " shows nothing";
            // The weapon (with its shadow) fills its box one way or the other.
            EXPECT_GT(std::max(double(seen.width()) / p.width, double(seen.height()) / p.height), 0.85) << "picture " << k.number;
            // A long gun lies long (the bullpup is the shortest, near 3); a handgun is compact
            // (but for the long-barrelled single action, near 3, about 2.2).
            if (k.number < weaponInfoSecondPicture) {
                const double aspect = double(seen.width()) / seen.height();
                if (handgun)
                    EXPECT_LT(aspect, 3.25) << "picture " << k.number << " of handgun " << gun;
                else
                    EXPECT_GT(aspect, 2.75) << "picture " << k.number << " of long gun " << gun;
            }
        }
    }
}

// The engine's movie player reading the generated movies, on the headless clock.
class WeaponMovies : public GeneratedMovies {
protected:
    // Plays the movie with looping on until `count` frames have been decoded; each
    // frame's pixels in order.
    std::vector<Bytes> play(const std::string& file, uint32_t count) {
        std::vector<Bytes> frames;
        EXPECT_EQ(openFlic(&player, internalPathOf(file).c_str()), 0) << file;
        setFlicLooping(&player, true);
        EXPECT_EQ(startFlic(&player), 0) << file;
        for (int calls = 0; calls < 200000 && frames.size() < count && !player.finished; ++calls) {
            if (const FlicFrame* f = advanceFlic(&player)) frames.emplace_back(f->pixels, f->pixels + f->width * f->height);
            headless::advanceClock(2);
        }
        EXPECT_EQ(frames.size(), count) << file << ": frames awaited, " << frames.size() << " decoded";
        closeFlic(&player);
        return frames;
    }
};

TEST_F(WeaponMovies, EveryWeaponsMovieTurnsTheWeaponInTheCaseAndLoopsFromItsSecondFrame) {
    const int width = weaponMovieBounds.width(), height = weaponMovieBounds.height();
    // Drawn unclipped at (352, 13) in 15- and 16-bit colour, so it must fit the screen there.
    ASSERT_LE(weaponMovieBounds.right, 640);
    ASSERT_LE(weaponMovieBounds.bottom, 480);
    for (uint32_t row = 0; row < WeaponCount; ++row) {
        const std::string name = weaponRecords[row].MovieName;
        ASSERT_EQ(name.rfind("Movies:", 0), 0u) << name;
        const std::string file = generatedGameDir() + "/Movies/" + name.substr(7);
        ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing";
        ASSERT_EQ(openFlic(&player, internalPathOf(file).c_str()), 0) << file;
        ASSERT_EQ(int(player.frame.width), width) << file;
        ASSERT_EQ(int(player.frame.height), height) << file;
        const uint32_t count = player.frameCount;
        EXPECT_GE(count, 24u) << file << " turns in too few steps";
        closeFlic(&player);
        // Every frame, the ring frame, and two frames into the second round.
        const std::vector<Bytes> frames = play(file, count + 3);
        ASSERT_EQ(frames.size(), count + 3);
        for (uint32_t k = 0; k < count; ++k) {
            const Bytes& f = frames[k];
            // Clear all round the frame's edge; the weapon and its shadow within.
            for (int x = 0; x < width; ++x) {
                ASSERT_EQ(f[size_t(x)], 0) << file << " frame " << k << " top edge";
                ASSERT_EQ(f[size_t((height - 1) * width + x)], 0) << file << " frame " << k << " bottom edge";
            }
            for (int y = 0; y < height; ++y) {
                ASSERT_EQ(f[size_t(y * width)], 0) << file << " frame " << k << " left edge";
                ASSERT_EQ(f[size_t(y * width + width - 1)], 0) << file << " frame " << k << " right edge";
            }
            const double drawn = double(std::count_if(f.begin(), f.end(), [](uint8_t i) { return i != 0; })) / double(f.size());
            EXPECT_GT(drawn, 0.01) << file << " frame " << k << " shows almost nothing";
            EXPECT_LT(drawn, 0.7) << file << " frame " << k << " hides the case";
            if (k > 0) {
                EXPECT_NE(f, frames[k - 1]) << file << " frame " << k << " does not move";
            }
        }
        // The ring frame brings back the first picture, and the loop goes on from the second.
        EXPECT_EQ(frames[count], frames[0]) << file << ": the ring frame";
        EXPECT_EQ(frames[count + 1], frames[1]) << file << ": the loop's first frame";
        EXPECT_EQ(frames[count + 2], frames[2]) << file;
    }
}

}  // namespace
}  // namespace assets_test
