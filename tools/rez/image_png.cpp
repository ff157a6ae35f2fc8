// An image resource as a PNG: its palette applied to its index pixels.
#include <cstdio>
#include <vector>

#include "files/byte_order.h"
#include "platform/png/png_writer.h"
#include "rez.h"
#include "tools/authoring/picture.h"

namespace rez {

namespace {

constexpr uint32_t PaletteBytes = 768;
// The four 16-bit fields after the palette make 768 + 4 * 2 = 776; the pixels start there.
constexpr uint32_t ImageHead = 776;  // palette, x and y offset, width, height

}  // namespace

int writeImagePng(ResourceFile* file, uint32_t number, const std::string& out) {
    Handle h = loadPacked(file, number);
    if (!h) {
        std::fprintf(stderr, "rez: resource %u cannot be loaded\n", number);
        return 1;
    }
    const uint8_t* data = deref(h);
    uint32_t size = handleSize(h);
    uint32_t width = size >= ImageHead ? le16(data + 772) : 0;
    uint32_t height = size >= ImageHead ? le16(data + 774) : 0;
    // A resource shorter than the head has width 0 by now, so the test stops before size -
    // ImageHead could wrap below zero. Bytes beyond width * height are accepted.
    if (width == 0 || height == 0 || uint64_t{width} * height > size - ImageHead) {
        std::fprintf(stderr, "rez: resource %u is no image (%u bytes)\n", number, size);
        releaseResource(file, number);
        return 1;
    }
    const std::vector<uint8_t> rgb = authoring::toRgb(data + ImageHead, size_t{width} * height, data);
    // The offsets are signed: a stored 0xFFFE prints as -2. They are read before the release
    // because data points into the resource's memory, whereas rgb is a separate vector.
    int16_t x = static_cast<int16_t>(le16(data + PaletteBytes));
    int16_t y = static_cast<int16_t>(le16(data + PaletteBytes + 2));
    releaseResource(file, number);
    if (!writeRgbPng(out, width, height, rgb.data())) {
        std::fprintf(stderr, "rez: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("resource %u: %u x %u pixels, offset (%d, %d)\n", number, width, height, x, y);
    return 0;
}

}  // namespace rez
