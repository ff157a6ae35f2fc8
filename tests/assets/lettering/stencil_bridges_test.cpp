// Stencil bridges go only where a letter's counter would fall out of the stencil sheet:
// open letters stay whole, a letter with one counter is cut above and below it, and a
// bar between two counters is cut once.
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>

#include "assets/draw/lettering.h"
#include "assets/draw/stencil_bridges.h"

namespace {

size_t bridgesIn(const std::string& text) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 80);
    cairo_t* cr = cairo_create(surface);
    setType(cr, Typeface::SansCondensedBold, 40);
    const size_t count = stencilBridges(cr, text, 10, 55, 3).size();
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return count;
}

TEST(StencilBridges, GoOnlyWhereACounterNeedsHolding) {
    const std::pair<const char*, size_t> cases[] = {
        {"L", 0}, {"MENU", 0}, {"CT", 0}, {"S", 0}, {"I", 0},  // open letters
        {"O", 2}, {"D", 2},    {"0", 2},  {"o", 2},            // one counter: above and below it
        {"B", 3}, {"8", 3},                                      // two counters share the bar
        {"MAIN MENU", 2},                                         // only the A is cut
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(bridgesIn(text), expected) << "\"" << text << "\"";
}

}  // namespace
