// The three credits movies through the game's own player: full screen, played through
// to their end without looping, of a sensible length and size, coming up from black and
// going back to it, with a picture and its lines in between.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "generated_movies.h"
#include "platform/headless/harness.h"
#include "tests/support/internal_path.h"

namespace assets_test {
namespace {

// How bright a frame looks: the mean of its pixels' colours through its own palette.
double brightness(const FlicFrame& f) {
    double sum = 0;
    for (uint32_t i = 0; i < f.width * f.height; ++i) {
        const uint8_t* c = f.palette + 3 * f.pixels[i];
        sum += c[0] + c[1] + c[2];
    }
    return sum / (3.0 * f.width * f.height);
}

using CreditsMovies = GeneratedMovies;

TEST_F(CreditsMovies, EachPlaysThroughOnceFromBlackToBlackAtFullScreen) {
    for (const char* name : {"Credits1.flc", "Credits2.flc", "Credits3.flc"}) {
        const std::string file = generatedGameDir() + "/Movies/" + name;
        ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing";
        EXPECT_LT(std::filesystem::file_size(file), 2u << 20) << file << " is larger than a credits movie needs";
        ASSERT_EQ(openFlic(&player, internalPathOf(file).c_str()), 0) << file;
        EXPECT_EQ(player.frame.width, 640u) << file;
        EXPECT_EQ(player.frame.height, 480u) << file;
        const double seconds = player.frameCount * player.speed / 1000.0;
        EXPECT_TRUE(seconds >= 6 && seconds <= 30) << file << " lasts " << seconds << " s";
        ASSERT_EQ(startFlic(&player), 0) << file;
        std::vector<double> light;
        for (int calls = 0; calls < 400000 && !player.finished; ++calls) {
            if (const FlicFrame* f = advanceFlic(&player)) light.push_back(brightness(*f));
            headless::advanceClock(2);
        }
        EXPECT_TRUE(player.finished) << file << " did not end; frames seen: " << light.size();
        ASSERT_GE(light.size(), size_t(player.frameCount)) << file;
        EXPECT_LT(light.front(), 8) << file << " does not come up from black";
        EXPECT_LT(light[player.frameCount - 1], 8) << file << " does not go back to black";
        EXPECT_GT(light[player.frameCount / 2], 30) << file << " shows nothing in its middle";
        closeFlic(&player);
    }
}

}  // namespace
}  // namespace assets_test
