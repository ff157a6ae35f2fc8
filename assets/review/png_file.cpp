/*
 * Saves an image by drawing it into a Cairo canvas of its own size, and throws std::runtime_error
 * if Cairo reports a failure.
 */
#include "assets/review/png_file.h"

#include <cairo.h>

#include <stdexcept>

#include "assets/draw/canvas.h"

void writePng(const RgbaImage& image, const std::string& path) {
    Canvas canvas(0, 0, image.width, image.height);
    canvas.load(image);
    cairo_surface_t* surface = cairo_get_target(canvas.cr());
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}
