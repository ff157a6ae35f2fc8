/*
 * Wraps a cairo ARGB32 surface and converts between its premultiplied pixels and straight-alpha
 * images. A device offset set at construction lets drawing calls use screen coordinates, while
 * image and load address pixels from 0. paint combines the two by loading its image into a
 * temporary canvas and compositing that.
 */
#include "assets/draw/canvas.h"

#include <cstdint>

Canvas::Canvas(int left, int top, int width, int height)
    : left_(left), top_(top), width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(nullptr) {
    // User point (left, top) becomes pixel (0, 0): with left at 100, x = 103 falls on column 3.
    cairo_surface_set_device_offset(surface_, -left, -top);
    cr_ = cairo_create(surface_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

RgbaImage Canvas::image() const {
    cairo_surface_flush(surface_);
    RgbaImage out(width_, height_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) {
            const uint32_t p = row[x];
            const int a = int(p >> 24);
            // Skipping clear pixels also keeps un from dividing by zero.
            if (a == 0) continue;
            // Undoes the premultiplication, rounded to nearest: c = 64 at a = 128 gives (16320 +
            // 64) / 128 = 128.
            auto un = [a](uint32_t c) { return uint8_t((c * 255 + uint32_t(a) / 2) / uint32_t(a)); };
            out.at(x, y) = {un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF), uint8_t(a)};
        }
    }
    return out;
}

void Canvas::load(const RgbaImage& image) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // Only the overlap is replaced; canvas pixels beyond a smaller image keep their contents.
    for (int y = 0; y < height_ && y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width_ && x < image.width; ++x) {
            const Rgba p = image.at(x, y);
            auto pre = [&](uint8_t c) { return uint32_t((c * p.a + 127) / 255); };
            row[x] = uint32_t(p.a) << 24 | pre(p.r) << 16 | pre(p.g) << 8 | pre(p.b);
        }
    }
    // Cairo must be told that its pixels were changed directly.
    cairo_surface_mark_dirty(surface_);
}

void Canvas::paint(const RgbaImage& image, int x, int y) const {
    Canvas layer(x, y, image.width, image.height);
    layer.load(image);
    cairo_save(cr_);
    cairo_set_source_surface(cr_, layer.surface_, 0, 0);  // the layer's own offset places it
    cairo_paint(cr_);
    cairo_restore(cr_);
}
