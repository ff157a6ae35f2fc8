// A picture of the asset set: its resource number, its box (the offset is the box's
// top-left: a screen position, or for pictures drawn at a point, the displacement from
// that point), the pictures the game always draws beneath it, and how it is drawn.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "assets/draw/area.h"
#include "assets/draw/canvas.h"
#include "graphics/screen_geometry.h"

struct PictureDesign {
    int number = 0;
    Area area;
    // Pictures the game draws beneath this one, bottom first. The picture is drawn over
    // them, so its soft edges and shadows take their true colours; everything it covers
    // even faintly becomes opaque.
    std::vector<int> under;
    // Drawing in screen coordinates (or hot-spot coordinates for pictures drawn at a point).
    std::function<void(const Canvas&)> draw;
    // For a picture drawn at a point that moves over known art (a slider's knob): it is
    // drawn at `area` over `under`, one of its places, and stored with this offset.
    std::optional<Point> storedOffset{};
};

inline Area areaOf(const Rect& box) { return {box.left, box.top, box.width(), box.height()}; }
