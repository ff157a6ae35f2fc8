#include "input/key_codes.h"

#include "platform/platform.h"

namespace {

constexpr uint32_t PauseScanCode = 69;
constexpr uint32_t PauseKeyCode = 110;

struct ExtendedKey {
    uint8_t scanCode;
    uint8_t keyCode;
};

// Keys that share their scan code with a key of the main block or the keypad and are told
// apart by the extended flag.
constexpr ExtendedKey extendedKeys[] = {
    {28, 106},  // keypad Enter
    {29, 107},  // right Ctrl
    {53, 108},  // keypad /
    {56, 111},  // right Alt
    {69, 69},   // Num Lock
    {71, 96},   // Home
    {72, 97},   // Up arrow
    {73, 98},   // Page Up
    {75, 99},   // Left arrow
    {77, 100},  // Right arrow
    {79, 101},  // End
    {80, 102},  // Down arrow
    {81, 103},  // Page Down
    {82, 104},  // Insert
    {83, 105},  // Delete
};

struct NamedKey {
    uint32_t virtualKey;
    uint32_t charCode;
};

using namespace platform;

constexpr NamedKey namedKeys[] = {
    {VK_PAUSE, PauseCode},       {VK_SCROLL, ScrollLockCode}, {VK_PRINT, PrintCode},
    {VK_HOME, HomeCode},         {VK_PRIOR, PageUpCode},      {VK_END, EndCode},
    {VK_NEXT, PageDownCode},     {VK_INSERT, InsertCode},     {VK_LEFT, LeftArrowCode},
    {VK_DELETE, DeleteCode},     {VK_UP, UpArrowCode},        {VK_RIGHT, RightArrowCode},
    {VK_DOWN, DownArrowCode},
};

constexpr uintptr_t FirstFunctionKey = functionKey(1);
constexpr uintptr_t LastFunctionKey = functionKey(12);

}  // namespace

uint32_t keyCodeOf(intptr_t keyParam) {
    uint32_t bits = static_cast<uint32_t>(keyParam);
    uint32_t scanCode = bits >> 16 & 0x7F;
    if (!(bits & 1u << 24)) return scanCode == PauseScanCode ? PauseKeyCode : scanCode;
    for (const ExtendedKey& k : extendedKeys)
        if (k.scanCode == scanCode) return k.keyCode;
    return 0;
}

bool keyPositionOf(uint32_t keyCode, uint32_t* scanCode, bool* extended) {
    if (keyCode == 0 || keyCode >= 128) return false;
    *extended = false;
    *scanCode = keyCode == PauseKeyCode ? PauseScanCode : keyCode;
    for (const ExtendedKey& k : extendedKeys) {
        if (k.keyCode != keyCode) continue;
        *extended = true;
        *scanCode = k.scanCode;
    }
    return true;
}

uint32_t charCodeOfVirtualKey(uintptr_t virtualKey) {
    if (virtualKey >= FirstFunctionKey && virtualKey <= LastFunctionKey)
        return F1Code + static_cast<uint32_t>(virtualKey - FirstFunctionKey);
    for (const NamedKey& k : namedKeys)
        if (k.virtualKey == virtualKey) return k.charCode;
    return 0;
}
