// The generator makes the same bytes on every run, whatever the number of threads it
// works with: one more run, on one thread more than the processors the build's run used,
// gives the build's set file for file. It costs one generation of the whole set.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "generated_set.h"

namespace assets_test {
namespace {

namespace fs = std::filesystem;

std::set<std::string> filesBelow(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).string());
    return files;
}

TEST(AssetGenerator, AnotherNumberOfThreadsGivesIdenticalBytes) {
#ifndef RANZER_ASSET_GENERATOR
    GTEST_SKIP() << "this build generates no asset set";
#else
    const fs::path fresh = fs::temp_directory_path() / ("ranzer-assets-" + std::to_string(::getpid()));
    fs::remove_all(fresh);
    const std::string threads = std::to_string(std::thread::hardware_concurrency() + 1);
    const std::string command = std::string("\"") + RANZER_ASSET_GENERATOR + "\" --threads " + threads +
                                " --game-dir \"" + fresh.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::set<std::string> files = filesBelow(fresh);
    EXPECT_EQ(files, filesBelow(RANZER_ASSET_SET_DIR)) << "the two runs made other files";
    EXPECT_TRUE(files.count("Target.Rez"));
    for (const std::string& file : files)
        EXPECT_EQ(readWholeFile((fresh / file).string()), readWholeFile(std::string(RANZER_ASSET_SET_DIR) + "/" + file))
            << file << " differs between " << threads << " threads and the build's run";
    fs::remove_all(fresh);
#endif
}

}  // namespace
}  // namespace assets_test
