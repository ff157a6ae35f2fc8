/*
 * Synthesises the benchmarks' input pictures and encodes them in memory as GIF, BMP and FLIC
 * files. One generator makes every picture, so the still files hold the same image in different
 * formats, while the movie varies it by frame number. Each accessor encodes on its first call and
 * keeps the result in a function-local static, so later calls return the same bytes.
 */
#include "bench/media_bench_files.h"

#include "tools/authoring/bmp_writer.h"
#include "tools/authoring/flc_writer.h"
#include "tools/authoring/gif_writer.h"
#include "tools/authoring/picture.h"

namespace media_bench {

namespace {

authoring::IndexedPicture scene(uint32_t width, uint32_t height, uint32_t frame) {
    authoring::IndexedPicture picture;
    picture.width = width;
    picture.height = height;
    for (uint32_t i = 0; i < 768; ++i) picture.palette[i] = static_cast<uint8_t>(i * 5 + i / 3);
    picture.pixels.resize(size_t{width} * height);
    uint32_t state = 12345;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            // Stepped for every pixel, whatever its area, from the same seed for each picture, so
            // the noise at a position stays the same from frame to frame.
            state = state * 1103515245u + 12345u;
            // Below the sky the pattern moves 3 pixels left per frame: noise apart, x = 34 at
            // frame 2 shows what x = 40 shows at frame 0.
            const uint32_t mx = x + frame * 3;
            uint8_t v;
            if (y < height / 3)
                v = static_cast<uint8_t>(16 + y / 8);  // sky bands
            else if ((mx / 40 + y / 30) % 4 == 0)
                v = static_cast<uint8_t>(100 + (state >> 28));  // textured patches
            else
                v = static_cast<uint8_t>(40 + (mx + y) / 16 % 40);  // gradients
            picture.pixels[size_t{y} * width + x] = v;
        }
    return picture;
}

}  // namespace

const Bytes& gifFile() {
    static const Bytes file = authoring::encodeGif(scene(Width, Height, 0));
    return file;
}

const Bytes& bmp8File() {
    static const Bytes file = authoring::encodeBmp8(scene(Width, Height, 0));
    return file;
}

const Bytes& bmp24File() {
    static const Bytes file = [] {
        return authoring::encodeBmp24({Width, Height, authoring::toRgb(scene(Width, Height, 0))});
    }();
    return file;
}

const Bytes& flicFile() {
    static const Bytes file = [] {
        std::vector<authoring::IndexedPicture> frames;
        for (uint32_t k = 0; k < 60; ++k) frames.push_back(scene(MovieWidth, MovieHeight, k));
        return authoring::encodeFlic(frames);
    }();
    return file;
}

}  // namespace media_bench
