// A rectangle of screen pixels: left and top inclusive, width and height in pixels.
#pragma once

struct Area {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    double centreX() const { return left + width / 2.0; }
    double centreY() const { return top + height / 2.0; }
};
