// What the map of the shooting grounds is drawn from, seen from above with the light
// from the top-left: roads, buildings with pitched or flat roofs, trees, water, and the
// small plaques that name each place.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets/draw/area.h"
#include "assets/draw/canvas.h"
#include "assets/draw/textures.h"

struct MapPoint {
    double x, y;
};

// A gravel road along the points, `width` wide, with soft verges.
void mapRoad(cairo_t* cr, const std::vector<MapPoint>& points, double width);
// A building's footprint with its roof (ridge along the longer side when pitched) and
// the shadow it throws.
void mapBuilding(const Canvas& canvas, const Area& footprint, Tone roof, bool pitched);
// A round tree crown with its highlight and shadow.
void mapTree(const Canvas& canvas, double x, double y, double radius, uint32_t seed);
// A dark wooden plaque with a place's name in cream capitals.
void mapPlaque(const Canvas& canvas, const std::string& name, double centreX, double top, double size);
