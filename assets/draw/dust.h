// Dust for pictures the game shows pixel by pixel, wholly or not at all: a billowing
// cloud painted into a canvas, and a stipple that turns whatever is thin on the canvas
// into scattered whole pixels, so a thinning cloud still reads as thinning.
#pragma once
#include <cstdint>

#include "assets/draw/canvas.h"
#include "assets/draw/textures.h"

struct DustCloud {
    double x, y;          // its middle, in canvas pixels
    double radius;        // across
    double flatten;       // how much lower than wide it is (1: round)
    double density;       // 0..1: how much of it still hangs in the air
    Tone light, shade;    // its lit top-left and its shaded side
    uint32_t seed;
    double billow = 9;    // the size of its billows, in pixels
};

// Thick in the middle, torn at its edge by noise, lit from the top-left; written over
// the canvas's pixels, which should still be empty.
void paintDustCloud(const Canvas& canvas, const DustCloud& cloud);
// Every pixel of the canvas kept whole or cleared: the thinner it is, the likelier a
// fixed speckle of the seed clears it.
void stippleCanvas(const Canvas& canvas, uint32_t seed);
