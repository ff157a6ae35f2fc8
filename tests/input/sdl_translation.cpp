// SDL events through the backend's translation into window messages, and on through the
// message pump into the key states and the key queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/key_codes.h"
#include "input/keyboard_mouse.h"
#include "menus/binding_names.h"
#include "platform/headless/harness.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"

// The window of this test shows the frame at twice its size with bars of 40 pixels left
// and right.
bool platform::sdl::windowToFrame(int windowX, int windowY, int* frameX, int* frameY) {
    // Dividing rounds down on both sides of zero, because plain C++ division rounds towards zero.
    // Window x 39 gives -1, and (-1 - 1) / 2 is -1, which lies in the bar; -1 / 2 would be 0 and
    // count as the first frame column.
    int x = windowX - 40;
    *frameX = x < 0 ? (x - 1) / 2 : x / 2;
    *frameY = windowY < 0 ? (windowY - 1) / 2 : windowY / 2;
    // Both coordinates are written even when the answer is false, so a caller can still use a
    // position in the bars. Window x 1355 gives 657 here, and the release test further down
    // expects that to reach the game as 639.
    return *frameX >= 0 && *frameX < 640 && *frameY >= 0 && *frameY < 480;
}

namespace {

using namespace platform;

// Takes every queued message in order and leaves the queue empty, so the next step of a test sees
// only its own messages. What is drained here does not go through pumpMessages.
std::vector<Message> drain() {
    std::vector<Message> out;
    Message m;
    while (peekMessage(&m)) out.push_back(m);
    return out;
}

// A sym of 0 means the key SDL's current layout has at that scancode. Num Lock is on by default so
// that keypad keys count as digits; the modifiers go only into the event, not into SDL's own
// modifier state.
SDL_Event keyEvent(SDL_Scancode code, bool down, uint16_t mod = KMOD_NUM, SDL_Keycode sym = 0, uint8_t repeat = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = sym ? sym : SDL_GetKeyFromScancode(code);
    e.key.keysym.mod = mod;
    return e;
}

void press(SDL_Scancode code, uint16_t mod = KMOD_NUM) { sdl::translateKeyEvent(keyEvent(code, true, mod)); }
void release(SDL_Scancode code, uint16_t mod = KMOD_NUM) { sdl::translateKeyEvent(keyEvent(code, false, mod)); }

// The scan code is in bits 16 to 23 of lParam: 0x001E0001 gives 0x1E. The shift binds tighter than
// the mask.
uint32_t scanOf(const Message& m) { return static_cast<uint32_t>(m.lParam) >> 16 & 0xFF; }
// Used for the flag bits above the scan code: 24 marks an extended key and 29 says Alt is held.
bool bit(const Message& m, int n) { return (static_cast<uint32_t>(m.lParam) >> n & 1) != 0; }

class Translation : public ::testing::Test {
protected:
    // SDL keeps its modifier state for the whole process, and some tests set Shift or Ctrl in it.
    // Without clearing it here, those would show up in the mouse messages of a later test.
    void SetUp() override {
        headless::reset();
        initInput();
        SDL_SetModState(KMOD_NONE);
    }
};

// Every key of a PC keyboard that has a key number: the number it gets (by its display
// name), its virtual key and the queue code it adds on its own.
struct KeyRow {
    SDL_Scancode code;
    const char* name;
    uint32_t virtualKey;
    uint32_t charCode;
};

// A last column of 0 means the key-down alone adds nothing to the key queue; letters and digits
// get there by SDL's text event instead. Return and keypad Enter share virtual key 13, as both
// Shift keys share 16, so only the name, which stands for the key number, tells such pairs apart.
const KeyRow keyRows[] = {
    {SDL_SCANCODE_ESCAPE, "ESCAPE", 27, 0},      {SDL_SCANCODE_1, "1", '1', 0},
    {SDL_SCANCODE_0, "0", '0', 0},               {SDL_SCANCODE_MINUS, "-", 189, 0},
    {SDL_SCANCODE_EQUALS, "=", 187, 0},          {SDL_SCANCODE_BACKSPACE, "BACKSPACE", 8, 0},
    {SDL_SCANCODE_TAB, "TAB", 9, 0},             {SDL_SCANCODE_Q, "Q", 'Q', 0},
    {SDL_SCANCODE_P, "P", 'P', 0},               {SDL_SCANCODE_LEFTBRACKET, "[", 219, 0},
    {SDL_SCANCODE_RIGHTBRACKET, "]", 221, 0},    {SDL_SCANCODE_RETURN, "RETURN", 13, 0},
    {SDL_SCANCODE_LCTRL, "LEFT CTRL", 17, 0},    {SDL_SCANCODE_A, "A", 'A', 0},
    {SDL_SCANCODE_L, "L", 'L', 0},               {SDL_SCANCODE_SEMICOLON, ":", 186, 0},
    {SDL_SCANCODE_APOSTROPHE, "'", 222, 0},      {SDL_SCANCODE_GRAVE, "~", 192, 0},
    {SDL_SCANCODE_LSHIFT, "LEFT SHIFT", 16, 0},  {SDL_SCANCODE_BACKSLASH, "\\", 220, 0},
    {SDL_SCANCODE_Z, "Z", 'Z', 0},               {SDL_SCANCODE_M, "M", 'M', 0},
    {SDL_SCANCODE_COMMA, ",", 188, 0},           {SDL_SCANCODE_PERIOD, ".", 190, 0},
    {SDL_SCANCODE_SLASH, "/", 191, 0},           {SDL_SCANCODE_RSHIFT, "RIGHT SHIFT", 16, 0},
    {SDL_SCANCODE_KP_MULTIPLY, "PAD *", 106, 0}, {SDL_SCANCODE_LALT, "LEFT ALT", 18, 0},
    {SDL_SCANCODE_SPACE, "SPACE", 32, 0},        {SDL_SCANCODE_CAPSLOCK, "CAPSLOCK", 20, 0},
    {SDL_SCANCODE_F1, "F1", 112, 129},           {SDL_SCANCODE_F5, "F5", 116, 133},
    {SDL_SCANCODE_F10, "F10", 121, 138},         {SDL_SCANCODE_F11, "F11", 122, 139},
    {SDL_SCANCODE_F12, "F12", 123, 140},         {SDL_SCANCODE_NUMLOCKCLEAR, "NUM LOCK", 144, 0},
    {SDL_SCANCODE_SCROLLLOCK, "SCROLL LOCK", 145, 141},
    // The keypad with Num Lock on.
    {SDL_SCANCODE_KP_7, "PAD 7", 103, 0},        {SDL_SCANCODE_KP_8, "PAD 8", 104, 0},
    {SDL_SCANCODE_KP_9, "PAD 9", 105, 0},        {SDL_SCANCODE_KP_MINUS, "PAD -", 109, 0},
    {SDL_SCANCODE_KP_4, "PAD 4", 100, 0},        {SDL_SCANCODE_KP_5, "PAD 5", 101, 0},
    {SDL_SCANCODE_KP_6, "PAD 6", 102, 0},        {SDL_SCANCODE_KP_PLUS, "PAD +", 107, 0},
    {SDL_SCANCODE_KP_1, "PAD 1", 97, 0},         {SDL_SCANCODE_KP_2, "PAD 2", 98, 0},
    {SDL_SCANCODE_KP_3, "PAD 3", 99, 0},         {SDL_SCANCODE_KP_0, "PAD 0", 96, 0},
    {SDL_SCANCODE_KP_PERIOD, "PAD .", 110, 0},   {SDL_SCANCODE_KP_ENTER, "PAD ENTER", 13, 0},
    {SDL_SCANCODE_KP_DIVIDE, "PAD /", 111, 0},
    // The cursor block and the right-hand modifiers: extended keys.
    {SDL_SCANCODE_HOME, "HOME", 36, 145},        {SDL_SCANCODE_UP, "UP ARROW", 38, 11},
    {SDL_SCANCODE_PAGEUP, "PAGE UP", 33, 146},   {SDL_SCANCODE_LEFT, "LEFT ARROW", 37, 150},
    {SDL_SCANCODE_RIGHT, "RIGHT ARROW", 39, 21}, {SDL_SCANCODE_END, "END", 35, 147},
    {SDL_SCANCODE_DOWN, "DOWN ARROW", 40, 10},   {SDL_SCANCODE_PAGEDOWN, "PAGE DOWN", 34, 148},
    {SDL_SCANCODE_INSERT, "INSERT", 45, 149},    {SDL_SCANCODE_DELETE, "DELETE", 46, 151},
    {SDL_SCANCODE_RCTRL, "RIGHT CTRL", 17, 0},   {SDL_SCANCODE_RALT, "RIGHT ALT", 18, 0},
    {SDL_SCANCODE_PAUSE, "PAUSE", 19, 128},
    // Keys that only ISO and Japanese keyboards have.
    {SDL_SCANCODE_NONUSBACKSLASH, "0x56", 226, 0},
    {SDL_SCANCODE_INTERNATIONAL1, "0x73", 226, 0},
    {SDL_SCANCODE_INTERNATIONAL3, "0x7D", 220, 0},
};

// The key number the options screen shows by that name.
uint32_t keyNumberNamed(const char* name) {
    // The lowest number wins if two share a name. Names such as "0x56" in the table are found in
    // the same way, as the text bindingName gives for that number.
    for (uint32_t k = 0; k < 128; ++k)
        if (std::string(bindingName(static_cast<int32_t>(k))) == name) return k;
    // Lies outside the 128 numbers searched, so a misspelt name in a table makes the comparison
    // fail instead of matching key 0.
    return 999;
}

TEST_F(Translation, EveryKeyGetsTheKeyNumberOfItsName) {
    for (const KeyRow& row : keyRows) {
        SCOPED_TRACE(row.name);
        press(row.code);
        release(row.code);
        std::vector<Message> m = drain();
        // The key-down, any control character it types, and the key-up; Alt and F10 come
        // as system keys.
        ASSERT_GE(m.size(), 2u);
        // Only the first and last messages are looked at, because Return, Escape, Backspace and
        // Tab put a WM_CHAR between them.
        const Message& down = m.front();
        EXPECT_EQ(down.message, row.virtualKey == 18 || row.virtualKey == 121 ? WM_SYSKEYDOWN : WM_KEYDOWN);
        EXPECT_EQ(down.wParam, row.virtualKey);
        EXPECT_EQ(keyCodeOf(down.lParam), keyNumberNamed(row.name));
        EXPECT_EQ(charCodeOfVirtualKey(down.wParam), row.charCode);
        // In the Windows numbering each key-up message follows its key-down by one, for ordinary
        // and system keys alike, so one check covers both.
        EXPECT_EQ(m.back().message, down.message + 1);
        // The mask keeps bits 16 to 24, the scan code and the extended flag. The bits above them
        // rightly differ between a press and its release.
        EXPECT_EQ(m.back().lParam & 0x01FF0000, down.lParam & 0x01FF0000);
    }
}

// Several rows come in pairs with one scan code, such as 0x1C for both Enter keys, and only the
// extended flag separates them. Pause and Num Lock share 0x45, with the flag on Num Lock.
TEST_F(Translation, ScanCodesAndExtendedFlagsOfAPcKeyboard) {
    struct Row {
        SDL_Scancode code;
        uint32_t scanCode;
        bool extended;
    };
    const Row rows[] = {
        {SDL_SCANCODE_ESCAPE, 0x01, false}, {SDL_SCANCODE_A, 0x1E, false},
        {SDL_SCANCODE_RETURN, 0x1C, false}, {SDL_SCANCODE_KP_ENTER, 0x1C, true},
        {SDL_SCANCODE_LCTRL, 0x1D, false},  {SDL_SCANCODE_RCTRL, 0x1D, true},
        {SDL_SCANCODE_SLASH, 0x35, false},  {SDL_SCANCODE_KP_DIVIDE, 0x35, true},
        {SDL_SCANCODE_KP_8, 0x48, false},   {SDL_SCANCODE_UP, 0x48, true},
        {SDL_SCANCODE_PAUSE, 0x45, false},  {SDL_SCANCODE_NUMLOCKCLEAR, 0x45, true},
        {SDL_SCANCODE_PRINTSCREEN, 0x37, true}, {SDL_SCANCODE_LGUI, 0x5B, true},
        {SDL_SCANCODE_F11, 0x57, false},    {SDL_SCANCODE_F12, 0x58, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(SDL_GetScancodeName(row.code));
        press(row.code);
        release(row.code);
        std::vector<Message> m = drain();
        // Stops the test before m[0] is read from an empty list, which is what a key without a
        // translation would give.
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(scanOf(m[0]), row.scanCode);
        EXPECT_EQ(bit(m[0], 24), row.extended);
    }
}

// Each key is pressed twice with no release between, first with Num Lock in the event and then
// without, so the two virtual keys can be compared side by side. Keypad 7 gives 103 and then 36,
// the virtual key of Home.
TEST_F(Translation, KeypadFollowsNumLock) {
    struct Row {
        SDL_Scancode code;
        uint32_t withNumLock, without;
    };
    const Row rows[] = {
        {SDL_SCANCODE_KP_7, 103, 36}, {SDL_SCANCODE_KP_8, 104, 38}, {SDL_SCANCODE_KP_9, 105, 33},
        {SDL_SCANCODE_KP_4, 100, 37}, {SDL_SCANCODE_KP_5, 101, 12}, {SDL_SCANCODE_KP_6, 102, 39},
        {SDL_SCANCODE_KP_1, 97, 35},  {SDL_SCANCODE_KP_2, 98, 40},  {SDL_SCANCODE_KP_3, 99, 34},
        {SDL_SCANCODE_KP_0, 96, 45},  {SDL_SCANCODE_KP_PERIOD, 110, 46},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(SDL_GetScancodeName(row.code));
        press(row.code, KMOD_NUM);
        press(row.code, KMOD_NONE);
        std::vector<Message> m = drain();
        // Two presses give exactly two messages: a keypad digit types no character from its key
        // event.
        ASSERT_EQ(m.size(), 2u);
        EXPECT_EQ(m[0].wParam, row.withNumLock);
        EXPECT_EQ(m[1].wParam, row.without);
        // The key number stays the keypad's either way.
        EXPECT_EQ(keyCodeOf(m[0].lParam), keyCodeOf(m[1].lParam));
        // The release and its message are cleared away so that the next row again finds two
        // messages and no key left down.
        release(row.code);
        drain();
    }
}

TEST_F(Translation, LettersFollowTheLayout) {
    // The key that types 'a' on a French keyboard sits where Q is on others.
    sdl::translateKeyEvent(keyEvent(SDL_SCANCODE_Q, true, KMOD_NUM, SDLK_a));
    std::vector<Message> m = drain();
    // A letter's key event sends the key-down and no WM_CHAR; its character comes with SDL's
    // separate text event.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].wParam, static_cast<uintptr_t>('A'));
    // The virtual key follows the letter typed, but the key number follows the place on the
    // keyboard, so a binding stays on the same physical key when the layout changes.
    EXPECT_EQ(keyCodeOf(m[0].lParam), keyNumberNamed("Q"));
}

TEST_F(Translation, RepeatAndReleaseBits) {
    sdl::translateKeyEvent(keyEvent(SDL_SCANCODE_A, true));
    sdl::translateKeyEvent(keyEvent(SDL_SCANCODE_A, true, KMOD_NUM, 0, 1));
    release(SDL_SCANCODE_A);
    std::vector<Message> m = drain();
    ASSERT_EQ(m.size(), 3u);
    // The low word is a repeat count of 1 and 0x1E is the scan code of A. A repeated press adds
    // bit 30, for a key that was already down, giving 0x401E0001; the release has bit 30 and also
    // bit 31, giving 0xC01E0001.
    EXPECT_EQ(static_cast<uint32_t>(m[0].lParam), 0x001E0001u);
    EXPECT_EQ(static_cast<uint32_t>(m[1].lParam), 0x401E0001u);
    EXPECT_EQ(static_cast<uint32_t>(m[2].lParam), 0xC01E0001u);
}

// Leaves out lParam, whose bits have tests of their own.
struct Expected {
    uint32_t message;
    uintptr_t wParam;
};

// Drains the queue, so each call checks just the keys sent since the one before. A wrong count
// ends only this helper, since an ASSERT returns from the function it stands in, and the test goes
// on with its next step.
void expectMessages(const std::vector<Expected>& expected) {
    std::vector<Message> m = drain();
    ASSERT_EQ(m.size(), expected.size());
    for (size_t k = 0; k < m.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m[k].message, expected[k].message);
        EXPECT_EQ(m[k].wParam, expected[k].wParam);
    }
}

// The events carry only Num Lock as a modifier and SDL's modifier state is clear, so the
// translation must know from the earlier presses that Alt or Ctrl is held. It must also remember
// whether another key came while Alt was down, as that decides the kind of Alt's release.
TEST_F(Translation, SystemKeysWhileAltIsHeld) {
    // Alt alone: its release is a system key too.
    press(SDL_SCANCODE_LALT);
    release(SDL_SCANCODE_LALT);
    expectMessages({{WM_SYSKEYDOWN, 18}, {WM_SYSKEYUP, 18}});

    // Alt+Enter: Enter is a system key and types a system character; Alt's release after
    // another key is an ordinary one.
    press(SDL_SCANCODE_LALT);
    press(SDL_SCANCODE_RETURN);
    release(SDL_SCANCODE_RETURN);
    release(SDL_SCANCODE_LALT);
    expectMessages({{WM_SYSKEYDOWN, 18}, {WM_SYSKEYDOWN, 13}, {WM_SYSCHAR, 13}, {WM_SYSKEYUP, 13}, {WM_KEYUP, 18}});

    // F10 is a system key without Alt.
    press(SDL_SCANCODE_F10);
    release(SDL_SCANCODE_F10);
    expectMessages({{WM_SYSKEYDOWN, 121}, {WM_SYSKEYUP, 121}});

    // With Ctrl held, Alt combinations are ordinary keys.
    press(SDL_SCANCODE_LCTRL);
    press(SDL_SCANCODE_RALT);
    press(SDL_SCANCODE_X);
    release(SDL_SCANCODE_X);
    release(SDL_SCANCODE_RALT);
    release(SDL_SCANCODE_LCTRL);
    // Ctrl has to go down before Alt for this, and Alt itself is then ordinary as well. X types no
    // character from its key event, so six events give six messages.
    expectMessages({{WM_KEYDOWN, 17}, {WM_KEYDOWN, 18}, {WM_KEYDOWN, 'X'}, {WM_KEYUP, 'X'}, {WM_KEYUP, 18}, {WM_KEYUP, 17}});
}

// Bit 29 is not the same as being a system key. Alt's own press and both messages of A have it;
// Alt's release does not, since Alt is up by then, and F10 alone is a system key with the bit
// clear.
TEST_F(Translation, AltContextBit) {
    press(SDL_SCANCODE_LALT);
    press(SDL_SCANCODE_A);
    release(SDL_SCANCODE_A);
    release(SDL_SCANCODE_LALT);
    press(SDL_SCANCODE_F10);
    std::vector<Message> m = drain();
    // Five events give five messages, so Alt+A sends no WM_SYSCHAR, unlike Alt+Enter in the test
    // above.
    ASSERT_EQ(m.size(), 5u);
    EXPECT_TRUE(bit(m[0], 29));
    EXPECT_TRUE(bit(m[1], 29));
    EXPECT_TRUE(bit(m[2], 29));
    EXPECT_FALSE(bit(m[3], 29));
    EXPECT_FALSE(bit(m[4], 29));
    release(SDL_SCANCODE_F10);
    drain();
}

// SDL sends no text event for control characters, so the key-down has to supply them. The WM_CHAR
// must sit between the key-down and the key-up, and both Enter keys type 13.
TEST_F(Translation, ControlCharactersAreTyped) {
    struct Row {
        SDL_Scancode code;
        uintptr_t character;
    };
    const Row rows[] = {{SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_KP_ENTER, 13}, {SDL_SCANCODE_ESCAPE, 27},
                        {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_TAB, 9}};
    for (const Row& row : rows) {
        SCOPED_TRACE(SDL_GetScancodeName(row.code));
        press(row.code);
        release(row.code);
        std::vector<Message> m = drain();
        ASSERT_EQ(m.size(), 3u);
        EXPECT_EQ(m[1].message, WM_CHAR);
        EXPECT_EQ(m[1].wParam, row.character);
    }
}

TEST_F(Translation, TextBecomesLatin1Characters) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // 'a', e acute, the euro sign (not in Latin-1), y diaeresis, then a broken sequence.
    const char text[] = "a\xC3\xA9\xE2\x82\xAC\xC3\xBF\xC3";
    // Copies the closing zero too; the ten bytes fit in SDL's 32-byte text field.
    memcpy(e.text.text, text, sizeof text);
    sdl::translateKeyEvent(e);
    std::vector<Message> m = drain();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].message, WM_CHAR);
    EXPECT_EQ(m[0].wParam, 'a');
    EXPECT_EQ(m[1].wParam, 0xE9u);
    EXPECT_EQ(m[2].wParam, 0xFFu);
}

// The second key has a scancode in SDL but no key number here, so having a name in SDL is not
// enough to produce a message.
TEST_F(Translation, UnknownScancodesSendNothing) {
    press(SDL_SCANCODE_UNKNOWN);
    press(SDL_SCANCODE_KP_HEXADECIMAL);
    EXPECT_TRUE(drain().empty());
}

// Through the pump: what screens see of the keys.
TEST_F(Translation, PumpedKeysReachTheKeyStatesAndTheQueue) {
    SDL_SetModState(KMOD_LSHIFT);
    press(SDL_SCANCODE_LSHIFT);
    press(SDL_SCANCODE_A);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.text[0] = 'A';
    sdl::translateKeyEvent(text);
    press(SDL_SCANCODE_UP);
    press(SDL_SCANCODE_KP_8, KMOD_NONE);
    pumpMessages();
    // The states are indexed by key number: 30 is A, 42 left Shift, 97 the Up arrow and 72 keypad
    // 8. Up and keypad 8 share scan code 0x48, and the extended flag keeps their states apart.
    EXPECT_EQ(keyStates[30], KeyHeld | KeyHit);
    EXPECT_EQ(keyStates[42], KeyHeld | KeyHit);
    EXPECT_EQ(keyStates[97], KeyHeld | KeyHit);
    EXPECT_EQ(keyStates[72], KeyHeld | KeyHit);
    // The 65 comes from the text event alone, as the press of A queues nothing. The two 11s are
    // the Up arrow and keypad 8, which is virtual key 38 as well when Num Lock is off.
    EXPECT_EQ(getKey(), 65u);
    EXPECT_EQ(getKey(), 11u);
    EXPECT_EQ(getKey(), 11u);
    EXPECT_EQ(peekKey(), 0u);
    for (SDL_Scancode c : {SDL_SCANCODE_A, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_UP, SDL_SCANCODE_KP_8}) release(c);
    pumpMessages();
    // A release takes away KeyHeld but leaves KeyHit, so a short press can still be noticed after
    // the key is up.
    EXPECT_EQ(keyStates[30], KeyHit);
    EXPECT_EQ(keyStates[97], KeyHit);
}

// Motion and button data are separate members of SDL's event union, so the position must be
// written to the one that belongs to the type.
SDL_Event mouseEvent(Uint32 type, int x, int y, uint8_t button = 0, uint8_t clicks = 1) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.clicks = clicks;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    return e;
}

void mouse(Uint32 type, int x, int y, uint8_t button = 0, uint8_t clicks = 1) {
    sdl::translateMouseEvent(mouseEvent(type, x, y, button, clicks));
}

TEST_F(Translation, PointerPositionsAreFramePixels) {
    // The first two points are the corners of the frame. Window x 40 + 2 * 639 + 1 is 1319, the
    // second window column of the last frame column, and (1319 - 40) / 2 is still 639.
    mouse(SDL_MOUSEMOTION, 40, 0);
    mouse(SDL_MOUSEMOTION, 40 + 2 * 639 + 1, 2 * 479 + 1);
    mouse(SDL_MOUSEMOTION, 40 + 2 * 320, 2 * 240);
    // In the bars: over the window's frame as far as the game is concerned.
    mouse(SDL_MOUSEMOTION, 10, 100);
    // Window x 10 gives frame x -15 and 1350 gives 655, one outside each edge.
    mouse(SDL_MOUSEMOTION, 1350, 100);
    std::vector<Message> m = drain();
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[0].message, WM_MOUSEMOVE);
    EXPECT_EQ(m[0].lParam, pointParam(0, 0));
    EXPECT_EQ(m[1].lParam, pointParam(639, 479));
    EXPECT_EQ(m[2].lParam, pointParam(320, 240));
    EXPECT_EQ(m[3].message, WM_NCMOUSEMOVE);
    EXPECT_EQ(m[4].message, WM_NCMOUSEMOVE);
}

TEST_F(Translation, ButtonsAndDoubleClicks) {
    // Window point (240, 100), which is frame pixel (100, 50) in every message checked below.
    const int x = 40 + 2 * 100, y = 2 * 50;
    mouse(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_LEFT, 1);
    mouse(SDL_MOUSEMOTION, x, y);
    mouse(SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_LEFT, 1);
    mouse(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_LEFT, 2);
    mouse(SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_LEFT, 2);
    // A third click in the run starts a new pair.
    mouse(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_LEFT, 3);
    mouse(SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_LEFT, 3);
    mouse(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_RIGHT, 2);
    mouse(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_MIDDLE, 1);
    // Set only now, so Shift and Ctrl appear in the two releases that follow and in no earlier
    // message.
    SDL_SetModState(static_cast<SDL_Keymod>(KMOD_LSHIFT | KMOD_RCTRL));
    mouse(SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_MIDDLE, 1);
    mouse(SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_RIGHT, 1);
    // Extra buttons have no messages of their own.
    mouse(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_X1, 1);
    std::vector<Message> m = drain();
    // The wParam bits are 0x01 left, 0x02 right, 0x04 Shift, 0x08 Ctrl and 0x10 middle. A press
    // includes its own button and a release no longer does: the middle press gives 0x10 | 0x02
    // with right still held, and its release leaves 0x02 plus the modifiers.
    const Expected expected[] = {
        {WM_LBUTTONDOWN, 0x01}, {WM_MOUSEMOVE, 0x01}, {WM_LBUTTONUP, 0},
        {WM_LBUTTONDBLCLK, 0x01}, {WM_LBUTTONUP, 0}, {WM_LBUTTONDOWN, 0x01},
        {WM_LBUTTONUP, 0}, {WM_RBUTTONDBLCLK, 0x02}, {WM_MBUTTONDOWN, 0x12},
        {WM_MBUTTONUP, 0x02 | 0x04 | 0x08}, {WM_RBUTTONUP, 0x04 | 0x08}};
    ASSERT_EQ(m.size(), std::size(expected));
    for (size_t k = 0; k < m.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m[k].message, expected[k].message);
        EXPECT_EQ(m[k].wParam, expected[k].wParam);
        EXPECT_EQ(m[k].lParam, pointParam(100, 50));
    }
}

TEST_F(Translation, PressesInTheBarsAreNotTheGamesButReleasesAre) {
    mouse(SDL_MOUSEBUTTONDOWN, 40 + 2 * 639, 100, SDL_BUTTON_LEFT);
    // Dragged off the frame's right edge and released there.
    mouse(SDL_MOUSEBUTTONUP, 1355, 100, SDL_BUTTON_LEFT);
    // Frame x here is -18. This press must send nothing, which is why only two messages are
    // expected.
    mouse(SDL_MOUSEBUTTONDOWN, 5, 100, SDL_BUTTON_LEFT);
    std::vector<Message> m = drain();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].message, WM_LBUTTONDOWN);
    EXPECT_EQ(m[1].message, WM_LBUTTONUP);
    // Frame x 657 is pulled back to 639, the last column, while window y 100 becomes 50 as usual.
    EXPECT_EQ(m[1].lParam, pointParam(639, 50));
    // Through the pump the button is up again.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, 2);
    mouse(SDL_MOUSEBUTTONUP, 1355, 100, SDL_BUTTON_LEFT);
    pumpMessages();
    // The release in the bar has to arrive, or the button would stay down for the game. The latch
    // still holds the click after the release, and the press that set it came as a double click,
    // so that message counts as a press too.
    EXPECT_EQ(mouseButtonState, 0u);
    EXPECT_EQ(clickLatch, LeftButton);
}

}  // namespace
