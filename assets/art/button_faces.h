// The face of every push button of the menus, in its three states: steel at rest,
// lit brass while pointed at, brass pushed in while pressed. An indicator lamp at the
// left repeats the state for players who cannot tell the metals apart.
#pragma once
#include <cstdint>
#include <string>

#include "assets/draw/area.h"
#include "assets/draw/canvas.h"

enum class ButtonState { Normal, Highlighted, Pressed };
enum class ButtonStyle {
    Steel,      // brushed steel, engraved label: indoor screens and menus
    OliveDrab,  // olive-drab enamel, stencilled label: the outdoor ranges
};

struct ButtonLabel {
    std::string text;
    int underline = -1;   // index of the hot-key letter to underline, -1 for none
    std::string keycap;   // small key name shown at the right, empty for none
    double scale = 1;     // a label of one sign (an arrow) is set larger
};

// The round indicator lamp of a button: dark red glass at rest, glowing amber when lit.
void indicatorLamp(const Canvas& canvas, double x, double y, double r, ButtonState state);

void drawButtonFace(const Canvas& canvas, const Area& area, ButtonStyle style, ButtonState state,
                    const ButtonLabel& label, uint32_t seed);

// A small push button with a sign engraved in it; brass and sunk while held.
enum class StepperSign { Minus, Plus, Up, Down };
void drawStepperButton(const Canvas& canvas, const Area& area, StepperSign sign, bool held);
