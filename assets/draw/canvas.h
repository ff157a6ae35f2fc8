// A cairo drawing surface whose user coordinates are screen coordinates: the pixel at
// (left, top) of the screen is the canvas's first pixel.
#pragma once
#include <cairo.h>

#include "assets/image/rgba_image.h"

class Canvas {
public:
    Canvas(int left, int top, int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The drawing so far, with straight alpha.
    RgbaImage image() const;
    // Puts an image (straight alpha) onto the canvas as its current contents.
    void load(const RgbaImage& image);
    // Draws an image (straight alpha) over what is there, its top-left at screen (x, y).
    void paint(const RgbaImage& image, int x, int y) const;

private:
    int left_, top_, width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};
