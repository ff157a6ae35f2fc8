// A scene for the 3D renderer: meshes placed in the world with materials and part
// numbers, a camera, lights and an optional invisible ground that only shows the
// shadows falling on it. The world's y axis is up.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "assets/render3d/materials.h"
#include "assets/render3d/mesh.h"

struct SceneObject {
    std::shared_ptr<const Mesh> mesh;
    Placement place;     // from the mesh's coordinates (in which its finish is laid) to the world
    int material = 0;    // index into Scene::materials
    uint16_t part = 1;   // shown in the part buffer; 0 is kept for "nothing"
    bool castsShadows = true;  // open ground can be left out of the lights' shadow maps: it only receives
};

struct Camera {
    Vec3 eye{0, 0, 10}, target{0, 0, 0}, up{0, 1, 0};
    bool orthographic = false;
    double fieldOfView = 0.5;  // perspective: the picture's height as an angle, in radians
    double focalLength = 0;    // perspective: when set, the lens's focal length in picture heights, in place of fieldOfView
    // Where the view's axis meets the picture, from its middle, in picture heights (right
    // and down): a shifted lens keeps verticals upright while it shows more above or below.
    double axisX = 0, axisY = 0;
    double viewHeight = 10;    // orthographic: the picture's height in world units
    double nearest = 0.01;     // nothing closer to the eye is drawn
};

// A distant light: `towards` points at it; `size` is its angular radius (radians), which
// softens its shadows and widens its highlights.
// Or a lamp at `position` (`atPoint`): its colour is its strength one unit away, falling
// with the square of the distance, and with `focus` above 0 it shines round `aim` with
// the cosine to that power; lamps cast no shadows.
struct Light {
    Vec3 towards{0, 1, 0};
    Vec3 colour{1, 1, 1};  // linear, intensity included
    double size = 0.05;
    bool castsShadows = false;
    bool atPoint = false;
    Vec3 position{};
    Vec3 aim{0, -1, 0};
    double focus = 0;
};

// Light from everywhere: the sky above, the horizon, the ground below.
struct Surroundings {
    Vec3 sky{0.30, 0.32, 0.36}, horizon{0.16, 0.15, 0.14}, ground{0.04, 0.035, 0.03};
};

// An invisible plane under the objects that takes their shadows and a darkening where
// they nearly touch it, for pictures laid over art drawn beneath them.
struct ShadowGround {
    Vec3 point{0, 0, 0}, normal{0, 1, 0};
    double shadowStrength = 0.55;
    double contactStrength = 0.6;
    double contactReach = 2;  // how far the contact darkening spreads, in world units
};

struct Scene {
    std::vector<Material> materials;
    std::vector<SceneObject> objects;
    Camera camera;
    std::vector<Light> lights;
    Surroundings surroundings;
    std::optional<ShadowGround> ground;
};
