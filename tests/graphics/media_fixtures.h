// Pictures, movies and files shared by the image, movie and encoder tests, and the
// external decoders and encoders they are checked against.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/memory.h"
#include "tests/support/command_run.h"
#include "tests/support/file_contents.h"
#include "tests/support/started_memory.h"
#include "tests/support/temp_folder.h"
#include "tools/authoring/picture.h"

namespace media_fixtures {

using Bytes = std::vector<uint8_t>;

// The engine state the decoders need: the memory manager, and errors that do not end the
// process (the last message stays in errorBuffer).
class EngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        startMemoryOnce(maxSuperChunkSize);
        setErrorsFatal(0);
    }
};

// 256 distinct colours (red is the index), so that external tools keep an 8-bit palette.
inline authoring::Palette distinctPalette(uint32_t seed = 0) {
    authoring::Palette p{};
    for (uint32_t i = 0; i < 256; ++i) {
        p[i * 3] = static_cast<uint8_t>(i);
        p[i * 3 + 1] = static_cast<uint8_t>(255 - i + seed);
        p[i * 3 + 2] = static_cast<uint8_t>(i * 7 + seed * 3);
    }
    return p;
}

// Noise with flat patches, starting with every index once when there is room for it.
inline authoring::IndexedPicture pattern(uint32_t width, uint32_t height, uint32_t seed = 1) {
    authoring::IndexedPicture picture;
    picture.width = width;
    picture.height = height;
    picture.palette = distinctPalette();
    picture.pixels.resize(size_t{width} * height);
    uint32_t state = seed * 2654435761u + 1;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        state = state * 1103515245u + 12345u;
        const size_t x = i % width, y = i / width;
        const bool flat = ((x / 9) + (y / 5)) % 3 == 0;
        picture.pixels[i] = static_cast<uint8_t>(i < 256 && picture.pixels.size() >= 256 ? i
                                                 : flat                                  ? (x / 9 * 31 + seed) & 0xFF
                                                                                         : state >> 16);
    }
    return picture;
}

using authoring::toRgb;

// What ImageMagick makes of a picture file: red, green, blue per pixel.
inline Bytes imageMagickRgb(const std::string& path) {
    const std::string out = path + ".rgb";
    EXPECT_TRUE(run("convert '" + path + "' -depth 8 rgb:'" + out + "'")) << path;
    return readFileBytes(out);
}

// Writes raw red, green, blue pixels as a file of the given ImageMagick format
// ("GIF:", "BMP3:", with any options before it).
inline std::string imageMagickWrite(const TempFolder& folder, const std::string& name, const Bytes& rgb,
                                    uint32_t width, uint32_t height, const std::string& options) {
    const std::string in = folder.file(name + ".in.rgb");
    const std::string out = folder.file(name);
    writeFileBytes(in, rgb);
    EXPECT_TRUE(run("convert -size " + std::to_string(width) + "x" + std::to_string(height) + " -depth 8 rgb:'" + in +
                    "' " + options + "'" + out + "'"))
        << name;
    return out;
}

}  // namespace media_fixtures
