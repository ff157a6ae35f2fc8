// The game palette (resource 1): the colours 8-bit mode has for all the art. Entry 0 is
// black and 255 white; ramps of greys and warm greys are kept, and the other entries are
// fitted to the colours the pictures and fonts use, as the engine's matching sends them.
#pragma once
#include <vector>

#include "assets/art/picture_pipeline.h"
#include "assets/type/game_font.h"

// Fixed entries the game relies on besides 0 and 255.
constexpr int caretEntry = 31;          // the text-field caret colour in 8-bit mode
constexpr Rgb caretColour{64, 140, 255};  // bright blue, as the caret is in 16-bit mode
constexpr int yellowEntry = 32;         // the custom-target selection frame's (255, 255, 0)
constexpr int whiteEntry = 254;         // white that pictures can match (255 is never matched)

// Consecutive pictures that are frames of one thing, shown one at a time.
struct FrameRun {
    int first, count;
};

// The frames of a run weigh in together, as one picture the size of one of them.
Palette buildGamePalette(const PictureSet& pictures, const std::vector<GameFont>& fonts,
                         const std::vector<FrameRun>& frameRuns);
