#include "assets/art/program_icon.h"

#include <algorithm>

#include "assets/art/emblem.h"
#include "assets/draw/canvas.h"

const std::vector<int>& programIconSizes() {
    static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256};
    return sizes;
}

RgbaImage drawProgramIcon(int size) {
    Canvas canvas(0, 0, size, size);
    cairo_t* cr = canvas.cr();
    // The disc fills the square but for a sliver, so its rim is not cut by the edge.
    const double scale = (size - size / 32.0) / (2 * EmblemRadius);
    cairo_translate(cr, size / 2.0, size / 2.0);
    cairo_scale(cr, scale, scale);
    // The maker's name reads only on the largest; the smaller ones keep the disc, its rim
    // and the bullseye, with strokes no thinner than a pixel.
    EmblemDetail detail;
    detail.lettered = size >= 256;
    detail.knurled = detail.rivets = size >= 64;
    detail.reticle = size >= 48;
    detail.rings = size >= 64 ? 4 : size >= 48 ? 3 : size >= 24 ? 2 : 1;
    detail.bull = size >= 64 ? 1.0 / 6 : size >= 24 ? 1.0 / 4.5 : 1.0 / 3.2;
    detail.strokeScale = std::max(1.0, 1 / (1.5 * scale));
    drawEmblem(canvas, 0, 0, detail, 0);
    return canvas.image();
}
