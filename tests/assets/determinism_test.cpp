// The generator makes the same bytes on every run: two fresh runs and the build's own
// output agree file for file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "generated_set.h"

namespace assets_test {
namespace {

TEST(AssetGenerator, TwoRunsGiveIdenticalBytes) {
#ifndef RANZER_ASSET_GENERATOR
    GTEST_SKIP() << "this build generates no asset set";
#else
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("ranzer-assets-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    for (const char* run : {"first", "second"}) {
        const std::string command = std::string("\"") + RANZER_ASSET_GENERATOR + "\" --game-dir \"" + (root / run).string() + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    for (const char* file : {"Target.Rez", "Music/Song03.Aif"}) {
        const Bytes first = readWholeFile((root / "first" / file).string());
        EXPECT_EQ(first, readWholeFile((root / "second" / file).string())) << file;
        EXPECT_EQ(first, readWholeFile(generatedGameDir() + "/" + file)) << file << " differs from the build's";
    }
    std::filesystem::remove_all(root);
#endif
}

}  // namespace
}  // namespace assets_test
