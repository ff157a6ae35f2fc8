#include "tools/replay/replay_keys.h"

#include <strings.h>

namespace {

constexpr ReplayKey keys[] = {
    {"Escape", 27, 0x01, false, 27},   {"1", '1', 0x02, false, '1'},     {"2", '2', 0x03, false, '2'},
    {"3", '3', 0x04, false, '3'},      {"4", '4', 0x05, false, '4'},     {"5", '5', 0x06, false, '5'},
    {"6", '6', 0x07, false, '6'},      {"7", '7', 0x08, false, '7'},     {"8", '8', 0x09, false, '8'},
    {"9", '9', 0x0A, false, '9'},      {"0", '0', 0x0B, false, '0'},     {"Minus", 0xBD, 0x0C, false, '-'},
    {"Equals", 0xBB, 0x0D, false, '='}, {"Backspace", 8, 0x0E, false, 8}, {"Tab", 9, 0x0F, false, 9},
    {"Q", 'Q', 0x10, false, 'q'},      {"W", 'W', 0x11, false, 'w'},     {"E", 'E', 0x12, false, 'e'},
    {"R", 'R', 0x13, false, 'r'},      {"T", 'T', 0x14, false, 't'},     {"Y", 'Y', 0x15, false, 'y'},
    {"U", 'U', 0x16, false, 'u'},      {"I", 'I', 0x17, false, 'i'},     {"O", 'O', 0x18, false, 'o'},
    {"P", 'P', 0x19, false, 'p'},      {"Enter", 13, 0x1C, false, 13},   {"Ctrl", 17, 0x1D, false, 0},
    {"A", 'A', 0x1E, false, 'a'},      {"S", 'S', 0x1F, false, 's'},     {"D", 'D', 0x20, false, 'd'},
    {"F", 'F', 0x21, false, 'f'},      {"G", 'G', 0x22, false, 'g'},     {"H", 'H', 0x23, false, 'h'},
    {"J", 'J', 0x24, false, 'j'},      {"K", 'K', 0x25, false, 'k'},     {"L", 'L', 0x26, false, 'l'},
    {"Shift", 16, 0x2A, false, 0},     {"Z", 'Z', 0x2C, false, 'z'},     {"X", 'X', 0x2D, false, 'x'},
    {"C", 'C', 0x2E, false, 'c'},      {"V", 'V', 0x2F, false, 'v'},     {"B", 'B', 0x30, false, 'b'},
    {"N", 'N', 0x31, false, 'n'},      {"M", 'M', 0x32, false, 'm'},     {"Comma", 0xBC, 0x33, false, ','},
    {"Period", 0xBE, 0x34, false, '.'}, {"Slash", 0xBF, 0x35, false, '/'}, {"RightShift", 16, 0x36, false, 0},
    {"Alt", 18, 0x38, false, 0},       {"Space", ' ', 0x39, false, ' '}, {"CapsLock", 20, 0x3A, false, 0},
    {"F1", 112, 0x3B, false, 0},       {"F2", 113, 0x3C, false, 0},      {"F3", 114, 0x3D, false, 0},
    {"F4", 115, 0x3E, false, 0},       {"F5", 116, 0x3F, false, 0},      {"F6", 117, 0x40, false, 0},
    {"F7", 118, 0x41, false, 0},       {"F8", 119, 0x42, false, 0},      {"F9", 120, 0x43, false, 0},
    {"F10", 121, 0x44, false, 0},      {"Pause", 19, 0x45, false, 0},    {"ScrollLock", 145, 0x46, false, 0},
    {"F11", 122, 0x57, false, 0},      {"F12", 123, 0x58, false, 0},     {"RightCtrl", 17, 0x1D, true, 0},
    {"RightAlt", 18, 0x38, true, 0},   {"Home", 36, 0x47, true, 0},      {"Up", 38, 0x48, true, 0},
    {"PageUp", 33, 0x49, true, 0},     {"Left", 37, 0x4B, true, 0},      {"Right", 39, 0x4D, true, 0},
    {"End", 35, 0x4F, true, 0},        {"Down", 40, 0x50, true, 0},      {"PageDown", 34, 0x51, true, 0},
    {"Insert", 45, 0x52, true, 0},     {"Delete", 46, 0x53, true, 0},    {"KeypadEnter", 13, 0x1C, true, 13},
};

}  // namespace

const ReplayKey* findReplayKey(const std::string& name) {
    for (const ReplayKey& k : keys)
        if (strcasecmp(k.name, name.c_str()) == 0) return &k;
    return nullptr;
}
