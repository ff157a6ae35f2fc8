// A program folder of its own for each test, with prefix 9 pointing at it.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "core/errors.h"
#include "files/file_access.h"
#include "files/prefixes.h"
#include "menus/configuration.h"
#include "menus/players.h"
#include "platform/headless/harness.h"
#include "tests/support/file_contents.h"
#include "tests/support/temp_folder.h"

class ConfigFolder : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        headless::reset();
        setErrorsFatal(0);
        headless::setProgramFolder(folder_.c_str());
        initStandardPrefixes();
        keepPlayersInConfiguration();
        applyConfigurationText(nullptr, 0);
    }
    void TearDown() override {
        freeAllPrefixes();
        TempFolderTest::TearDown();
    }
    std::string path() const { return (folder_ / "Target.Cfg").string(); }
    std::string fileText() const { return readFileText(path()); }
    void writeFile(const std::string& text) const { writeFileText(path(), text); }
    // Reads the file as a new run would.
    void reload() const {
        uint32_t size = 0;
        char* text = static_cast<char*>(loadFile("9:Target.Cfg", &size));
        applyConfigurationText(text, text ? size : 0);
        freePointer(text);
    }
};

// Lines joined with the line ends the file has on disk.
inline std::string crlf(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
}
