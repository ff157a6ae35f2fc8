// The generator makes the same bytes on every run, whatever the number of threads it
// works with: runs on one and on three threads and the build's own output agree file
// for file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "generated_set.h"

namespace assets_test {
namespace {

TEST(AssetGenerator, RunsOnAnyNumberOfThreadsGiveIdenticalBytes) {
#ifndef RANZER_ASSET_GENERATOR
    GTEST_SKIP() << "this build generates no asset set";
#else
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("ranzer-assets-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    for (const char* threads : {"1", "3"}) {
        const std::string command = std::string("\"") + RANZER_ASSET_GENERATOR + "\" --threads " + threads +
                                    " --game-dir \"" + (root / threads).string() + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    std::vector<std::string> files{"Target.Rez"};
    for (const auto& song : std::filesystem::directory_iterator(root / "1" / "Music"))
        files.push_back("Music/" + song.path().filename().string());
    EXPECT_GT(files.size(), 1u) << "no songs were generated";
    for (const std::string& file : files) {
        const Bytes oneThread = readWholeFile((root / "1" / file).string());
        EXPECT_EQ(oneThread, readWholeFile((root / "3" / file).string())) << file << " differs between 1 and 3 threads";
        EXPECT_EQ(oneThread, readWholeFile(generatedGameDir() + "/" + file)) << file << " differs from the build's";
    }
    std::filesystem::remove_all(root);
#endif
}

}  // namespace
}  // namespace assets_test
