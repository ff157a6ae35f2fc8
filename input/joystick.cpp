/*
 * Packs the state of one joystick into a word of bits. readJoystick checks the number, asks the
 * platform for a position and hands it to positionBits, which merges the buttons, the axes
 * measured against joystickThresholds and the point-of-view angle. The finished word is returned
 * and also kept in joystickLastState.
 */
#include "input/joystick.h"

#include "platform/platform.h"

uint32_t joystickCount;
AxisThresholds joystickThresholds[MaxJoysticks][JoystickAxisCount];
uint32_t joystickLastState[MaxJoysticks];

namespace {

constexpr uint32_t Centred = 65535;

// Result bits of buttons 1 to 10.
constexpr uint32_t buttonBits[] = {0x1, 0x2, 0x4, 0x8, 0x400, 0x800, 0x2000, 0x1000, 0x10, 0x20};

struct AxisBits {
    uint32_t low;
    uint32_t high;
};
constexpr AxisBits axisBits[JoystickAxisCount] = {
    {0x40, 0x80}, {0x100, 0x200}, {0x40000, 0x80000}, {0x100000, 0x200000}};

// The point-of-view sectors overlap, so a diagonal sets two bits.
uint32_t pointOfViewBits(uint32_t angle) {
    if (angle == Centred) return 0;
    uint32_t bits = 0;
    // This sector spans the zero angle, so it needs two ranges. An angle of 4500 passes here and
    // in the next test, giving 0x18000.
    if ((angle > 28500 && angle < 36001) || angle < 7500) bits |= 0x10000;
    if (angle > 1500 && angle < 16500) bits |= 0x8000;
    if (angle > 10500 && angle < 25500) bits |= 0x20000;
    if (angle > 19500 && angle < 34500) bits |= 0x4000;
    return bits;
}

uint32_t positionBits(uint32_t n, const platform::JoystickPosition& p) {
    uint32_t bits = 0;
    for (uint32_t b = 0; b < sizeof buttonBits / sizeof buttonBits[0]; ++b)
        if (p.buttons & 1u << b) bits |= buttonBits[b];
    const uint32_t axes[JoystickAxisCount] = {p.x, p.y, p.z, p.r};
    for (uint32_t a = 0; a < JoystickAxisCount; ++a) {
        if (axes[a] < joystickThresholds[n][a].low) bits |= axisBits[a].low;
        if (axes[a] >= joystickThresholds[n][a].high) bits |= axisBits[a].high;
    }
    return bits | pointOfViewBits(p.pointOfView);
}

}  // namespace

uint32_t readJoystick(uint32_t n) {
    // The second test keeps n inside the arrays even if joystickCount is set above MaxJoysticks. A
    // rejected n leaves joystickLastState untouched.
    if (n >= joystickCount || n >= MaxJoysticks) return 0;
    platform::JoystickPosition p;
    uint32_t result = 0;
    if (platform::readJoystickPosition(n, &p)) result = positionBits(n, p);
    // A failed read stores 0 as well, so no stale buttons remain.
    joystickLastState[n] = result;
    return result;
}
