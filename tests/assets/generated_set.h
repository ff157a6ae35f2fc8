// Reads the generated asset set back for the tests: the resource file's entries by
// number (unpacked) and the files beside it, with readers independent of the generator.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "graphics/screen_geometry.h"

namespace assets_test {

using Bytes = std::vector<uint8_t>;

struct StoredResource {
    uint32_t method = 0;
    Bytes data;  // unpacked
};

// The folder the build generated the set into; empty when the build makes no asset set.
std::string generatedGameDir();
Bytes readWholeFile(const std::string& path);
// Every entry of a resource file by number; throws on a malformed file.
std::map<int, StoredResource> readResourceFile(const Bytes& file);

inline uint32_t le16(const Bytes& b, size_t at) { return b.at(at) | b.at(at + 1) << 8; }
inline uint32_t le32(const Bytes& b, size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }
inline uint32_t be16(const Bytes& b, size_t at) { return b.at(at) << 8 | b.at(at + 1); }
inline uint32_t be32(const Bytes& b, size_t at) { return be16(b, at) << 16 | be16(b, at + 2); }

// A picture resource read in place: its offset, size, palette and indices.
struct Picture {
    int x, y, width, height;
    const uint8_t* palette;
    const uint8_t* indices;
    int index(int px, int py) const { return indices[py * width + px]; }
    bool hasTransparent() const {
        for (int i = 0; i < width * height; ++i)
            if (indices[i] == 0) return true;
        return false;
    }
};

// The picture sits in the box exactly, and the box on the screen.
inline void expectBox(const Picture& p, const Rect& box, int number) {
    EXPECT_EQ(p.x, box.left) << "picture " << number;
    EXPECT_EQ(p.y, box.top) << "picture " << number;
    EXPECT_EQ(p.width, box.width()) << "picture " << number;
    EXPECT_EQ(p.height, box.height()) << "picture " << number;
    EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= 640 && box.bottom <= 480) << "picture " << number;
}

// Reads the generated resource file once for a suite; its tests skip when the build
// makes no asset set.
class GeneratedSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (generatedGameDir().empty()) return;
        resources_ = new std::map<int, StoredResource>(readResourceFile(readWholeFile(generatedGameDir() + "/Target.Rez")));
    }
    static void TearDownTestSuite() {
        delete resources_;
        resources_ = nullptr;
    }
    void SetUp() override {
        if (!resources_) GTEST_SKIP() << "this build generates no asset set";
    }
    static const Bytes& data(int number) { return resources_->at(number).data; }
    static bool has(int number) { return resources_->count(number) != 0; }
    static Picture picture(int number) {
        const Bytes& b = data(number);
        Picture p{int(int16_t(le16(b, 768))), int(int16_t(le16(b, 770))), int(le16(b, 772)), int(le16(b, 774)),
                  b.data(), b.data() + 776};
        EXPECT_EQ(b.size(), 776u + size_t(p.width) * size_t(p.height)) << "picture " << number;
        return p;
    }

    static std::map<int, StoredResource>* resources_;
};

}  // namespace assets_test
