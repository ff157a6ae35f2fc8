// The options screen: its panel pieces, the slider areas and their knob, the list of
// the five bindings, and the two states of the drop-off button.
#pragma once
#include "graphics/screen_geometry.h"

// Drawn first, in this order.
inline constexpr int optionsPanelPicture = 126;
inline constexpr Rect optionsPanelBounds{0, 0, 640, 480};
inline constexpr int sliderTracksPicture = 127;
inline constexpr Rect sliderTracksBounds{180, 124, 600, 239};
inline constexpr int bindingListPicture = 128;
inline constexpr Rect bindingListBounds{317, 290, 525, 403};

// The knob is drawn at (knob x, slider top) moved by its own offset; knob x runs from
// knobLeftmost to knobRightmost and follows the pointer's x less knobGrab.
inline constexpr int sliderKnobPicture = 125;
inline constexpr Rect sliderKnobBounds{0, 0, 41, 41};
inline constexpr int knobLeftmost = 189;
inline constexpr int knobRightmost = 550;
inline constexpr int knobGrab = 20;
inline constexpr Rect soundSliderArea{189, 130, 591, 171};
inline constexpr Rect musicSliderArea{189, 192, 591, 233};

// Drawn over the knobs: it frames both slider areas and is transparent inside them.
inline constexpr int sliderCoverPicture = 124;
inline constexpr Rect sliderCoverBounds{180, 124, 600, 239};

// Five lines of bindingLinePitch pixels; binding i's name in font 8 at
// (bindingNameAt.x, bindingNameAt.y + bindingLinePitch * i).
inline constexpr Rect bindingListArea{321, 294, 521, 399};
inline constexpr int bindingLinePitch = 21;
inline constexpr Point bindingNameAt{330, 297};
inline constexpr int bindingCount = 5;

// The drop-off button shows the picture of its state; held, it shows the other one.
inline constexpr int dropoffOnPicture = 129;
inline constexpr int dropoffOffPicture = 130;
inline constexpr Rect dropoffButtonBounds{24, 428, 208, 468};
