// The row conversion of shown frames: the eight-pixels-at-a-time path gives every 16-bit
// value the same colour as the pixel-by-pixel rule, in both layouts and for row lengths
// that leave a tail; 8-bit rows go through their palette.
#include <gtest/gtest.h>

#include <vector>

#include "platform/software/frame_conversion.h"

namespace {

using platform::FrameView;

TEST(FrameConversion, EverySixteenBitValueWidensAsThePixelRuleSays) {
    for (bool rgb565 : {true, false}) {
        std::vector<uint16_t> all(65536);
        for (uint32_t v = 0; v < 65536; ++v) all[v] = static_cast<uint16_t>(v);
        // 4096 rows of 16, read at an odd width so that every row has a tail.
        for (uint32_t width : {16u, 13u}) {
            FrameView frame{reinterpret_cast<const uint8_t*>(all.data()), 32, width, 4096, 16, rgb565, nullptr};
            std::vector<uint32_t> row(width);
            for (uint32_t y = 0; y < frame.height; ++y) {
                platform::frameRowToXrgb(frame, y, row.data());
                for (uint32_t x = 0; x < width; ++x)
                    ASSERT_EQ(row[x], platform::pixel16ToXrgb(all[y * 16 + x], rgb565)) << std::hex << all[y * 16 + x] << " 5-6-5 " << rgb565;
            }
        }
    }
    EXPECT_EQ(platform::pixel16ToXrgb(0xFFFF, true), 0xFFFFFFu);
    EXPECT_EQ(platform::pixel16ToXrgb(0x7FFF, false), 0xFFFFFFu);
    EXPECT_EQ(platform::pixel16ToXrgb(0x0841, true), 0x080808u);
    EXPECT_EQ(platform::pixel16ToXrgb(0x0421, false), 0x080808u);
}

TEST(FrameConversion, EightBitRowsGoThroughTheirPalette) {
    uint8_t palette[768];
    for (uint32_t i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i * 7);
    uint8_t pixels[3] = {0, 5, 255};
    FrameView frame{pixels, 3, 3, 1, 8, false, palette};
    uint8_t rgb[9];
    platform::frameRowToRgb(frame, 0, rgb);
    for (uint32_t x = 0; x < 3; ++x)
        for (uint32_t c = 0; c < 3; ++c) EXPECT_EQ(rgb[3 * x + c], palette[3 * pixels[x] + c]) << x;
}

}  // namespace
