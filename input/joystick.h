// The joystick reader: directions and buttons of one joystick as one word of bits.
#pragma once
#include <cstdint>

constexpr uint32_t MaxJoysticks = 2;

// Axis positions below low or at/above high count as a direction.
struct AxisThresholds {
    uint32_t low;
    uint32_t high;
};
enum JoystickAxis : uint32_t { AxisX, AxisY, AxisZ, AxisR, JoystickAxisCount };

// Joysticks that readJoystick asks for. Nothing enumerates joysticks, so it stays 0.
extern uint32_t joystickCount;
extern AxisThresholds joystickThresholds[MaxJoysticks][JoystickAxisCount];
extern uint32_t joystickLastState[MaxJoysticks];

// Button bits of a reading.
constexpr uint32_t JoystickButtons = 0x3F;

// 0 when n is not below joystickCount or the joystick cannot be read.
uint32_t readJoystick(uint32_t n);
