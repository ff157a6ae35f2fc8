/*
 * Turns a RangeScene into its finished picture and its two maps. A render supplies colour,
 * coverage, depth and material for each pixel; finish() darkens and hazes the colour, lays it over
 * the sky and paints the decals last, while the maps are read straight from the render. The
 * helpers at the end set up cameras, lamps, placements and depth codes for the scene files.
 */
#include "assets/scenes/range_scene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/render3d/camera_view.h"
#include "assets/render3d/renderer.h"
#include "assets/render3d/tone_curve.h"
#include "assets/scenes/ambient_occlusion.h"
#include "assets/scenes/decals.h"
#include "assets/stable_math.h"
#include "assets/work/parallel_jobs.h"

namespace {

constexpr int samplesPerSide = 3;
// Kept for pixels where the render met nothing; depthMapOf() caps scenery at 254 so that the two
// cannot be confused.
constexpr uint8_t farAway = 255;

// The renderer's picture levels are already toned; darkening and haze work on their
// plain sRGB meaning, so that what is left alone keeps its level exactly.
const std::array<double, 256> linearOfLevel = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) {
        const double s = i / 255.0;
        // Levels 0 to 10 take the straight part of the sRGB curve (10 / 255 = 0.039) and those
        // from 11 up the power.
        t[size_t(i)] = s <= 0.04045 ? s / 12.92 : stablePow((s + 0.055) / 1.055, 2.4);
    }
    return t;
}();

// The sky behind every pixel the render leaves uncovered, from a few rays across it so
// that far edges stay smooth.
RgbaImage skyBehind(const RangeScene& scene, const Render& render, const CameraView& view) {
    const int width = render.width, height = render.height;
    RgbaImage out(width, height);
    // Rows run as parallel jobs, each writing only its own pixels, so scene.sky must bear being
    // called from several threads at once.
    runJobs(size_t(height), [&](size_t row) {
        const int y = int(row);
        for (int x = 0; x < width; ++x) {
            // A fully covered pixel would hide its sky, so no rays are spent on it.
            if (render.colour.at(x, y).a == 255) continue;
            Vec3 sum{};
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    Vec3 origin, direction;
                    view.ray(x + 0.25 + 0.5 * i, y + 0.25 + 0.5 * j, origin, direction);
                    sum = sum + scene.sky(direction) * 0.25;
                }
            out.at(x, y) = {toPictureLevel(sum.x), toPictureLevel(sum.y), toPictureLevel(sum.z), 255};
        }
    });
    return out;
}

// The render's colour darkened in its corners, seen through the haze, over the sky.
RgbaImage finish(const RangeScene& scene, const Render& render, const Camera& camera) {
    const int w = render.width, h = render.height;
    const CameraView view(camera, w, h);
    const std::vector<float> open = ambientOpenness(render, camera, scene.occlusionReach);
    RgbaImage picture = skyBehind(scene, render, view);
    runJobs(size_t(h), [&](size_t row) {
        for (int x = 0; x < w; ++x) {
            const size_t i = row * size_t(w) + size_t(x);
            Rgba c = render.colour.pixels[i];
            if (c.a == 0) continue;
            // With strength 0.6, a pixel half open keeps 1 - 0.6 * 0.5 = 0.7 of its light.
            const double light = 1 - scene.occlusionStrength * (1 - open[i]);
            // The constant is ln 2: haze takes half the colour at hazeDistance and three quarters
            // at twice that. Infinite depth is left without haze.
            double haze = 0;
            if (scene.hazeDistance > 0 && std::isfinite(render.depth[i]))
                haze = 1 - stableExp(-0.6931471805599453 * render.depth[i] / scene.hazeDistance);
            auto level = [&](uint8_t v, double hazeLevel) {
                // Darkening acts on the surface colour before the haze is mixed in, so a dark
                // corner far off still fades to the full haze colour.
                return sRgbLevel(linearOfLevel[v] * light * (1 - haze) + hazeLevel * haze);
            };
            c = {level(c.r, scene.hazeColour.x), level(c.g, scene.hazeColour.y), level(c.b, scene.hazeColour.z), c.a};
            // The kept alpha lets the sky show through the uncovered part of an edge pixel.
            picture.pixels[i] = blendOver(c, picture.pixels[i]);
        }
    });
    paintDecals(picture, render, camera, scene.decals);
    return picture;
}

std::vector<uint8_t> depthMapOf(const RangeScene& scene, const Render& render) {
    std::vector<uint8_t> map = {'D', 'E', 'P', 'T', 'H', 0, 0, 0};
    for (float d : render.depth) map.push_back(std::isfinite(d) ? std::min<uint8_t>(scene.depthCode(d), farAway - 1) : farAway);
    return map;
}

std::vector<uint8_t> materialMapOf(const Render& render) {
    std::vector<uint8_t> map = {'M', 'A', 'T', 0};
    // Materials 3 and 5 pack into 0x35. This needs an even number of pixels and values below 16,
    // or neighbours would run into each other.
    for (size_t i = 0; i < render.material.size(); i += 2) map.push_back(uint8_t(render.material[i] << 4 | render.material[i + 1]));
    return map;
}

}  // namespace

// Lens and axis are stored as fractions of the picture's height: a horizon at 280 gives (280 -
// 300) / 600 = -0.033.
Camera firingLineCamera(double eyeHeight, double focal, double axisX, double horizonY) {
    Camera c;
    c.eye = {0, eyeHeight, 0};
    c.target = {0, eyeHeight, -1};
    c.focalLength = focal / sceneHeight;
    c.axisX = (axisX - sceneWidth / 2.0) / sceneHeight;
    c.axisY = (horizonY - sceneHeight / 2.0) / sceneHeight;
    c.nearest = 0.05;
    return c;
}

Light lampAt(Vec3 position, Vec3 colour, double focus, Vec3 aim) {
    Light lamp;
    lamp.atPoint = true;
    lamp.position = position;
    lamp.colour = colour;
    lamp.focus = focus;
    lamp.aim = aim;
    return lamp;
}

// The solid's x axis becomes up and its y axis points left; this is a pure turn, with no
// mirroring.
Placement standingAt(Vec3 foot) { return {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, foot}; }

Vec3 worldPointAt(const Camera& camera, double x, double y, double distance) {
    const CameraView view(camera, sceneWidth, sceneHeight);
    Vec3 origin, direction;
    view.ray(x, y, origin, direction);
    // `distance` counts along the view, not along the ray, so a ray 60 degrees off the axis goes
    // twice as far.
    return origin + direction * (distance / dot(direction, view.forward()));
}

std::function<uint8_t(double)> depthPerMetre(double perMetre) {
    // Adding 0.5 rounds to the nearest unit, and the clamp leaves 255 free for the sky.
    return [perMetre](double distance) { return uint8_t(std::clamp(distance * perMetre + 0.5, 0.0, 254.0)); };
}

RgbaImage renderRangeView(const RangeScene& scene, const Camera& camera, int width, int height) {
    // The copy leaves the scene's own camera as it was.
    Scene world = scene.world;
    world.camera = camera;
    return finish(scene, renderScene(world, {width, height, samplesPerSide}), camera);
}

SceneArt renderRangeScene(const RangeScene& scene) {
    const Render render = renderScene(scene.world, {sceneWidth, sceneHeight, samplesPerSide});
    return {scene.number, finish(scene, render, scene.world.camera), depthMapOf(scene, render), materialMapOf(render)};
}
