// How dark a scene's shadow ground is across a picture: the shadow of the light that
// casts it and the darkening where things nearly touch the ground. Both are soft, so they
// are worked out on every other pixel each way and filled in between.
#pragma once
#include <cstdint>
#include <vector>

#include "assets/render3d/camera_view.h"
#include "assets/render3d/depth_view.h"

struct GroundLight {
    const DepthView* view;  // null when no light casts shadows
    double size;            // its angular radius
};

// `heights` looks at the scene along the ground's normal; `lift` moves the shadow lookups
// off the ground. The view's grid has `samplesPerSide` points per pixel side.
std::vector<uint8_t> groundShade(const ShadowGround& ground, const CameraView& view, const DepthView& heights,
                                 GroundLight light, double lift, int width, int height, int samplesPerSide);
