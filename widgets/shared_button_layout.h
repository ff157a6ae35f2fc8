// Where the shared buttons 10 to 27 sit. Each picture carries its place, so every screen
// that uses one shows it at the same spot; the screens leave these boxes free of text.
#pragma once
#include "graphics/screen_geometry.h"

struct SharedButtonLayout {
    int normal;   // also the highlighted image
    int pressed;
    Rect bounds;
};

inline constexpr Rect sharedButtonLeftSlot{24, 428, 184, 468};
inline constexpr Rect sharedButtonCentreSlot{240, 428, 400, 468};
inline constexpr Rect sharedButtonRightSlot{456, 428, 616, 468};

inline constexpr SharedButtonLayout sharedButtons[] = {
    {10, 11, sharedButtonRightSlot},   // to the firing line, style 1 (Enter)
    {12, 13, sharedButtonRightSlot},   // to the firing line, style 2 (Enter); use the selected picture
    {14, 15, sharedButtonCentreSlot},  // high scores, style 1 (H)
    {16, 17, sharedButtonCentreSlot},  // high scores, style 2 (H)
    {18, 19, sharedButtonLeftSlot},    // back to the map, style 1 (Q); cancel; back
    {20, 21, sharedButtonLeftSlot},    // back to the map, style 2 (Q); cancel
    {22, 23, sharedButtonRightSlot},   // OK
    {24, 25, sharedButtonRightSlot},   // Done / back
    {26, 27, sharedButtonRightSlot},   // delete mode (D)
};
