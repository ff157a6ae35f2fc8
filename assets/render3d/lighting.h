// How a point of a surface looks: light from the scene's lights (shadowed where they
// cast shadows), their highlights widened by the light's size and the surface's
// roughness, the surroundings' light and reflection, and a glossy coat where there is one.
#pragma once
#include <vector>

#include "assets/render3d/depth_view.h"
#include "assets/render3d/scene.h"

inline constexpr size_t maxLights = 8;

struct Lighting {
    const Scene& scene;
    std::vector<const DepthView*> shadowMaps;  // per light; null for lights without shadows
};

// Linear colour of `surface` at `position` with unit `normal` facing the eye and unit
// `towardsEye`; `turn` varies the shadow taps from pixel to pixel.
Vec3 shade(const Lighting& lighting, const SurfacePoint& surface, Vec3 position, Vec3 normal, Vec3 towardsEye,
           uint32_t turn);
