// A throw-away machine for file tests: a folder tree that the drive map is rooted at
// (Z: is its root, folders under media/player, run/media/player and mnt are removable
// volumes), the program file at opt/ranzer/Ranzer, and a started memory manager.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/memory.h"
#include "files/paths.h"
#include "platform/headless/file_tree.h"

namespace files_test {

using Bytes = std::vector<uint8_t>;

inline void startMemoryOnce() {
    static bool started = false;
    if (started) return;
    started = true;
    superChunkSize = uint64_t{64} << 20;
    handleRecordCount = 2000;
    minimumOsChunk = 65536;
    startMemoryManager();
}

// Takes a pointer block from a path operation and frees it ("" for null, so a failed
// conversion shows in a comparison).
inline std::string take(char* text) {
    if (!text) return "(none)";
    std::string copy = text;
    freePointer(text);
    return copy;
}

class FileTree : public ::testing::Test {
protected:
    void SetUp() override {
        startMemoryOnce();
        setErrorsFatal(0);
        root_ = std::filesystem::temp_directory_path() /
                ("ranzer-files-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "opt/ranzer");
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(root_);
        headless::useFileTree(root_.c_str(), "player", (root_ / "opt/ranzer/Ranzer").c_str());
    }
    void TearDown() override {
        freeAllPrefixes();
        headless::useRealFileSystem();
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path at(const std::string& relative) const { return root_ / relative; }
    void folder(const std::string& relative) const { std::filesystem::create_directories(at(relative)); }
    void write(const std::string& relative, const Bytes& bytes) const {
        std::filesystem::create_directories(at(relative).parent_path());
        std::ofstream out(at(relative), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void write(const std::string& relative, const std::string& text) const {
        write(relative, Bytes(text.begin(), text.end()));
    }
    Bytes read(const std::string& relative) const {
        std::ifstream in(at(relative), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path root_;
    std::filesystem::path previous_;
};

}  // namespace files_test
