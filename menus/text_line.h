// One line of text formatted in place for a menu to draw (names, figures, scores), and a
// right edge that cuts off long lines. Neither needs memory of its own.
#pragma once
#include <cstdint>

#include "graphics/display.h"

struct TextLine {
    char text[96];
};

// Formats as printf does, cutting off what does not fit; "%g" gives the general form of
// the double it is handed.
void formatLine(TextLine* line, const char* format, ...) __attribute__((format(printf, 2, 3)));

// While one lives, drawing stops at x = right; the clip rectangle comes back after.
class ClipRight {
public:
    explicit ClipRight(int32_t right);
    ~ClipRight();
    ClipRight(const ClipRight&) = delete;
    ClipRight& operator=(const ClipRight&) = delete;

private:
    Rect saved_;
};
