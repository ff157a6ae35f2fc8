// What lies beyond a scene's modelled world, by the direction it is seen in: the sky with
// its sun and clouds or stars, and far country standing against it (hills, tree lines,
// roofs). Colours are linear.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "assets/render3d/vector_maths.h"

struct SkyLook {
    Vec3 zenith, horizon;
    Vec3 below;               // under the horizon where nothing is modelled
    Vec3 sunTowards{0, 1, 0};
    Vec3 sunGlow{0, 0, 0};    // the brightening round the sun
    double cloudCover = 0;    // 0 clear to 1 overcast
    Vec3 cloudLit{1, 1, 1}, cloudShade{0.5, 0.5, 0.55};
    double stars = 0;         // how many stars show (0 by day)
    uint32_t seed = 1;
};

// A band of far country: its top stands `height` above the horizon (as the tangent of
// its elevation) give or take `rise`, its outline rough at `grain` (how many bumps a
// radian), or in flat-topped blocks (roofs) when `blocks` is set.
struct FarCountry {
    double height, rise, grain;
    Vec3 top, bottom;  // colour at its outline and at the horizon
    bool blocks = false;
    uint32_t seed = 1;
};

using SkyFunction = std::function<Vec3(Vec3 direction)>;

// The sky, with the bands of far country in front of it, farthest first.
SkyFunction skyWith(const SkyLook& look, const std::vector<FarCountry>& country = {});
