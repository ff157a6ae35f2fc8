// Drawing a canvas pixel by pixel: the cairo surface's premultiplied ARGB words in place.
#pragma once
#include <cstdint>

#include "assets/draw/canvas.h"

// Rewrites every pixel of the canvas (premultiplied ARGB) by visit(x, y, pixel).
template <typename Visit>
void rewritePixels(const Canvas& canvas, Visit visit) {
    cairo_surface_t* surface = cairo_get_target(canvas.cr());
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < canvas.width(); ++x) visit(x, y, row[x]);
    }
    cairo_surface_mark_dirty(surface);
}
