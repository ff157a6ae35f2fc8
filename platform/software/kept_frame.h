// A copy of a shown frame in its own format, for showing or converting it later, when the
// drawing target it came from already holds the next frame.
#pragma once
#include <cstdint>

#include "platform/software/aligned_vector.h"
#include "platform/software/display_backend.h"

namespace platform {

class KeptFrame {
public:
    // Copies the frame's rows (and an 8-bit frame's palette).
    void keep(const FrameView& frame);
    void clear();
    bool empty() const { return pixels.empty(); }
    // The copy, rows without padding.
    const FrameView& view() const { return kept; }

private:
    AlignedVector<uint8_t> pixels;
    uint8_t palette[768] = {};
    FrameView kept{};
};

}  // namespace platform
