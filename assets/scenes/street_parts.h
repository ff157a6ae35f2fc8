// Pieces the town scenes are built of, placed with `at` in metres in front of the firing
// line. Walls face the shooter unless said otherwise.
#pragma once
#include <vector>

#include "assets/scenes/range_scene.h"
#include "assets/scenes/scene_builder.h"

// A wall's own directions: `along` it (left to right as seen from in front of it), up,
// and `into` it from its face, whose plane passes through `origin`.
struct WallFrame {
    Vec3 origin, along, into;
};
// The face of a wall facing the shooter `ahead` out, along it being across.
WallFrame frontWall(double ahead);
// A wall beside the street at `across`, facing the middle of the street; along it is ahead
// on the left and back towards the shooter on the right.
WallFrame leftWall(double across);
WallFrame rightWall(double across);

// A hole in a wall: along it from left to right, up from bottom to top.
struct Opening {
    double left, right, bottom, top;
};

// A wall from left to right along its frame, `thickness` deep, with openings cut through it.
void facade(SceneBuilder& b, int material, const WallFrame& wall, double left, double right, double bottom, double top,
            double thickness, const std::vector<Opening>& openings);
// A wall running away from the shooter at `across`, from `near` to `far` out.
void sideWall(SceneBuilder& b, int material, double across, double thickness, double near, double far, double bottom,
              double top);

struct WindowLook {
    int frame, glass, sill, room;  // materials; room is the dim inside seen through it
    bool openBelow = false;        // the lower sash raised: no glass in the lower half
    double roomDepth = 3.0;        // from the wall's face to the room's far wall
};
// A window in an opening of a wall: frame, sill, glass, and a room behind it (its floor
// 0.9 m under the sill).
void windowIn(SceneBuilder& b, const Opening& o, const WallFrame& wall, double wallThickness, const WindowLook& look);
// A door frame in an opening and a dim room or passage behind it.
void doorwayIn(SceneBuilder& b, const Opening& o, const WallFrame& wall, double wallThickness, int frame, int inside,
               double insideDepth);

struct CarLook {
    int body, glass, tyres, trim, lamps;
};
// A car: its middle at (across, ahead), `length` long, its nose turned `heading` radians
// from the right towards the far distance (0 right, a quarter turn away from the shooter).
void parkedCar(SceneBuilder& b, const CarLook& look, double across, double ahead, double length, double heading);

// A wooden crate, a steel drum, a dumpster with its lid, a post with a lamp.
void crate(SceneBuilder& b, int wood, double across, double ahead, double size, double turn);
void drum(SceneBuilder& b, int steel, double across, double ahead, double height);
void dumpster(SceneBuilder& b, int body, int lid, double across, double ahead, double width);
void lampPost(SceneBuilder& b, int post, int lamp, double across, double ahead, double height);
