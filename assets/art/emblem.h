// The maker's emblem: a brass disc with a raised, knurled rim, a band that carries the
// maker's name, and a blued-steel bullseye under a fine reticle in a recess. Drawn at its
// own size (EmblemRadius); a smaller or larger one is drawn through a scaled canvas.
#pragma once
#include "assets/draw/canvas.h"

constexpr double EmblemRadius = 124;

// How much of the emblem is drawn: all of it where it is large; a small one keeps what
// still reads there, with bolder strokes.
struct EmblemDetail {
    bool lettered = true;     // the maker's name engraved round the band
    bool knurled = true;      // the rim's fine knurling
    bool rivets = true;       // the two rivets on the band
    bool reticle = true;      // the fine cross over the bullseye
    int rings = 4;            // brass rings on the bullseye
    double bull = 1.0 / 6;    // the red centre's radius, as a part of the bullseye's
    double strokeScale = 1;   // widens the rings and the reticle
};

// Centred on (cx, cy); shadowBlur: the soft shadow the disc casts (0 for none).
void drawEmblem(const Canvas& canvas, double cx, double cy, const EmblemDetail& detail, double shadowBlur);
