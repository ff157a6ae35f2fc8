/*
 * Turns a key's position into the virtual keys it reports by searching one constant table. A
 * position is the scan code together with the extended flag, since the same scan code can belong
 * to two keys. Small helpers compute the function-key and keypad numbers for the table rows at
 * compile time. Nothing here changes at run time, so lookups need no setup and no lock. The
 * mapping runs one way: several positions can report the same virtual key, as both Shift keys do.
 */
#include "platform/pc_keyboard/pc_keyboard.h"

#include "platform/platform.h"

namespace platform {

namespace {

// Narrows a 32-bit key number to the table's byte fields. Higher bits would be dropped silently,
// so a number must not exceed 0xFF; the largest function key, F24, is 0x87.
constexpr uint8_t vk(uint32_t virtualKey) { return static_cast<uint8_t>(virtualKey); }
// Counts from 1, as the key caps do: F(1) is 0x70 and F(12) is 0x7B. There is no range check, and
// F(0) would give 0x6F, which is VK_DIVIDE.
constexpr uint8_t F(uint32_t n) { return vk(functionKey(n)); }
// Takes the digit itself, from 0 to 9: Pad(7) is 0x67. Pad(10) would run on into VK_MULTIPLY.
constexpr uint8_t Pad(uint32_t digit) { return vk(keypadDigit(digit)); }

// clang-format off
constexpr PcKey keys[] = {
    {0x01, false, VK_ESCAPE, 0},
    {0x02, false, '1', 0}, {0x03, false, '2', 0}, {0x04, false, '3', 0}, {0x05, false, '4', 0},
    {0x06, false, '5', 0}, {0x07, false, '6', 0}, {0x08, false, '7', 0}, {0x09, false, '8', 0},
    {0x0A, false, '9', 0}, {0x0B, false, '0', 0},
    {0x0C, false, VK_OEM_MINUS, 0}, {0x0D, false, VK_OEM_PLUS, 0},
    {0x0E, false, VK_BACK, 0}, {0x0F, false, VK_TAB, 0},
    {0x10, false, 'Q', 0}, {0x11, false, 'W', 0}, {0x12, false, 'E', 0}, {0x13, false, 'R', 0},
    {0x14, false, 'T', 0}, {0x15, false, 'Y', 0}, {0x16, false, 'U', 0}, {0x17, false, 'I', 0},
    {0x18, false, 'O', 0}, {0x19, false, 'P', 0},
    {0x1A, false, VK_OEM_4, 0}, {0x1B, false, VK_OEM_6, 0},
    {0x1C, false, VK_RETURN, 0}, {0x1D, false, VK_CONTROL, 0},
    {0x1E, false, 'A', 0}, {0x1F, false, 'S', 0}, {0x20, false, 'D', 0}, {0x21, false, 'F', 0},
    {0x22, false, 'G', 0}, {0x23, false, 'H', 0}, {0x24, false, 'J', 0}, {0x25, false, 'K', 0},
    {0x26, false, 'L', 0},
    {0x27, false, VK_OEM_1, 0}, {0x28, false, VK_OEM_7, 0}, {0x29, false, VK_OEM_3, 0},
    {0x2A, false, VK_SHIFT, 0}, {0x2B, false, VK_OEM_5, 0},
    {0x2C, false, 'Z', 0}, {0x2D, false, 'X', 0}, {0x2E, false, 'C', 0}, {0x2F, false, 'V', 0},
    {0x30, false, 'B', 0}, {0x31, false, 'N', 0}, {0x32, false, 'M', 0},
    {0x33, false, VK_OEM_COMMA, 0}, {0x34, false, VK_OEM_PERIOD, 0}, {0x35, false, VK_OEM_2, 0},
    {0x36, false, VK_SHIFT, 0}, {0x37, false, VK_MULTIPLY, 0}, {0x38, false, VK_MENU, 0},
    {0x39, false, VK_SPACE, 0}, {0x3A, false, VK_CAPITAL, 0},
    {0x3B, false, F(1), 0}, {0x3C, false, F(2), 0}, {0x3D, false, F(3), 0}, {0x3E, false, F(4), 0},
    {0x3F, false, F(5), 0}, {0x40, false, F(6), 0}, {0x41, false, F(7), 0}, {0x42, false, F(8), 0},
    {0x43, false, F(9), 0}, {0x44, false, F(10), 0},
    {0x46, false, VK_SCROLL, 0},
    {0x47, false, Pad(7), VK_HOME}, {0x48, false, Pad(8), VK_UP}, {0x49, false, Pad(9), VK_PRIOR},
    {0x4A, false, VK_SUBTRACT, 0},
    {0x4B, false, Pad(4), VK_LEFT}, {0x4C, false, Pad(5), VK_CLEAR}, {0x4D, false, Pad(6), VK_RIGHT},
    {0x4E, false, VK_ADD, 0},
    {0x4F, false, Pad(1), VK_END}, {0x50, false, Pad(2), VK_DOWN}, {0x51, false, Pad(3), VK_NEXT},
    {0x52, false, Pad(0), VK_INSERT}, {0x53, false, VK_DECIMAL, VK_DELETE},
    {0x56, false, VK_OEM_102, 0},
    {0x57, false, F(11), 0}, {0x58, false, F(12), 0},
    {0x64, false, F(13), 0}, {0x65, false, F(14), 0}, {0x66, false, F(15), 0}, {0x67, false, F(16), 0},
    {0x68, false, F(17), 0}, {0x69, false, F(18), 0}, {0x6A, false, F(19), 0}, {0x6B, false, F(20), 0},
    {0x6C, false, F(21), 0}, {0x6D, false, F(22), 0}, {0x6E, false, F(23), 0}, {0x76, false, F(24), 0},
    // Keys of Japanese and Brazilian keyboards.
    {0x70, false, VK_KANA, 0}, {0x73, false, VK_OEM_102, 0}, {0x79, false, VK_CONVERT, 0},
    {0x7B, false, VK_NONCONVERT, 0}, {0x7D, false, VK_OEM_5, 0},
    // Pause sends the scan code of Num Lock without the extended flag.
    {0x45, false, VK_PAUSE, 0},
    // The extended keys: second copies of keys on the keypad and the cursor block.
    {0x45, true, VK_NUMLOCK, 0},
    {0x1C, true, VK_RETURN, 0}, {0x1D, true, VK_CONTROL, 0}, {0x35, true, VK_DIVIDE, 0},
    {0x37, true, VK_SNAPSHOT, 0}, {0x38, true, VK_MENU, 0},
    {0x47, true, VK_HOME, 0}, {0x48, true, VK_UP, 0}, {0x49, true, VK_PRIOR, 0},
    {0x4B, true, VK_LEFT, 0}, {0x4D, true, VK_RIGHT, 0},
    {0x4F, true, VK_END, 0}, {0x50, true, VK_DOWN, 0}, {0x51, true, VK_NEXT, 0},
    {0x52, true, VK_INSERT, 0}, {0x53, true, VK_DELETE, 0},
    {0x5B, true, VK_LWIN, 0}, {0x5C, true, VK_RWIN, 0}, {0x5D, true, VK_APPS, 0},
    {0x20, true, VK_VOLUME_MUTE, 0}, {0x2E, true, VK_VOLUME_DOWN, 0}, {0x30, true, VK_VOLUME_UP, 0},
    {0x22, true, VK_MEDIA_PLAY_PAUSE, 0}, {0x24, true, VK_MEDIA_STOP, 0},
    {0x19, true, VK_MEDIA_NEXT_TRACK, 0}, {0x10, true, VK_MEDIA_PREV_TRACK, 0},
};
// clang-format on

}  // namespace

// Scan code 0x47 shows why both arguments matter: without the flag it finds keypad 7, with VK_HOME
// as its other key, and with the flag it finds the separate Home key. The result points into the
// table, so it stays valid for the whole run and the caller must not free it.
const PcKey* pcKeyAt(uint8_t scanCode, bool extended) {
    // The first match wins. No position appears twice, so row order does not affect the result,
    // but a duplicate added further down would never be found.
    for (const PcKey& k : keys)
        if (k.scanCode == scanCode && k.extended == extended) return &k;
    // Reached also when only the flag is wrong: 0x5B is listed as extended only, so 0x5B without
    // the flag gives null. Callers must test the result before reading it.
    return nullptr;
}

}  // namespace platform
