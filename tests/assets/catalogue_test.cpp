// The generated resource file against the catalogue: every resource is one the game
// uses, of the kind it expects; this stage's pictures sit where the screens expect them,
// are transparent where they are drawn over other things, and show their states
// clearly; the fonts cover the typed range; the palette and sounds are what the game
// relies on. The songs are tested in songs_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>

#include "assets/catalogue.h"
#include "generated_set.h"
#include "menus/layouts/rank_insignia_layout.h"
#include "menus/layouts/title_layout.h"
#include "widgets/shared_button_layout.h"

namespace assets_test {
namespace {

// A picture resource is a palette, offsets and size, then exactly its pixels; a font
// has a consistent offset table; a sound is a WAVE whose data chunk follows its format.
bool looksLike(ResourceKind kind, const Bytes& b) {
    switch (kind) {
        case ResourceKind::Palette: return b.size() == 768;
        case ResourceKind::Picture:
            return b.size() >= 776 && b.size() == 776 + size_t(le16(b, 772)) * le16(b, 774);
        case ResourceKind::Font: {
            const size_t count = le16(b, 2), table = 6 + count;
            return b.size() > table + 2 * (count + 1) && table + le16(b, table + 2 * count) < b.size();
        }
        case ResourceKind::Sound: {
            if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
                std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt ")
                return false;
            const size_t f = le32(b, 16);
            return std::string(b.begin() + 20 + long(f), b.begin() + 24 + long(f)) == "data" &&
                   28 + f + le32(b, 24 + f) <= b.size();
        }
        default: return true;
    }
}

const char* kindName(ResourceKind k) {
    switch (k) {
        case ResourceKind::Palette: return "palettes";
        case ResourceKind::Font: return "fonts";
        case ResourceKind::Picture: return "pictures";
        case ResourceKind::Sound: return "sounds";
        case ResourceKind::DepthMap: return "depth maps";
        case ResourceKind::MaterialMap: return "material maps";
        case ResourceKind::ScoreMask: return "score masks";
    }
    return "";
}

TEST_F(GeneratedSet, EveryResourceIsACatalogueResourceOfItsKind) {
    std::map<ResourceKind, int> made;
    for (const auto& [number, resource] : *resources_) {
        ResourceKind kind{};
        ASSERT_TRUE(catalogueKind(number, kind)) << "resource " << number << " is never used by the game";
        EXPECT_TRUE(looksLike(kind, resource.data)) << "resource " << number << " is not a valid " << kindName(kind);
        ++made[kind];
    }
    int total = 0, catalogued = 0;
    std::string detail;
    for (ResourceKind k : {ResourceKind::Palette, ResourceKind::Font, ResourceKind::Picture, ResourceKind::Sound,
                           ResourceKind::DepthMap, ResourceKind::MaterialMap, ResourceKind::ScoreMask}) {
        total += made[k];
        catalogued += catalogueCount(k);
        detail += ", " + std::string(kindName(k)) + " " + std::to_string(made[k]) + "/" + std::to_string(catalogueCount(k));
    }
    // Beside the resource file: the 13 songs and the 25 movies (credits and weapons).
    auto filesIn = [](const std::string& folder) {
        int n = 0;
        if (std::filesystem::is_directory(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder)) n += entry.is_regular_file() ? 1 : 0;
        return n;
    };
    std::printf("catalogue coverage: %d of %d resources%s; songs %d/13, movies %d/25\n", total, catalogued, detail.c_str(),
                filesIn(generatedGameDir() + "/Music"), filesIn(generatedGameDir() + "/Movies"));
}

TEST_F(GeneratedSet, HoldsEveryResourceOfTheStartAndTitleScreens) {
    const std::pair<int, int> ranges[] = {{1, 33}, {69, 84}, {87, 92}, {141, 145}, {280, 280}};
    for (auto [first, last] : ranges)
        for (int n = first; n <= last; ++n) EXPECT_TRUE(has(n)) << "resource " << n << " is missing";
    for (int sound : {167, 173, 193, 245}) EXPECT_TRUE(has(sound)) << "sound " << sound << " is missing";
}

TEST_F(GeneratedSet, PicturesSitWhereTheScreensExpectThem) {
    const Rect fullScreen{0, 0, 640, 480};
    const std::pair<int, Rect> fixed[] = {{2, fullScreen},
                                               {3, fullScreen},
                                               {titleBackgroundPicture, titleBackgroundBounds},
                                               {titleMenuPicture, titleMenuBounds},
                                               {quitPanelPicture, quitPanelBounds}};
    for (const auto& [number, box] : fixed) expectBox(picture(number), box, number);
    for (const TitleButtonLayout& b : titleMenuButtons)
        for (int n : {b.normal, b.highlighted, b.pressed}) expectBox(picture(n), b.bounds, n);
    for (const TitleButtonLayout& b : quitButtons) {
        EXPECT_EQ(b.normal, 0) << "the quit buttons show only when pointed at";
        for (int n : {b.highlighted, b.pressed}) expectBox(picture(n), b.bounds, n);
    }
    for (const SharedButtonLayout& b : sharedButtons)
        for (int n : {b.normal, b.pressed}) expectBox(picture(n), b.bounds, n);
    for (int rank = 0; rank < rankCount; ++rank) {
        expectBox(picture(mapRankInsignia + rank), mapRankInsigniaBounds, mapRankInsignia + rank);
        expectBox(picture(playerListRankInsignia + rank), playerListRankInsigniaBounds, playerListRankInsignia + rank);
    }
    // Eight player-list rows of insignia stay on the screen.
    EXPECT_LE(playerListRankInsigniaBounds.bottom + 7 * playerListRowPitch, 480);
}

TEST_F(GeneratedSet, HotSpotsAndTransparencyFitHowEachPictureIsDrawn) {
    // The cursor's offset puts its tip, an opaque pixel, at the pointer.
    const Picture cursor = picture(4);
    ASSERT_LE(cursor.x, 0);
    ASSERT_LE(cursor.y, 0);
    EXPECT_NE(cursor.index(-cursor.x, -cursor.y), 0);
    EXPECT_EQ(cursor.index(cursor.width - 1, 0), 0);
    EXPECT_TRUE(cursor.hasTransparent());
    // The crosshair is centred: its middle pixel lands on the shot point.
    const Picture cross = picture(5);
    EXPECT_EQ(cross.width % 2, 1);
    EXPECT_EQ(cross.x, -(cross.width / 2));
    EXPECT_EQ(cross.y, -(cross.height / 2));
    EXPECT_NE(cross.index(cross.width / 2, cross.height / 2), 0);
    EXPECT_EQ(cross.index(0, 0), 0);
    // Overlays leave what lies beneath visible; full-screen pictures and buttons drawn
    // over unknown art cover their whole box.
    for (int n : {4, 5, titleMenuPicture, quitPanelPicture, 28, 33, 87, 92})
        EXPECT_TRUE(picture(n).hasTransparent()) << "picture " << n << " needs transparency";
    for (int n : {2, 3, titleBackgroundPicture}) EXPECT_FALSE(picture(n).hasTransparent()) << "picture " << n;
    for (const SharedButtonLayout& b : sharedButtons)
        for (int n : {b.normal, b.pressed}) EXPECT_FALSE(picture(n).hasTransparent()) << "picture " << n;
}

// Mean RGB distance per pixel between two pictures of the same size.
double difference(const Picture& a, const Picture& b) {
    double sum = 0;
    for (int i = 0; i < a.width * a.height; ++i) {
        const uint8_t* ca = a.palette + 3 * a.indices[i];
        const uint8_t* cb = b.palette + 3 * b.indices[i];
        sum += std::sqrt(double((ca[0] - cb[0]) * (ca[0] - cb[0]) + (ca[1] - cb[1]) * (ca[1] - cb[1]) +
                                (ca[2] - cb[2]) * (ca[2] - cb[2])));
    }
    return sum / (a.width * a.height);
}

TEST_F(GeneratedSet, ButtonStatesAreClearlyDifferent) {
    constexpr double clearly = 25;
    for (const TitleButtonLayout& b : titleMenuButtons) {
        EXPECT_GT(difference(picture(b.normal), picture(b.highlighted)), clearly) << b.normal;
        EXPECT_GT(difference(picture(b.highlighted), picture(b.pressed)), clearly / 2) << b.normal;
        EXPECT_GT(difference(picture(b.normal), picture(b.pressed)), clearly) << b.normal;
    }
    for (const SharedButtonLayout& b : sharedButtons)
        EXPECT_GT(difference(picture(b.normal), picture(b.pressed)), clearly) << b.normal;
    for (const TitleButtonLayout& b : quitButtons)
        EXPECT_GT(difference(picture(b.highlighted), picture(b.pressed)), clearly / 2) << b.highlighted;
}

TEST_F(GeneratedSet, FontsCoverTheTypedRangeWithAntiAliasedGlyphs) {
    const std::pair<int, int> fonts[] = {{6, 40}, {7, 40}, {8, 14}, {9, 30}};  // number, tallest allowed
    for (auto [number, tallest] : fonts) {
        const Bytes& b = data(number);
        const int height = int(le16(b, 0)), count = int(le16(b, 2)), first = int(le16(b, 4));
        const size_t table = 6 + size_t(count);
        EXPECT_LE(height, tallest) << "font " << number;
        EXPECT_LE(first, 32) << "font " << number;
        EXPECT_GE(first + count - 1, 126) << "font " << number;
        std::set<int> levels;
        for (int code = 33; code <= 126; ++code) {
            const int i = code - first, width = b.at(6 + size_t(i));
            const size_t at = table + le16(b, table + 2 * size_t(i)), end = table + le16(b, table + 2 * size_t(i) + 2);
            ASSERT_GT(width, 0) << "font " << number << " character " << code;
            ASSERT_EQ(end - at, size_t(height) * size_t((width + 1) / 2)) << "font " << number << " character " << code;
            bool ink = false;
            for (size_t k = at; k < end; ++k) {
                for (int nibble : {b[k] >> 4, b[k] & 15}) {
                    ink = ink || nibble != 0;
                    levels.insert(nibble);
                }
            }
            EXPECT_TRUE(ink) << "font " << number << " character " << code << " draws nothing";
        }
        EXPECT_GE(levels.size(), 12u) << "font " << number << " is not anti-aliased";
        const size_t colours = table + le16(b, table + 2 * size_t(count));
        EXPECT_EQ(b.at(colours), 16) << "font " << number;
        EXPECT_EQ(b.size(), colours + 1 + 3 * 16) << "font " << number;
    }
}

TEST_F(GeneratedSet, GamePaletteHasTheColoursTheGameReliesOn) {
    const Bytes& p = data(1);
    auto entry = [&](int i) { return std::array<int, 3>{p[3 * i], p[3 * i + 1], p[3 * i + 2]}; };
    EXPECT_EQ(entry(0), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(entry(255), (std::array<int, 3>{255, 255, 255}));
    // The caret (entry 31) is a clear blue, as the caret is in 16-bit colour.
    EXPECT_GT(entry(31)[2], 200);
    EXPECT_LT(entry(31)[0], 120);
    // The selection frame's yellow, and black and white for pictures, are matchable (1-254).
    auto nearest = [&](int r, int g, int b) {
        int best = 1 << 30;
        for (int i = 1; i <= 254; ++i) {
            const auto c = entry(i);
            best = std::min(best, (c[0] - r) * (c[0] - r) + (c[1] - g) * (c[1] - g) + (c[2] - b) * (c[2] - b));
        }
        return best;
    };
    EXPECT_EQ(nearest(255, 255, 0), 0);
    EXPECT_LE(nearest(255, 255, 255), 12);
    EXPECT_LE(nearest(0, 0, 0), 300);
}

// Peak and RMS level of 16-bit samples, as fractions of full scale.
struct Level {
    double peak, rms;
};

Level levelOf(const std::vector<int>& samples) {
    double peak = 0, sum = 0;
    for (int s : samples) {
        peak = std::max(peak, std::abs(s) / 32768.0);
        sum += double(s) * s;
    }
    return {peak, std::sqrt(sum / double(std::max<size_t>(samples.size(), 1))) / 32768.0};
}

// In 8-bit colour every picture colour becomes the nearest of entries 1-254 of the game
// palette (plain RGB distance). Over the pictures of this stage that must stay close to
// the picture's own colours: small on average, and never far for many pixels.
TEST_F(GeneratedSet, GamePaletteKeepsEightBitColourCloseToTheArt) {
    const Bytes& palette = data(1);
    for (const auto& [number, resource] : *resources_) {
        ResourceKind kind{};
        if (!catalogueKind(number, kind) || kind != ResourceKind::Picture) continue;
        const Picture p = picture(number);
        std::array<double, 256> error{};
        for (int i = 1; i < 256; ++i) {
            int best = 1 << 30;
            for (int e = 1; e <= 254; ++e) {
                int d = 0;
                for (int c = 0; c < 3; ++c) d += (p.palette[3 * i + c] - palette[size_t(3 * e + c)]) * (p.palette[3 * i + c] - palette[size_t(3 * e + c)]);
                best = std::min(best, d);
            }
            error[size_t(i)] = std::sqrt(double(best));
        }
        double sum = 0, far = 0, opaque = 0;
        for (int i = 0; i < p.width * p.height; ++i) {
            if (p.indices[i] == 0) continue;
            const double e = error[p.indices[i]];
            sum += e;
            far += e > 40 ? 1 : 0;
            opaque += 1;
        }
        EXPECT_LT(sum / opaque, 12) << "picture " << number << " changes too much in 8-bit colour";
        EXPECT_LT(far / opaque, 0.01) << "picture " << number << " has many colours the game palette lacks";
    }
}

TEST_F(GeneratedSet, InterfaceSoundsAreAudible16BitWaves) {
    for (int number : {167, 173, 193, 245}) {
        const Bytes& b = data(number);
        const size_t f = le32(b, 16);
        EXPECT_EQ(le16(b, 20), 1u) << number;   // PCM
        EXPECT_EQ(le16(b, 34), 16u) << number;  // bits
        EXPECT_EQ(le32(b, 24), 22050u) << number;
        const size_t start = 28 + f, length = le32(b, 24 + f);
        std::vector<int> samples;
        for (size_t i = start; i + 1 < start + length; i += 2) samples.push_back(int16_t(le16(b, i)));
        const Level level = levelOf(samples);
        EXPECT_GT(level.peak, 0.5) << number;
        EXPECT_LT(level.peak, 0.99) << number << " clips";
        EXPECT_GT(level.rms, 0.03) << number;
        EXPECT_LT(length, 22050u * 2 * 2) << number << " is too long for an interface sound";
    }
}

}  // namespace
}  // namespace assets_test
