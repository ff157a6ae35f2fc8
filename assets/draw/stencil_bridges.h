// Where a stencil cut for a line of text needs bridges: a letter that encloses a counter
// (O, A, B, e, 4, ...) would drop the counter's island out of the sheet, so the strokes
// straight above and below each counter are left unpainted. Open letters stay whole.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

// A vertical gap across one stroke, in the context's user coordinates.
struct StencilBridge {
    double left, top, width, height;
};

// The bridges for text set in the current type with its baseline starting at
// (left, baseline); each is `width` wide.
std::vector<StencilBridge> stencilBridges(cairo_t* cr, const std::string& text, double left, double baseline,
                                          double width);
