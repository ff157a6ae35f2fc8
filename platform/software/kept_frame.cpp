/*
 * Packs a frame's rows into storage of its own and points the kept view there, so the source's
 * memory may change afterwards.
 */
#include "platform/software/kept_frame.h"

#include <cstring>

namespace platform {

void KeptFrame::keep(const FrameView& frame) {
    const size_t rowBytes = size_t{frame.width} * (frame.bitsPerPixel / 8);
    pixels.resize(rowBytes * frame.height);
    if (frame.pitch == rowBytes) {
        std::memcpy(pixels.data(), frame.pixels, pixels.size());
    } else {
        for (uint32_t y = 0; y < frame.height; ++y) std::memcpy(pixels.data() + y * rowBytes, frame.pixels + size_t{y} * frame.pitch, rowBytes);
    }
    if (frame.bitsPerPixel == 8) std::memcpy(palette, frame.palette, sizeof palette);
    // Takes over size and format; the pointers and pitch still describe the source and are
    // replaced next.
    kept = frame;
    kept.pixels = pixels.data();
    kept.pitch = static_cast<uint32_t>(rowBytes);
    kept.palette = palette;
}

void KeptFrame::clear() {
    pixels = {};
    kept = FrameView{};
}

}  // namespace platform
