#include "assets/render3d/studio_lights.h"

#include "assets/render3d/camera_view.h"

std::vector<Light> studioLights(const Camera& camera) {
    const CameraView view(camera, 1, 1);
    const Vec3 right = view.right(), up = view.up(), back = -view.forward();
    Light key{normalised(right * -0.55 + up * 0.75 + back * 0.65), {2.3, 2.15, 1.95}, 0.06, true};
    Light fill{normalised(right * 0.8 + up * 0.15 + back * 0.55), {0.32, 0.36, 0.44}, 0.35, false};
    Light rim{normalised(right * 0.35 + up * 0.55 - back * 0.75), {0.85, 0.85, 0.9}, 0.12, false};
    return {key, fill, rim};
}

Surroundings studioSurroundings() { return {{0.34, 0.35, 0.38}, {0.20, 0.19, 0.18}, {0.05, 0.045, 0.04}}; }
