/*
 * Builds three lights from the camera's own right, up and back directions, so they keep their
 * places in the picture however the camera turns. Only the key light casts shadows.
 */
#include "assets/render3d/studio_lights.h"

#include "assets/render3d/camera_view.h"

std::vector<Light> studioLights(const Camera& camera) {
    const CameraView view(camera, 1, 1);
    const Vec3 right = view.right(), up = view.up(), back = -view.forward();
    Light key{normalised(right * -0.4 + up * 0.85 + back * 0.45), {2.0, 1.9, 1.72}, 0.22, true};
    Light fill{normalised(right * 0.7 + up * 0.1 + back * 0.7), {0.22, 0.25, 0.32}, 0.35, false};
    Light rim{normalised(right * 0.3 + up * 0.6 - back * 0.75), {1.0, 1.0, 1.05}, 0.12, false};
    return {key, fill, rim};
}

Surroundings studioSurroundings() { return {{0.55, 0.56, 0.60}, {0.22, 0.21, 0.20}, {0.02, 0.018, 0.016}}; }
