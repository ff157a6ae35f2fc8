// The two maps that come with every background scene: how far away the scenery is at each
// world pixel (targets behind nearer scenery are hidden and cannot be hit through it), and
// what it is made of (the sound of a miss, ricochets, bystanders). Both are fetched on
// first use after a scene change and given back at the next change or when the firing
// line closes. Without a map the scene simply has no occlusion, or silent misses.
#pragma once
#include <cstdint>

#include "game/gameplay.h"
#include "graphics/shapes.h"

// Depth map: an 8-byte header, then 1200 x 600 bytes, larger farther; material map: a
// 4-byte header, then 600 rows of 600 bytes, two pixels to a byte, the even one high.
constexpr uint32_t DepthMapHeader = 8;
constexpr uint32_t MaterialMapHeader = 4;
constexpr uint32_t FarAway = 255;

// How screen pixels reach the depth map this frame: screen pixel (sx, sy) is the world
// pixel at base + ((sy * stepY) >> 16) * 1200 + ((sx * stepX) >> 16) of the map, steps
// 65536 / Z. No bytes: no occlusion.
extern FrameMask depthMask;

// Before anything of the frame is drawn: the map of the scene, for zoom 1 (0) or the
// telescope's zoom.
void setDepthMask(uint32_t zoom);
// Draws the shape stretched to the screen rectangle where no scenery nearer than depth
// stands in front of it (scenery at exactly that depth does not hide it).
void drawShapeDepthMasked(Shape* shape, const Rect* rect, uint32_t depth);
// The depth of the scenery at world (x, y); FarAway outside the world or without a map.
uint32_t depthAt(int32_t x, int32_t y);
// The material at world (x, y) (SceneMaterial), 0 outside the world; -1 without a map.
int32_t materialAt(int32_t x, int32_t y);
// A shot that hit no target: the impact's sound and perhaps a ricochet and a bystander's
// cry. Returns the class of the material struck (0: nothing).
uint32_t impact(FixPoint p);
void releaseSceneMaps();
