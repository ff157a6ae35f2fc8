// Keyboard events into the key and character messages a PC keyboard gives a window.
#include "platform/platform.h"
#include "platform/sdl/key_table.h"
#include "platform/sdl/sdl_internal.h"

namespace platform::sdl {

namespace {

// Modifier keys held now, each side on its own.
enum Modifier : uint32_t { LeftAlt = 1, RightAlt = 2, LeftCtrl = 4, RightCtrl = 8 };
uint32_t held = 0;
// Alt went down and no other system key came since: its release is a system key too.
bool altAlone = false;

bool altHeld() { return held & (LeftAlt | RightAlt); }
bool ctrlHeld() { return held & (LeftCtrl | RightCtrl); }

uint32_t modifierOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LALT: return LeftAlt;
        case SDL_SCANCODE_RALT: return RightAlt;
        case SDL_SCANCODE_LCTRL: return LeftCtrl;
        case SDL_SCANCODE_RCTRL: return RightCtrl;
        default: return 0;
    }
}

// Whether the key message is a system one (WM_SYSKEYDOWN/UP): keys pressed or released
// while Alt is held without Ctrl, F10, and Alt itself unless another key came between.
bool isSystemKey(uint8_t virtualKey, bool down) {
    if (virtualKey == functionKey(10)) {
        altAlone = false;
        return true;
    }
    if (virtualKey == VK_MENU) {
        if (down) {
            if (ctrlHeld()) return false;
            altAlone = true;
            return true;
        }
        bool system = altAlone;
        altAlone = false;
        return system;
    }
    if (!altHeld()) return false;
    if (virtualKey == VK_CONTROL && !down) {
        altAlone = false;
        return true;
    }
    if (ctrlHeld()) return false;
    altAlone = false;
    return true;
}

// The characters Windows types for keys that SDL's text input leaves out.
uint32_t controlCharacterOf(uint8_t virtualKey) {
    switch (virtualKey) {
        case VK_RETURN: return ReturnCharacter;
        case VK_BACK: return BackspaceCharacter;
        case VK_TAB: return TabCharacter;
        case VK_ESCAPE: return EscapeCharacter;
        default: return 0;
    }
}

uint32_t characterMessage() { return altHeld() && !ctrlHeld() ? WM_SYSCHAR : WM_CHAR; }

void translateKey(const SDL_KeyboardEvent& e) {
    const PcKey* key = pcKeyOf(e.keysym.scancode);
    if (!key) return;
    bool down = e.type == SDL_KEYDOWN;
    if (uint32_t m = modifierOf(e.keysym.scancode)) {
        if (down)
            held |= m;
        else
            held &= ~m;
    }
    uint8_t virtualKey = virtualKeyOf(*key, e.keysym.sym, (e.keysym.mod & KMOD_NUM) != 0);
    bool system = isSystemKey(virtualKey, down);
    uint32_t message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    bool wasDown = !down || e.repeat != 0;
    postMessage(message, virtualKey,
                keyParam(key->scanCode, key->extended, system && altHeld(), wasDown, !down));
    if (!down) return;
    if (uint32_t c = controlCharacterOf(virtualKey)) postMessage(characterMessage(), c, 0);
}

// Code points from UTF-8; false at the end or on a malformed sequence.
bool nextCodePoint(const unsigned char*& p, uint32_t* codePoint) {
    uint32_t c = *p;
    if (c == 0) return false;
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) return false;
    if (extra > 0) c &= 0x3F >> extra;
    ++p;
    for (int i = 0; i < extra; ++i, ++p) {
        if ((*p & 0xC0) != 0x80) return false;
        c = c << 6 | (*p & 0x3F);
    }
    *codePoint = c;
    return true;
}

// The window has 8-bit characters: Latin-1 ones arrive as themselves; characters beyond
// it have no code of their own and are left out rather than aliased to another letter.
void translateText(const SDL_TextInputEvent& e) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(e.text);
    uint32_t c;
    while (nextCodePoint(p, &c))
        if (c != 0 && c <= 0xFF) postMessage(characterMessage(), c, 0);
}

}  // namespace

void pressKey(uint8_t scanCode, bool extended, bool down) {
    const PcKey* key = pcKeyAt(scanCode, extended);
    if (!key) return;
    postMessage(down ? WM_KEYDOWN : WM_KEYUP, key->virtualKey, keyParam(scanCode, extended, false, !down, !down));
    if (!down) return;
    if (uint32_t c = controlCharacterOf(key->virtualKey)) postMessage(WM_CHAR, c, 0);
}

void translateKeyEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: translateKey(event.key); break;
        case SDL_TEXTINPUT: translateText(event.text); break;
        default: break;
    }
}

}  // namespace platform::sdl
