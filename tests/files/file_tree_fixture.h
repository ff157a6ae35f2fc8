// A throw-away machine for file tests: a folder tree that the drive map is rooted at
// (Z: is its root, folders under media/player, run/media/player and mnt are removable
// volumes), the program file at opt/ranzer/Ranzer, and a started memory manager.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/memory.h"
#include "files/prefixes.h"
#include "platform/headless/file_tree.h"
#include "tests/support/file_contents.h"
#include "tests/support/started_memory.h"
#include "tests/support/temp_folder.h"

namespace files_test {

using Bytes = std::vector<uint8_t>;

// Takes a pointer block from a path operation and frees it ("" for null, so a failed
// conversion shows in a comparison).
inline std::string take(char* text) {
    if (!text) return "(none)";
    std::string copy = text;
    freePointer(text);
    return copy;
}

class FileTree : public TempFolderTest {
protected:
    void SetUp() override {
        startMemoryOnce();
        setErrorsFatal(0);
        TempFolderTest::SetUp();
        std::filesystem::create_directories(folder_ / "opt/ranzer");
        headless::useFileTree(folder_.c_str(), "player", (folder_ / "opt/ranzer/Ranzer").c_str());
    }
    void TearDown() override {
        freeAllPrefixes();
        headless::useRealFileSystem();
        TempFolderTest::TearDown();
    }

    std::filesystem::path at(const std::string& relative) const { return folder_ / relative; }
    void folder(const std::string& relative) const { std::filesystem::create_directories(at(relative)); }
    void write(const std::string& relative, const Bytes& bytes) const { writeFileBytes(at(relative), bytes); }
    void write(const std::string& relative, const std::string& text) const { writeFileText(at(relative), text); }
    Bytes read(const std::string& relative) const { return readFileBytes(at(relative)); }
};

}  // namespace files_test
