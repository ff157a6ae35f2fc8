/*
 * Trims a movie frame to the room left to the right of a point and below it.
 */
#include "menus/movie_area.h"

#include "graphics/display.h"

MovieArea movieAreaAt(int32_t x, int32_t y, const FlicFrame& frame) {
    // At or past the edge the room is 0; a negative difference cast to unsigned would be huge.
    uint32_t roomRight = clipRect.right > x ? static_cast<uint32_t>(clipRect.right - x) : 0;
    uint32_t roomBelow = clipRect.bottom > y ? static_cast<uint32_t>(clipRect.bottom - y) : 0;
    uint32_t width = frame.width < roomRight ? frame.width : roomRight;
    uint32_t height = frame.height < roomBelow ? frame.height : roomBelow;
    // A row of 320 with room for 200 gives width 200 and skip 120.
    return MovieArea{width, height, frame.width - width};
}
