// Targets printed on card and cut out round the print with a margin of bare card, as a
// range's cardboard figures are: the board follows the print's outline widened by the
// margin, and where the print stands on something its foot is cut straight across down
// to the picture's lower edge, so the board stands on the ground it is set on.
#pragma once
#include "assets/draw/canvas.h"
#include "assets/draw/textures.h"

struct CardStock {
    Tone face;      // the bare card
    Tone cutEdge;   // the cut edge round it
    double margin;  // pixels of bare card round the print
    uint32_t seed;  // of its fibres
};

// Brown corrugated board, as the figures to be shot are printed on, and white card, as
// the figures not to be shot are.
extern const CardStock kraftCard, whiteCard;

// The print (an image of the canvas's size, clear round it) on its board; with footRows
// above 0 the board is cut straight across from the lowest `footRows` rows of the print
// down to the picture's bottom.
void drawCutOut(const Canvas& canvas, const CardStock& card, int footRows, const RgbaImage& print);
