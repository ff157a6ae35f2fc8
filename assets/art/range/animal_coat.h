// The coats of the animals the Distance range shows: fur over a shape, lit from the
// top-left of the picture whichever way the drawing is turned, with a darker rim.
#pragma once
#include <cairo.h>

#include <cstdint>

#include "assets/draw/area.h"
#include "assets/draw/textures.h"

// Fills the current path with fur laid over `grid` (the drawing's own coordinates),
// shades it and rims it; the path is used up.
void coat(cairo_t* cr, const Area& grid, Tone base, double strand, uint32_t seed, Tone rim);
