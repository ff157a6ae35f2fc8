/*
 * Finds the enclosed counters of a text by drawing it into a grid of ink and flood-filling the
 * clear pixels, then cuts gaps through the ink above and sometimes below each counter. The search
 * runs in grid pixels, one to a unit of user space. Adding the grid's left and top turns the
 * results back into user coordinates.
 */
#include "assets/draw/stencil_bridges.h"

#include <cmath>
#include <cstdint>
#include <deque>

namespace {

// The text's ink as a grid of pixels of user space, with a clear margin all round.
struct InkGrid {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> ink;
    // Everything outside the grid counts as clear, which is what stops the walks along a column in
    // stencilBridges at the edge.
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[size_t(y * width + x)]; }
};

InkGrid rasterise(cairo_t* cr, const std::string& text, double left, double baseline) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    constexpr int margin = 2;
    InkGrid grid;
    grid.left = int(std::floor(left + e.x_bearing)) - margin;
    grid.top = int(std::floor(baseline + e.y_bearing)) - margin;
    // The extra 2 covers what floor and ceil shift. Ink from 10.7 that is 5.2 wide ends at 15.9,
    // and the grid then runs from 8 to 20.
    grid.width = int(std::ceil(e.width)) + 2 * margin + 2;
    grid.height = int(std::ceil(e.height)) + 2 * margin + 2;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, grid.width, grid.height);
    // Lets the text be drawn at its user coordinates: the point (grid.left, grid.top) lands on
    // mask pixel (0, 0).
    cairo_surface_set_device_offset(mask, -grid.left, -grid.top);
    cairo_t* m = cairo_create(mask);
    // A new context starts with its own font state, so face, matrix and options are carried over
    // to make the outlines those of the caller's type.
    cairo_set_font_face(m, cairo_get_font_face(cr));
    cairo_matrix_t font;
    cairo_get_font_matrix(cr, &font);
    cairo_set_font_matrix(m, &font);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_get_font_options(cr, options);
    cairo_set_font_options(m, options);
    cairo_font_options_destroy(options);
    cairo_move_to(m, left, baseline);
    cairo_text_path(m, text.c_str());
    cairo_fill(m);
    cairo_destroy(m);
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    // Rows of the mask may be padded, so they are stepped by stride, while grid.ink is packed at
    // exactly width per row.
    const int stride = cairo_image_surface_get_stride(mask);
    grid.ink.resize(size_t(grid.width) * size_t(grid.height));
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) grid.ink[size_t(y * grid.width + x)] = data[y * stride + x] > 127;
    cairo_surface_destroy(mask);
    return grid;
}

// Labels the clear pixels: 0 for ink, 1 for the clear space round the letters, and 2, 3,
// ... for each enclosed counter.
std::vector<int> labelClearSpace(const InkGrid& g, int& regions) {
    // -1 marks a clear pixel that no flood has reached yet.
    std::vector<int> label(g.ink.size(), -1);
    regions = 1;
    for (size_t i = 0; i < g.ink.size(); ++i)
        if (g.ink[i]) label[i] = 0;
    // Pixels are labelled when queued, not when taken out, so none is queued twice. Only the four
    // side neighbours are followed, so clear areas that touch just at a corner stay separate
    // regions.
    auto flood = [&](int x0, int y0, int value) {
        std::deque<std::pair<int, int>> queue{{x0, y0}};
        label[size_t(y0 * g.width + x0)] = value;
        while (!queue.empty()) {
            const auto [x, y] = queue.front();
            queue.pop_front();
            const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= g.width || n[1] >= g.height) continue;
                int& l = label[size_t(n[1] * g.width + n[0])];
                if (l != -1) continue;
                l = value;
                queue.push_back({n[0], n[1]});
            }
        }
    };
    flood(0, 0, 1);  // the margin is clear, so this reaches all the space outside
    // Each pixel still at -1 starts a new region, and its flood labels the whole of it before the
    // scan goes on. Without counters regions stays 1, and the caller's loop from 2 does nothing.
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (label[size_t(y * g.width + x)] == -1) flood(x, y, ++regions);
    return label;
}

}  // namespace

std::vector<StencilBridge> stencilBridges(cairo_t* cr, const std::string& text, double left, double baseline,
                                          double width) {
    const InkGrid g = rasterise(cr, text, left, baseline);
    int regions = 0;
    const std::vector<int> label = labelClearSpace(g, regions);
    auto labelAt = [&](int x, int y) { return label[size_t(y * g.width + x)]; };
    std::vector<StencilBridge> out;
    for (int counter = 2; counter <= regions; ++counter) {
        double sumX = 0;
        int count = 0;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (labelAt(x, y) == counter) {
                    sumX += x;
                    ++count;
                }
        if (count < 2) continue;  // a speck of the anti-aliasing, not a counter
        // The bridge goes at the counter's mean column, its horizontal centre of area.
        const int column = int(std::lround(sumX / count));
        int top = -1, bottom = -1;
        for (int y = 0; y < g.height; ++y)
            if (labelAt(column, y) == counter) {
                if (top < 0) top = y;
                bottom = y;
            }
        // The mean column can miss a counter that bends round ink; such a counter gets no bridge.
        if (top < 0) continue;
        // from and to are inclusive rows of ink, and the gap reaches 0.3 beyond them at both ends.
        // Rows 5 to 8 give a top of 4.7 and a height of 4.6, ending at 9.3, relative to g.top.
        auto cut = [&](int from, int to) {
            out.push_back({g.left + column + 0.5 - width / 2, g.top + from - 0.3, width, to - from + 1.6});
        };
        // Up through the stroke above, always; down only where that reaches the open
        // space, so that a bar between two counters (B, 8) is cut once.
        int y = top - 1;
        while (g.at(column, y)) --y;
        // y has stopped on the first clear row above the stroke. With top 10 and ink in rows 7 to
        // 9 it stops at 6, and the cut is rows 7 to 9.
        if (y < top - 1) cut(y + 1, top - 1);
        y = bottom + 1;
        while (g.at(column, y)) ++y;
        // The height test must come before labelAt, which does not check its bounds.
        if (y > bottom + 1 && y < g.height && labelAt(column, y) == 1) cut(bottom + 1, y - 1);
    }
    return out;
}
