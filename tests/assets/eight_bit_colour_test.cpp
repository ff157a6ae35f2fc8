// How the pictures look in 8-bit colour, where every picture colour becomes the entry of
// the game palette the engine's own matcher picks: greys and other near-neutral surfaces
// (walls, floors, paper, sky) must stay neutral rather than break into tinted blotches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "assets/catalogue.h"
#include "assets/image/eight_bit_match.h"
#include "assets/image/oklab.h"
#include "generated_set.h"
#include "graphics/pixel_formats.h"

namespace assets_test {
namespace {

struct Kind {
    const char* name;
    int first, last;
};

// The pictures the player sees large or often, by the numbers they are stored under.
constexpr Kind kinds[] = {
    {"menus", 1, 284}, {"scenes", 285, 295}, {"weapons in hand", 318, 1461}, {"targets", 1672, 1796}};

// Below this OKLab chroma a colour reads as grey, cream or another neutral.
constexpr float nearNeutral = 0.03f;

double percentile(std::vector<float> values, double fraction) {
    if (values.empty()) return 0;
    const size_t at = std::min(values.size() - 1, size_t(fraction * double(values.size())));
    std::nth_element(values.begin(), values.begin() + long(at), values.end());
    return values[at];
}

double mean(const std::vector<float>& values) {
    double sum = 0;
    for (float v : values) sum += v;
    return values.empty() ? 0 : sum / double(values.size());
}

// The generator fits and reviews the palette with its own copy of the engine's matcher;
// both must pick the same entry, ties and exact hits included.
TEST(EightBitMatch, PicksTheEntryTheEngineDoes) {
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return uint8_t(seed >> 24);
    };
    for (int round = 0; round < 200; ++round) {
        Palette palette{};
        // Few distinct levels make equal distances and repeated entries common.
        const int levels = round % 2 == 0 ? 4 : 256;
        for (Rgb& c : palette) c = {uint8_t(next() % levels * (255 / (levels - 1))), uint8_t(next() % levels * (255 / (levels - 1))),
                                    uint8_t(next() % levels * (255 / (levels - 1)))};
        std::array<uint8_t, 768> bytes{};
        for (size_t i = 0; i < 256; ++i) {
            bytes[3 * i] = palette[i].r;
            bytes[3 * i + 1] = palette[i].g;
            bytes[3 * i + 2] = palette[i].b;
        }
        for (int k = 0; k < 100; ++k) {
            const Rgb c = k % 4 == 0 ? palette[size_t(next())] : Rgb{next(), next(), next()};
            ASSERT_EQ(eightBitEntry(palette, c), int(nearestColour(bytes.data() + 3, c.r, c.g, c.b, 254) + 1))
                << "colour (" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ") in round " << round;
        }
    }
}

TEST_F(GeneratedSet, NearNeutralSurfacesStayNeutralInEightBitColour) {
    const Bytes& game = data(1);
    for (const Kind& kind : kinds) {
        std::vector<float> error, hueShift;
        for (int number = kind.first; number <= kind.last; ++number) {
            ResourceKind stored{};
            if (!has(number) || !catalogueKind(number, stored) || stored != ResourceKind::Picture) continue;
            const Picture p = picture(number);
            std::array<float, 256> entryError{}, entryShift{};
            std::array<bool, 256> neutral{};
            for (int i = 1; i < 256; ++i) {
                const uint8_t* c = p.palette + 3 * i;
                const uint8_t* shown = game.data() + 3 * (nearestColour(game.data() + 3, c[0], c[1], c[2], 254) + 1);
                const Lab want = toLab(c[0], c[1], c[2]), got = toLab(shown[0], shown[1], shown[2]);
                entryError[size_t(i)] = std::sqrt(labDistance(want, got));
                entryShift[size_t(i)] = std::hypot(want.a - got.a, want.b - got.b);
                neutral[size_t(i)] = std::hypot(want.a, want.b) < nearNeutral;
            }
            for (int i = 0; i < p.width * p.height; ++i) {
                const int index = p.indices[i];
                if (index == 0) continue;
                error.push_back(entryError[size_t(index)]);
                if (neutral[size_t(index)]) hueShift.push_back(entryShift[size_t(index)]);
            }
        }
        std::printf("%-16s OKLab error mean %.4f p99 %.4f; near-neutral hue shift mean %.4f p99 %.4f (%zu pixels)\n",
                    kind.name, mean(error), percentile(error, 0.99), mean(hueShift), percentile(hueShift, 0.99),
                    hueShift.size());
        // A shift of 0.02 is a grey turned plainly pink, brown or blue.
        EXPECT_LT(mean(hueShift), 0.0075) << "near-neutral pixels of the " << kind.name << " take on tints";
        EXPECT_LT(percentile(hueShift, 0.99), 0.025) << "near-neutral surfaces of the " << kind.name << " break into tinted blotches";
    }
}

}  // namespace
}  // namespace assets_test
