#include "tools/replay/replay_keys.h"

#include <strings.h>

#include "platform/sdl/key_table.h"

namespace {

// The script's names; where each key sits and what it reports comes from the game's own
// table of a PC keyboard.
struct NamedKey {
    const char* name;
    SDL_Scancode key;
    char typed;
};

constexpr NamedKey keys[] = {
    {"Escape", SDL_SCANCODE_ESCAPE, 27},      {"1", SDL_SCANCODE_1, '1'},
    {"2", SDL_SCANCODE_2, '2'},                {"3", SDL_SCANCODE_3, '3'},
    {"4", SDL_SCANCODE_4, '4'},                {"5", SDL_SCANCODE_5, '5'},
    {"6", SDL_SCANCODE_6, '6'},                {"7", SDL_SCANCODE_7, '7'},
    {"8", SDL_SCANCODE_8, '8'},                {"9", SDL_SCANCODE_9, '9'},
    {"0", SDL_SCANCODE_0, '0'},                {"Minus", SDL_SCANCODE_MINUS, '-'},
    {"Equals", SDL_SCANCODE_EQUALS, '='},      {"Backspace", SDL_SCANCODE_BACKSPACE, 8},
    {"Tab", SDL_SCANCODE_TAB, 9},              {"Q", SDL_SCANCODE_Q, 'q'},
    {"W", SDL_SCANCODE_W, 'w'},                {"E", SDL_SCANCODE_E, 'e'},
    {"R", SDL_SCANCODE_R, 'r'},                {"T", SDL_SCANCODE_T, 't'},
    {"Y", SDL_SCANCODE_Y, 'y'},                {"U", SDL_SCANCODE_U, 'u'},
    {"I", SDL_SCANCODE_I, 'i'},                {"O", SDL_SCANCODE_O, 'o'},
    {"P", SDL_SCANCODE_P, 'p'},                {"Enter", SDL_SCANCODE_RETURN, 13},
    {"Ctrl", SDL_SCANCODE_LCTRL, 0},           {"A", SDL_SCANCODE_A, 'a'},
    {"S", SDL_SCANCODE_S, 's'},                {"D", SDL_SCANCODE_D, 'd'},
    {"F", SDL_SCANCODE_F, 'f'},                {"G", SDL_SCANCODE_G, 'g'},
    {"H", SDL_SCANCODE_H, 'h'},                {"J", SDL_SCANCODE_J, 'j'},
    {"K", SDL_SCANCODE_K, 'k'},                {"L", SDL_SCANCODE_L, 'l'},
    {"Shift", SDL_SCANCODE_LSHIFT, 0},         {"Z", SDL_SCANCODE_Z, 'z'},
    {"X", SDL_SCANCODE_X, 'x'},                {"C", SDL_SCANCODE_C, 'c'},
    {"V", SDL_SCANCODE_V, 'v'},                {"B", SDL_SCANCODE_B, 'b'},
    {"N", SDL_SCANCODE_N, 'n'},                {"M", SDL_SCANCODE_M, 'm'},
    {"Comma", SDL_SCANCODE_COMMA, ','},        {"Period", SDL_SCANCODE_PERIOD, '.'},
    {"Slash", SDL_SCANCODE_SLASH, '/'},        {"RightShift", SDL_SCANCODE_RSHIFT, 0},
    {"Alt", SDL_SCANCODE_LALT, 0},             {"Space", SDL_SCANCODE_SPACE, ' '},
    {"CapsLock", SDL_SCANCODE_CAPSLOCK, 0},    {"F1", SDL_SCANCODE_F1, 0},
    {"F2", SDL_SCANCODE_F2, 0},                {"F3", SDL_SCANCODE_F3, 0},
    {"F4", SDL_SCANCODE_F4, 0},                {"F5", SDL_SCANCODE_F5, 0},
    {"F6", SDL_SCANCODE_F6, 0},                {"F7", SDL_SCANCODE_F7, 0},
    {"F8", SDL_SCANCODE_F8, 0},                {"F9", SDL_SCANCODE_F9, 0},
    {"F10", SDL_SCANCODE_F10, 0},              {"Pause", SDL_SCANCODE_PAUSE, 0},
    {"ScrollLock", SDL_SCANCODE_SCROLLLOCK, 0}, {"F11", SDL_SCANCODE_F11, 0},
    {"F12", SDL_SCANCODE_F12, 0},              {"RightCtrl", SDL_SCANCODE_RCTRL, 0},
    {"RightAlt", SDL_SCANCODE_RALT, 0},        {"Home", SDL_SCANCODE_HOME, 0},
    {"Up", SDL_SCANCODE_UP, 0},                {"PageUp", SDL_SCANCODE_PAGEUP, 0},
    {"Left", SDL_SCANCODE_LEFT, 0},            {"Right", SDL_SCANCODE_RIGHT, 0},
    {"End", SDL_SCANCODE_END, 0},              {"Down", SDL_SCANCODE_DOWN, 0},
    {"PageDown", SDL_SCANCODE_PAGEDOWN, 0},    {"Insert", SDL_SCANCODE_INSERT, 0},
    {"Delete", SDL_SCANCODE_DELETE, 0},        {"KeypadEnter", SDL_SCANCODE_KP_ENTER, 13},
};

}  // namespace

bool findReplayKey(const std::string& name, ReplayKey* key) {
    for (const NamedKey& k : keys) {
        if (strcasecmp(k.name, name.c_str()) != 0) continue;
        const platform::sdl::PcKey* pc = platform::sdl::pcKeyOf(k.key);
        if (!pc) return false;
        *key = ReplayKey{pc->virtualKey, pc->scanCode, pc->extended, k.typed};
        return true;
    }
    return false;
}
