#include "input/key_codes.h"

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
    uint8_t virtualKey;
    uint8_t charCode;
};

constexpr NamedKey namedKeys[] = {
    {19, 128},  // Pause
    {145, 141}, // Scroll Lock
    {42, 143},  // Print
    {36, 145},  // Home
    {33, 146},  // Page Up
    {35, 147},  // End
    {34, 148},  // Page Down
    {45, 149},  // Insert
    {37, 150},  // Left arrow (not 8, which is Backspace)
    {46, 151},  // Delete
    {38, 11},   // Up arrow
    {39, 21},   // Right arrow
    {40, 10},   // Down arrow
};

constexpr uintptr_t FirstFunctionKey = 112;  // F1
constexpr uintptr_t LastFunctionKey = 123;   // F12
constexpr uint32_t FirstFunctionKeyCode = 129;

}  // namespace

uint32_t keyCodeOf(intptr_t keyParam) {
    uint32_t bits = static_cast<uint32_t>(keyParam);
    uint32_t scanCode = bits >> 16 & 0x7F;
    if (!(bits & 1u << 24)) return scanCode == PauseScanCode ? PauseKeyCode : scanCode;
    for (const ExtendedKey& k : extendedKeys)
        if (k.scanCode == scanCode) return k.keyCode;
    return 0;
}

uint32_t charCodeOfVirtualKey(uintptr_t virtualKey) {
    if (virtualKey >= FirstFunctionKey && virtualKey <= LastFunctionKey)
        return FirstFunctionKeyCode + static_cast<uint32_t>(virtualKey - FirstFunctionKey);
    for (const NamedKey& k : namedKeys)
        if (k.virtualKey == virtualKey) return k.charCode;
    return 0;
}
