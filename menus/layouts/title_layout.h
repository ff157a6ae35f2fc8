// The title background, the title menu and the quit confirmation: picture numbers, the
// boxes their pictures occupy, and the hot keys of their buttons.
#pragma once
#include <cstdint>

#include "graphics/screen_geometry.h"

struct TitleButtonLayout {
    int normal;       // 0: no image
    int highlighted;
    int pressed;
    Rect bounds;  // the box of every one of its images
    uint32_t hotKey;
};

inline constexpr int titleBackgroundPicture = 280;
inline constexpr Rect titleBackgroundBounds{0, 0, 640, 480};

inline constexpr int titleMenuPicture = 69;
// The panel with the soft shadow it casts on the background.
inline constexpr Rect titleMenuBounds{388, 124, 640, 480};

// Start, New player, Options, Credits, Quit, top to bottom.
inline constexpr TitleButtonLayout titleMenuButtons[] = {
    {70, 71, 72, {420, 184, 604, 230}, 'S'},
    {73, 74, 75, {420, 238, 604, 284}, 'N'},
    {76, 77, 78, {420, 292, 604, 338}, 'O'},
    {79, 80, 81, {420, 346, 604, 392}, 'C'},
    {82, 83, 84, {420, 400, 604, 446}, 'Q'},
};

inline constexpr int quitPanelPicture = 141;
// Left of the menu's buttons, so that whatever state they are in shows beside it.
inline constexpr Rect quitPanelBounds{76, 156, 420, 346};

// No, then Yes: neither has a normal image, so each shows only while pointed at.
inline constexpr TitleButtonLayout quitButtons[] = {
    {0, 142, 143, {258, 262, 378, 302}, 'N'},
    {0, 144, 145, {112, 262, 232, 302}, 'Y'},
};
