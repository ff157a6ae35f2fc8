// Keyboard, mouse and joystick state gathered by the message pump.
#pragma once
#include <cstdint>

struct Rect;

// Bits of a key-state entry.
constexpr uint8_t KeyHeld = 0x01;  // the key is down now
constexpr uint8_t KeyHit = 0x02;   // went down since a reader last cleared the bit

// Bits of mouseButtonState and clickLatch.
constexpr uint32_t LeftButton = 0x1;
constexpr uint32_t RightButton = 0x2;
constexpr uint32_t MiddleButton = 0x4;

constexpr uint32_t KeyCodeCount = 128;
constexpr uint32_t KeyQueueSize = 64;  // holds at most 63 codes

// Typed codes in the order typed; empty when the indices are equal.
struct KeyQueue {
    uint8_t codes[KeyQueueSize];
    uint32_t readIndex;
    uint32_t writeIndex;
};

extern uint8_t keyStates[KeyCodeCount];
extern KeyQueue keyQueue;
// Pointer position in frame pixels, as of the last pointer-move message.
extern int32_t mouseX;
extern int32_t mouseY;
extern uint32_t mouseButtonState;
// Buttons pressed since a reader cleared their bits.
extern uint32_t clickLatch;
// Button presses the pump has seen, wrapping: a press and its release within one pump
// leave the button state as it was, but not this count.
extern uint32_t buttonPressCount;

// Drains the window's message queue into the input state and the window's procedure.
// Does nothing inside a frame, while the display holds its frame locked, or when called
// from within a pump.
void pumpMessages();

// The code at the read end of the key queue without removing it; 0 when the queue is empty.
uint32_t peekKey();
// Pumps until a code is queued, then removes and returns the oldest one.
uint32_t getKey();
// The next code from the key queue if there is one, else 0.
uint32_t getKeyIfAny();
// Takes every queued code, then clears the key states and the click latch; the buttons
// held now stay held.
void flushInput();
// Clears the key states, the key queue and the click latch.
void initInput();

uint32_t readMouseButtons();
// Either output may be null.
void readMousePosition(int32_t* x, int32_t* y);
// Stores the position and moves the system pointer there (frame pixels).
void setMousePosition(int32_t x, int32_t y);

// Waits for a newly pressed mouse or joystick button (1), a typed code (the code, taken
// from the queue) or the end of the timeout in ticks (0; a timeout of 0 waits forever).
uint32_t waitForInput(uint32_t timeout);

// 1 when left <= x < right and top <= y < bottom, else 0: the pointer hit test.
uint32_t pointInRect(const Rect* rect, int32_t x, int32_t y);
