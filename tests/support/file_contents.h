// Whole files as bytes or text, for tests that set up or check what is on disk.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Makes path's folders and writes size bytes from data as the whole file; a file that
// cannot be written fails the test.
inline void writeWholeFile(const std::filesystem::path& path, const void* data, size_t size) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    EXPECT_TRUE(out.good()) << "cannot write " << path;
}

inline void writeFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    writeWholeFile(path, bytes.data(), bytes.size());
}

inline void writeFileText(const std::filesystem::path& path, const std::string& text) {
    writeWholeFile(path, text.data(), text.size());
}

// The whole file; empty when there is none.
inline std::vector<uint8_t> readFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string readFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The last line of a text, without its line end.
inline std::string lastLine(std::string text) {
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

// What the engine has logged in the current folder.
inline std::string logFileText() { return readFileText("LogFile.Txt"); }
