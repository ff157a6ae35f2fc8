/*
 * Poses a weapon, sets it before a shadow-catching surface and renders it to a picture with its
 * shadow. weaponProfile runs the whole path: pose, scene, camera fit, render, then blending. The
 * scene comes before the fit because the fit needs its placed points.
 */
#include "assets/weapons/weapon_views.h"

#include <algorithm>

#include "assets/render3d/framing.h"
#include "assets/render3d/studio_lights.h"

Placement posed(const WeaponModel& model, const WeaponPose& pose) {
    const Placement turn = rotationAbout({0, 1, 0}, pose.yaw)
                               .after(rotationAbout({0, 0, 1}, pose.pitch))
                               .after(rotationAbout({1, 0, 0}, pose.roll));
    // The centring applies first, then roll, pitch and yaw, so the weapon turns about the middle
    // of its bounds and not about the breech.
    return turn.after(translation(-model.bounds.centre()));
}

Scene weaponScene(const WeaponModel& model, const Placement& place, const Camera& camera, Backing backing, double gap) {
    Scene scene;
    addWeaponToScene(scene, model, place);
    scene.camera = camera;
    scene.lights = studioLights(camera);
    scene.surroundings = studioSurroundings();
    const std::vector<Vec3> points = scenePoints(scene);
    ShadowGround ground;
    if (backing == Backing::Panel) {
        // Facing the camera, behind the weapon's farthest point.
        ground.normal = normalised(camera.eye - camera.target);
        // The smallest projection on the normal belongs to the point farthest from the camera.
        // With the camera on +z and that point at z = -3, a gap of 0.6 puts the panel at z = -3.6.
        double farthest = 1e300;
        for (const Vec3& p : points) farthest = std::min(farthest, dot(p, ground.normal));
        ground.point = ground.normal * (farthest - gap);
    } else {
        double lowest = 1e300;
        for (const Vec3& p : points) lowest = std::min(lowest, p.y);
        ground.point = {0, lowest - gap, 0};
    }
    scene.ground = ground;
    return scene;
}

RgbaImage withShadow(const Render& render) {
    RgbaImage out(render.width, render.height);
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        // Shade becomes the alpha of a black layer under the weapon; a render without shade gets a
        // clear layer.
        const Rgba shadow{0, 0, 0, render.groundShade.empty() ? uint8_t(0) : render.groundShade[i]};
        out.pixels[i] = blendOver(render.colour.pixels[i], shadow);
    }
    return out;
}

RgbaImage weaponProfile(const WeaponModel& model, const WeaponPose& pose, int width, int height, double margin) {
    const Placement place = posed(model, pose);
    Camera camera;
    camera.orthographic = true;
    camera.eye = {0, 0, 300};
    camera.target = {0, 0, 0};
    Scene scene = weaponScene(model, place, camera, Backing::Panel, 0.6);
    fitOrthographic(scene.camera, scenePoints(scene), width, height, margin);
    return withShadow(renderScene(scene, {width, height, 3}));
}
