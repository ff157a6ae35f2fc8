// A menu button as its screen's layout gives it: its normal, highlighted and pressed
// pictures (0 for none) and the box that all of them occupy. The hot keys and actions
// belong to the screens.
#pragma once
#include "graphics/screen_geometry.h"

struct ButtonLayout {
    int normal;
    int highlighted;
    int pressed;
    Rect bounds;
};
