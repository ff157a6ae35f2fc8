// A range scene: the world of one firing line seen from where the shooter stands, made
// once into the scene's picture and, from the same render, its depth and material maps,
// so that what a player sees, what hides a target and what a missed shot strikes agree
// pixel for pixel.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "assets/image/rgba_image.h"
#include "assets/render3d/scene.h"

// The world is 1200 x 600 pixels at zoom 1.
inline constexpr int sceneWidth = 1200, sceneHeight = 600;

// A point of a scene's world, in metres from the shooter's feet: `across` to the right,
// `up`, and `ahead` along the view (the world's -z).
inline Vec3 at(double across, double up, double ahead) { return {across, up, -ahead}; }

// Paint on a flat surface of the world (signs, numbers, markings): a picture laid on the
// rectangle centre +- right +- up, right and up being half its width and height.
struct Decal {
    Vec3 centre, right, up;
    RgbaImage picture;
};

struct RangeScene {
    int number = 0;  // 0 to 10: picture 285 + number, depth map 296 + number, material map 307 + number
    // In metres, y up; the firing line looks along -z.
    Scene world;
    // What lies beyond everything modelled (the sky, far country), by the direction it is
    // seen in: a linear colour.
    std::function<Vec3(Vec3 direction)> sky;
    // The depth map's value (0 to 254) of scenery at a distance along the view; the sky
    // and far country are 255.
    std::function<uint8_t(double distance)> depthCode;
    // Air between the eye and what it sees: half of the colour is the haze's at this
    // distance (0: clear air).
    double hazeDistance = 0;
    Vec3 hazeColour{};
    // Corners and crevices darken within this reach (metres).
    double occlusionReach = 0.5;
    double occlusionStrength = 0.6;
    std::vector<Decal> decals;
};

struct SceneArt {
    int number = 0;
    RgbaImage picture;                 // 1200 x 600, opaque
    std::vector<uint8_t> depthMap;     // as the game reads it: an 8-byte header, then a byte a pixel
    std::vector<uint8_t> materialMap;  // a 4-byte header, then two pixels a byte, the even one high
};

// A level camera on the firing line: its eye `eyeHeight` above the ground at the origin,
// a lens of `focal` world pixels, and the view's axis (the horizon's middle) at world
// pixel (axisX, horizonY).
Camera firingLineCamera(double eyeHeight, double focal, double axisX, double horizonY);

// A lamp at `position`, `colour` its strength a metre away; with `focus`, shining in a
// cone round `aim`.
Light lampAt(Vec3 position, Vec3 colour, double focus = 0, Vec3 aim = {0, -1, 0});
// Turns a solid made along its own x axis to stand up, its foot at `foot`.
Placement standingAt(Vec3 foot);

// The world point seen at world pixel (x, y) of the firing line's picture, `distance`
// in front of the eye along the view.
Vec3 worldPointAt(const Camera& camera, double x, double y, double distance);

// The depth code of a scene whose depth map counts `perMetre` units a metre.
std::function<uint8_t(double)> depthPerMetre(double perMetre);

// The world from the firing line, with its maps.
SceneArt renderRangeScene(const RangeScene& scene);
// The world from another camera, as a picture only (the gallery's photographs, the
// credits).
RgbaImage renderRangeView(const RangeScene& scene, const Camera& camera, int width, int height);
