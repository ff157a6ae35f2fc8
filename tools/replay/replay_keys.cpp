/*
 * Finds what a PC keyboard sends for a key named in a script. The table here gives a name its
 * place on the keyboard and the character it types; findReplayKey passes that place to pcKeyAt for
 * the virtual key, so no virtual key is written down here. postKey turns the result into messages.
 */
#include "tools/replay/replay_keys.h"

#include <strings.h>

#include "platform/pc_keyboard/pc_keyboard.h"
#include "platform/platform.h"

namespace {

// The script's names, by where the key sits on a PC keyboard (scan code, extended flag);
// what each reports comes from the game's own table of a PC keyboard.
struct NamedKey {
    const char* name;
    uint8_t scanCode;
    // Tells apart keys that share a scan code: Enter and KeypadEnter are both 0x1C, Ctrl and
    // RightCtrl both 0x1D, Alt and RightAlt both 0x38.
    bool extended;
    // 0 makes postKey send no character message. Shift plays no part, so letters stand in lower
    // case: A types 'a' even while Shift is down.
    uint32_t typed;
};

using namespace platform;

// clang-format off
constexpr NamedKey keys[] = {
    {"Escape", 0x01, false, EscapeCharacter}, {"1", 0x02, false, '1'}, {"2", 0x03, false, '2'},
    {"3", 0x04, false, '3'}, {"4", 0x05, false, '4'}, {"5", 0x06, false, '5'},
    {"6", 0x07, false, '6'}, {"7", 0x08, false, '7'}, {"8", 0x09, false, '8'},
    {"9", 0x0A, false, '9'}, {"0", 0x0B, false, '0'}, {"Minus", 0x0C, false, '-'},
    {"Equals", 0x0D, false, '='}, {"Backspace", 0x0E, false, BackspaceCharacter},
    {"Tab", 0x0F, false, TabCharacter}, {"Q", 0x10, false, 'q'}, {"W", 0x11, false, 'w'},
    {"E", 0x12, false, 'e'}, {"R", 0x13, false, 'r'}, {"T", 0x14, false, 't'},
    {"Y", 0x15, false, 'y'}, {"U", 0x16, false, 'u'}, {"I", 0x17, false, 'i'},
    {"O", 0x18, false, 'o'}, {"P", 0x19, false, 'p'}, {"Enter", 0x1C, false, ReturnCharacter},
    {"Ctrl", 0x1D, false, 0}, {"A", 0x1E, false, 'a'}, {"S", 0x1F, false, 's'},
    {"D", 0x20, false, 'd'}, {"F", 0x21, false, 'f'}, {"G", 0x22, false, 'g'},
    {"H", 0x23, false, 'h'}, {"J", 0x24, false, 'j'}, {"K", 0x25, false, 'k'},
    {"L", 0x26, false, 'l'}, {"Shift", 0x2A, false, 0}, {"Z", 0x2C, false, 'z'},
    {"X", 0x2D, false, 'x'}, {"C", 0x2E, false, 'c'}, {"V", 0x2F, false, 'v'},
    {"B", 0x30, false, 'b'}, {"N", 0x31, false, 'n'}, {"M", 0x32, false, 'm'},
    {"Comma", 0x33, false, ','}, {"Period", 0x34, false, '.'}, {"Slash", 0x35, false, '/'},
    {"RightShift", 0x36, false, 0}, {"Alt", 0x38, false, 0}, {"Space", 0x39, false, ' '},
    {"CapsLock", 0x3A, false, 0}, {"F1", 0x3B, false, 0}, {"F2", 0x3C, false, 0},
    {"F3", 0x3D, false, 0}, {"F4", 0x3E, false, 0}, {"F5", 0x3F, false, 0}, {"F6", 0x40, false, 0},
    {"F7", 0x41, false, 0}, {"F8", 0x42, false, 0}, {"F9", 0x43, false, 0}, {"F10", 0x44, false, 0},
    {"Pause", 0x45, false, 0}, {"ScrollLock", 0x46, false, 0}, {"F11", 0x57, false, 0},
    {"F12", 0x58, false, 0}, {"RightCtrl", 0x1D, true, 0}, {"RightAlt", 0x38, true, 0},
    {"Home", 0x47, true, 0}, {"Up", 0x48, true, 0}, {"PageUp", 0x49, true, 0},
    {"Left", 0x4B, true, 0}, {"Right", 0x4D, true, 0}, {"End", 0x4F, true, 0},
    {"Down", 0x50, true, 0}, {"PageDown", 0x51, true, 0}, {"Insert", 0x52, true, 0},
    {"Delete", 0x53, true, 0}, {"KeypadEnter", 0x1C, true, ReturnCharacter},
};
// clang-format on

}  // namespace

bool findReplayKey(const std::string& name, ReplayKey* key) {
    for (const NamedKey& k : keys) {
        // The whole name must match, but its case does not matter: "pageup" finds PageUp.
        if (strcasecmp(k.name, name.c_str()) != 0) continue;
        // A place that the PC keyboard table lacks is answered like an unknown name, and key is
        // left as it was.
        const PcKey* pc = pcKeyAt(k.scanCode, k.extended);
        if (!pc) return false;
        *key = ReplayKey{pc->virtualKey, pc->scanCode, pc->extended, static_cast<char>(k.typed)};
        return true;
    }
    return false;
}
