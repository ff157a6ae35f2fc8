/*
 * Translates SDL scancodes into the scan code, extended flag and Windows virtual-key number of a
 * PC keyboard. pcKeyOf finds a key's row in a constant table; virtualKeyOf then settles the
 * virtual key from that row, the layout's character and the Num Lock state. The scan code thus
 * follows the key's place on the keyboard, while the virtual key of a letter follows the user's
 * layout. Neither function keeps any state.
 */
#include "platform/sdl/key_table.h"

namespace platform::sdl {

namespace {

// Windows virtual-key numbers. Letters and digits are their upper-case ASCII codes.
enum VirtualKey : uint8_t {
    // Left and right Shift share VkShift and differ by scan code, 0x2A and 0x36. The two Control
    // keys share both VkControl and scan code 0x1D, so the extended flag is what tells them apart.
    VkBack = 8, VkTab = 9, VkClear = 12, VkReturn = 13, VkShift = 16, VkControl = 17,
    // VkMenu is the Alt key, left and right, again told apart by the extended flag.
    VkMenu = 18, VkPause = 19, VkCapital = 20, VkKana = 21, VkConvert = 28, VkNonConvert = 29,
    // VkPrior and VkNext are Page Up and Page Down. Together with VkEnd and VkHome they serve two
    // sets of rows: the extended cursor-block keys, and the keypad digits while Num Lock is off.
    VkEscape = 27, VkSpace = 32, VkPrior = 33, VkNext = 34, VkEnd = 35, VkHome = 36,
    // The arrows are used the same way: keypad 4, 8, 6 and 2 turn into them without Num Lock,
    // under the same scan codes as the arrow keys but without the extended flag.
    VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40, VkSnapshot = 44, VkInsert = 45,
    // VkNumpad0 is the base from which Pad counts, so the nine numbers after it belong to the
    // other keypad digits.
    VkDelete = 46, VkLWin = 91, VkRWin = 92, VkApps = 93, VkNumpad0 = 96, VkMultiply = 106,
    // VkF1 is the base for F: F(24) is 112 + 24 - 1 = 135, still below VkNumLock.
    VkAdd = 107, VkSubtract = 109, VkDecimal = 110, VkDivide = 111, VkF1 = 112,
    // Num Lock and Pause share scan code 0x45. Here Num Lock is the one that carries the extended
    // flag.
    VkNumLock = 144, VkScroll = 145, VkVolumeMute = 173, VkVolumeDown = 174,
    // The volume and media rows reuse scan codes of letter keys with the extended flag set: mute
    // has 0x20 like D, and previous track has 0x10 like Q. Code that compares scan codes must look
    // at the flag too.
    VkVolumeUp = 175, VkMediaNext = 176, VkMediaPrev = 177, VkMediaStop = 178,
    // The Oem numbers are given by position as on a US keyboard: VkOem1 is the semicolon key and
    // VkOemPlus the equals key. virtualKeyOf does not move them with the layout.
    VkMediaPlayPause = 179, VkOem1 = 186, VkOemPlus = 187, VkOemComma = 188,
    // VkOem2 is the slash key, VkOem3 the grave accent and VkOem4 the left bracket.
    VkOemMinus = 189, VkOemPeriod = 190, VkOem2 = 191, VkOem3 = 192, VkOem4 = 219,
    // VkOem5 stands for three SDL keys: backslash, the ISO key beside Enter and INTERNATIONAL3.
    // VkOem102 likewise covers both NONUSBACKSLASH and INTERNATIONAL1. A virtual key therefore
    // cannot be traced back to one physical key.
    VkOem5 = 220, VkOem6 = 221, VkOem7 = 222, VkOem102 = 226,
};

// F1 to F24 are numbered in one run.
constexpr uint8_t F(int n) { return static_cast<uint8_t>(VkF1 + n - 1); }
// Valid for digits 0 to 9; Pad(9) is 105, and one more would run into VkMultiply.
constexpr uint8_t Pad(int digit) { return static_cast<uint8_t>(VkNumpad0 + digit); }

// clang-format off
constexpr PcKey keys[] = {
    {SDL_SCANCODE_ESCAPE, 0x01, false, VkEscape, 0},
    {SDL_SCANCODE_1, 0x02, false, '1', 0}, {SDL_SCANCODE_2, 0x03, false, '2', 0},
    {SDL_SCANCODE_3, 0x04, false, '3', 0}, {SDL_SCANCODE_4, 0x05, false, '4', 0},
    {SDL_SCANCODE_5, 0x06, false, '5', 0}, {SDL_SCANCODE_6, 0x07, false, '6', 0},
    {SDL_SCANCODE_7, 0x08, false, '7', 0}, {SDL_SCANCODE_8, 0x09, false, '8', 0},
    {SDL_SCANCODE_9, 0x0A, false, '9', 0}, {SDL_SCANCODE_0, 0x0B, false, '0', 0},
    {SDL_SCANCODE_MINUS, 0x0C, false, VkOemMinus, 0},
    {SDL_SCANCODE_EQUALS, 0x0D, false, VkOemPlus, 0},
    {SDL_SCANCODE_BACKSPACE, 0x0E, false, VkBack, 0},
    {SDL_SCANCODE_TAB, 0x0F, false, VkTab, 0},
    {SDL_SCANCODE_Q, 0x10, false, 'Q', 0}, {SDL_SCANCODE_W, 0x11, false, 'W', 0},
    {SDL_SCANCODE_E, 0x12, false, 'E', 0}, {SDL_SCANCODE_R, 0x13, false, 'R', 0},
    {SDL_SCANCODE_T, 0x14, false, 'T', 0}, {SDL_SCANCODE_Y, 0x15, false, 'Y', 0},
    {SDL_SCANCODE_U, 0x16, false, 'U', 0}, {SDL_SCANCODE_I, 0x17, false, 'I', 0},
    {SDL_SCANCODE_O, 0x18, false, 'O', 0}, {SDL_SCANCODE_P, 0x19, false, 'P', 0},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A, false, VkOem4, 0},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B, false, VkOem6, 0},
    {SDL_SCANCODE_RETURN, 0x1C, false, VkReturn, 0},
    {SDL_SCANCODE_LCTRL, 0x1D, false, VkControl, 0},
    {SDL_SCANCODE_A, 0x1E, false, 'A', 0}, {SDL_SCANCODE_S, 0x1F, false, 'S', 0},
    {SDL_SCANCODE_D, 0x20, false, 'D', 0}, {SDL_SCANCODE_F, 0x21, false, 'F', 0},
    {SDL_SCANCODE_G, 0x22, false, 'G', 0}, {SDL_SCANCODE_H, 0x23, false, 'H', 0},
    {SDL_SCANCODE_J, 0x24, false, 'J', 0}, {SDL_SCANCODE_K, 0x25, false, 'K', 0},
    {SDL_SCANCODE_L, 0x26, false, 'L', 0},
    {SDL_SCANCODE_SEMICOLON, 0x27, false, VkOem1, 0},
    {SDL_SCANCODE_APOSTROPHE, 0x28, false, VkOem7, 0},
    {SDL_SCANCODE_GRAVE, 0x29, false, VkOem3, 0},
    {SDL_SCANCODE_LSHIFT, 0x2A, false, VkShift, 0},
    {SDL_SCANCODE_BACKSLASH, 0x2B, false, VkOem5, 0},
    // The key beside Enter on ISO keyboards sits where the backslash key does.
    {SDL_SCANCODE_NONUSHASH, 0x2B, false, VkOem5, 0},
    {SDL_SCANCODE_Z, 0x2C, false, 'Z', 0}, {SDL_SCANCODE_X, 0x2D, false, 'X', 0},
    {SDL_SCANCODE_C, 0x2E, false, 'C', 0}, {SDL_SCANCODE_V, 0x2F, false, 'V', 0},
    {SDL_SCANCODE_B, 0x30, false, 'B', 0}, {SDL_SCANCODE_N, 0x31, false, 'N', 0},
    {SDL_SCANCODE_M, 0x32, false, 'M', 0},
    {SDL_SCANCODE_COMMA, 0x33, false, VkOemComma, 0},
    {SDL_SCANCODE_PERIOD, 0x34, false, VkOemPeriod, 0},
    {SDL_SCANCODE_SLASH, 0x35, false, VkOem2, 0},
    {SDL_SCANCODE_RSHIFT, 0x36, false, VkShift, 0},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37, false, VkMultiply, 0},
    {SDL_SCANCODE_LALT, 0x38, false, VkMenu, 0},
    {SDL_SCANCODE_SPACE, 0x39, false, VkSpace, 0},
    {SDL_SCANCODE_CAPSLOCK, 0x3A, false, VkCapital, 0},
    {SDL_SCANCODE_F1, 0x3B, false, F(1), 0}, {SDL_SCANCODE_F2, 0x3C, false, F(2), 0},
    {SDL_SCANCODE_F3, 0x3D, false, F(3), 0}, {SDL_SCANCODE_F4, 0x3E, false, F(4), 0},
    {SDL_SCANCODE_F5, 0x3F, false, F(5), 0}, {SDL_SCANCODE_F6, 0x40, false, F(6), 0},
    {SDL_SCANCODE_F7, 0x41, false, F(7), 0}, {SDL_SCANCODE_F8, 0x42, false, F(8), 0},
    {SDL_SCANCODE_F9, 0x43, false, F(9), 0}, {SDL_SCANCODE_F10, 0x44, false, F(10), 0},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45, true, VkNumLock, 0},
    {SDL_SCANCODE_SCROLLLOCK, 0x46, false, VkScroll, 0},
    {SDL_SCANCODE_KP_7, 0x47, false, Pad(7), VkHome},
    {SDL_SCANCODE_KP_8, 0x48, false, Pad(8), VkUp},
    {SDL_SCANCODE_KP_9, 0x49, false, Pad(9), VkPrior},
    {SDL_SCANCODE_KP_MINUS, 0x4A, false, VkSubtract, 0},
    {SDL_SCANCODE_KP_4, 0x4B, false, Pad(4), VkLeft},
    {SDL_SCANCODE_KP_5, 0x4C, false, Pad(5), VkClear},
    {SDL_SCANCODE_KP_6, 0x4D, false, Pad(6), VkRight},
    {SDL_SCANCODE_KP_PLUS, 0x4E, false, VkAdd, 0},
    {SDL_SCANCODE_KP_1, 0x4F, false, Pad(1), VkEnd},
    {SDL_SCANCODE_KP_2, 0x50, false, Pad(2), VkDown},
    {SDL_SCANCODE_KP_3, 0x51, false, Pad(3), VkNext},
    {SDL_SCANCODE_KP_0, 0x52, false, Pad(0), VkInsert},
    {SDL_SCANCODE_KP_PERIOD, 0x53, false, VkDecimal, VkDelete},
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56, false, VkOem102, 0},
    {SDL_SCANCODE_F11, 0x57, false, F(11), 0}, {SDL_SCANCODE_F12, 0x58, false, F(12), 0},
    {SDL_SCANCODE_F13, 0x64, false, F(13), 0}, {SDL_SCANCODE_F14, 0x65, false, F(14), 0},
    {SDL_SCANCODE_F15, 0x66, false, F(15), 0}, {SDL_SCANCODE_F16, 0x67, false, F(16), 0},
    {SDL_SCANCODE_F17, 0x68, false, F(17), 0}, {SDL_SCANCODE_F18, 0x69, false, F(18), 0},
    {SDL_SCANCODE_F19, 0x6A, false, F(19), 0}, {SDL_SCANCODE_F20, 0x6B, false, F(20), 0},
    {SDL_SCANCODE_F21, 0x6C, false, F(21), 0}, {SDL_SCANCODE_F22, 0x6D, false, F(22), 0},
    {SDL_SCANCODE_F23, 0x6E, false, F(23), 0}, {SDL_SCANCODE_F24, 0x76, false, F(24), 0},
    // Keys of Japanese and Brazilian keyboards.
    {SDL_SCANCODE_INTERNATIONAL2, 0x70, false, VkKana, 0},
    {SDL_SCANCODE_INTERNATIONAL1, 0x73, false, VkOem102, 0},
    {SDL_SCANCODE_INTERNATIONAL4, 0x79, false, VkConvert, 0},
    {SDL_SCANCODE_INTERNATIONAL5, 0x7B, false, VkNonConvert, 0},
    {SDL_SCANCODE_INTERNATIONAL3, 0x7D, false, VkOem5, 0},
    // The extended keys: second copies of keys on the keypad and the cursor block.
    {SDL_SCANCODE_KP_ENTER, 0x1C, true, VkReturn, 0},
    {SDL_SCANCODE_RCTRL, 0x1D, true, VkControl, 0},
    {SDL_SCANCODE_KP_DIVIDE, 0x35, true, VkDivide, 0},
    {SDL_SCANCODE_PRINTSCREEN, 0x37, true, VkSnapshot, 0},
    {SDL_SCANCODE_RALT, 0x38, true, VkMenu, 0},
    {SDL_SCANCODE_HOME, 0x47, true, VkHome, 0},
    {SDL_SCANCODE_UP, 0x48, true, VkUp, 0},
    {SDL_SCANCODE_PAGEUP, 0x49, true, VkPrior, 0},
    {SDL_SCANCODE_LEFT, 0x4B, true, VkLeft, 0},
    {SDL_SCANCODE_RIGHT, 0x4D, true, VkRight, 0},
    {SDL_SCANCODE_END, 0x4F, true, VkEnd, 0},
    {SDL_SCANCODE_DOWN, 0x50, true, VkDown, 0},
    {SDL_SCANCODE_PAGEDOWN, 0x51, true, VkNext, 0},
    {SDL_SCANCODE_INSERT, 0x52, true, VkInsert, 0},
    {SDL_SCANCODE_DELETE, 0x53, true, VkDelete, 0},
    {SDL_SCANCODE_LGUI, 0x5B, true, VkLWin, 0},
    {SDL_SCANCODE_RGUI, 0x5C, true, VkRWin, 0},
    {SDL_SCANCODE_APPLICATION, 0x5D, true, VkApps, 0},
    {SDL_SCANCODE_MUTE, 0x20, true, VkVolumeMute, 0},
    {SDL_SCANCODE_VOLUMEDOWN, 0x2E, true, VkVolumeDown, 0},
    {SDL_SCANCODE_VOLUMEUP, 0x30, true, VkVolumeUp, 0},
    {SDL_SCANCODE_AUDIOPLAY, 0x22, true, VkMediaPlayPause, 0},
    {SDL_SCANCODE_AUDIOSTOP, 0x24, true, VkMediaStop, 0},
    {SDL_SCANCODE_AUDIONEXT, 0x19, true, VkMediaNext, 0},
    {SDL_SCANCODE_AUDIOPREV, 0x10, true, VkMediaPrev, 0},
    // Pause sends the scan code of Num Lock without the extended flag.
    {SDL_SCANCODE_PAUSE, 0x45, false, VkPause, 0},
};
// clang-format on

}  // namespace

// Searches the table from the top and returns the first match, or null for a key without a row.
// Callers must test for null before passing the row to virtualKeyOf, which takes a reference. The
// pointer leads into the constant table, so it stays valid and must not be freed.
const PcKey* pcKeyOf(SDL_Scancode scancode) {
    for (const PcKey& k : keys)
        if (k.sdl == scancode) return &k;
    return nullptr;
}

// Chooses the virtual key in three steps, where the order matters: the Num Lock pair first, then a
// letter of the layout, then the table's own number.
uint8_t virtualKeyOf(const PcKey& key, SDL_Keycode layoutKey, bool numLock) {
    // Zero in the second field marks a key that ignores Num Lock. For keypad 7 the result is 96 +
    // 7 = 103 with Num Lock on and VkHome, 36, with it off.
    if (key.virtualKeyWithoutNumLock) return numLock ? key.virtualKey : key.virtualKeyWithoutNumLock;
    // On a French layout the key in the Q position yields 'a', so the result is 'A' (65) while the
    // row keeps scan code 0x10. SDL gives letters in lower case, and virtual keys use the
    // upper-case codes.
    if (layoutKey >= 'a' && layoutKey <= 'z') return static_cast<uint8_t>(layoutKey - 'a' + 'A');
    // Everything else keeps its number by position. The French top row yields '&' for the first
    // digit key, which still counts as '1', and a Cyrillic letter falls back to the Latin letter
    // in the row.
    return key.virtualKey;
}

}  // namespace platform::sdl
