// The entry of the game palette that 8-bit colour shows a colour as: the engine matches
// every picture and font colour to entries 1 to 254 by plain RGB distance, the lowest
// entry winning a tie. Whatever fits or judges the palette asks this, not a likeness.
#pragma once
#include "assets/image/indexed_picture.h"

int eightBitEntry(const Palette& palette, Rgb colour);

inline int rgbDistance(Rgb x, Rgb y) {
    const int dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b;
    return dr * dr + dg * dg + db * db;
}
