// Resource files made by the writer for the tests, and a fixture that opens them.
#pragma once
#include <string>

#include "file_tree_fixture.h"
#include "files/resource_file.h"
#include "tools/authoring/resource_writer.h"

namespace files_test {

// Bytes 0, 1, 2 ... of the given length, offset by a seed so entries differ.
inline Bytes pattern(size_t length, uint8_t seed) {
    Bytes bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
    return bytes;
}

class ResourceTree : public FileTree {
protected:
    void SetUp() override {
        FileTree::SetUp();
        file_ = ResourceFile{};
        std::filesystem::current_path(at("opt/ranzer"));
        initStandardPrefixes();
    }
    void TearDown() override {
        closeResourceFile(&file_);
        FileTree::TearDown();
    }
    // Writes the image into the program's folder and opens it as file_.
    int open(const Bytes& image, const std::string& name = "Test.Rez", uint32_t base = 0) {
        write("opt/ranzer/" + name, image);
        return openResourceFile(&file_, ("9:" + name).c_str(), base);
    }
    Bytes contents(uint32_t number) {
        Handle h = getResource(&file_, number);
        if (!h) return {};
        Bytes bytes(deref(h), deref(h) + handleSize(h));
        releaseResource(&file_, number);
        return bytes;
    }

    ResourceFile file_{};
};

}  // namespace files_test
