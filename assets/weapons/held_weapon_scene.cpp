#include "assets/weapons/held_weapon_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/render3d/primitives.h"
#include "assets/render3d/solid_noise.h"
#include "assets/render3d/studio_lights.h"
#include "assets/weapons/gloved_hands.h"
#include "assets/weapons/shooter_view.h"
#include "assets/weapons/weapon_model.h"
#include "game/catalogue.h"

namespace {

constexpr double upperArm = 29, forearm = 26;
constexpr uint16_t glovePart = 20, sleevePart = 21;

// A handgun is held out with both arms from the shoulders (eye coordinates, cm), the
// elbows bending out and down.
struct Arm {
    Vec3 shoulder;
    Vec3 elbowTowards;
};
constexpr Arm handgunArms[2] = {{{18, -25, 4}, {0.5, -1, 0}}, {{-18, -25, 4}, {-0.5, -1, 0}}};
// On a long gun the forearms turn with the weapon: from the grip out to the right, down and
// back; from the fore-end down under it and a little back (in the weapon's axes: forward,
// up, right).
constexpr Vec3 firingForearm{-0.5, -0.75, 0.8}, supportForearm{-0.7, -0.8, -0.5};

Material gloveLeather() {
    return {.colour = {0.045, 0.028, 0.016}, .roughness = 0.42, .clearcoat = 0.2, .finish = Finish::Stippled,
            .featureSize = 0.25, .seed = 31};
}

// Olive cotton duck: a fine weave, slow mottling where it has faded, soft folds.
SurfacePoint clothAt(const Material& m, Vec3 p, double footprint) {
    // The weave is lost where a pixel spans more than its threads.
    const double weave = 0.5 + (solidNoise(p * 3.2, m.seed) - 0.5) * std::clamp(1 - footprint * 2.5, 0.0, 1.0);
    const double faded = solidFractal(p * 0.25, 3, m.seed + 1);
    const double fold = solidFractal({p.x * 0.35, p.y * 0.8, p.z * 0.35}, 2, m.seed + 2);
    const double shade = (0.9 + 0.2 * weave) * (0.85 + 0.3 * faded) * (fold < 0.38 ? 0.75 + 0.25 * fold / 0.38 : 1.0);
    return {m.colour * shade, 0, m.roughness, 0};
}

Material jacketCloth() { return {.colour = {0.042, 0.046, 0.026}, .roughness = 0.92, .seed = 32, .pattern = clothAt}; }

// Where the elbow of an arm is, for a wrist held out from its shoulder.
Vec3 elbowOf(const Arm& arm, Vec3 wrist) {
    const Vec3 reach = wrist - arm.shoulder;
    const double d = length(reach);
    const Vec3 along = reach / d;
    const Vec3 out = normalised(arm.elbowTowards - along * dot(arm.elbowTowards, along));
    if (d >= upperArm + forearm) return arm.shoulder + along * upperArm;
    const double c = (upperArm * upperArm + d * d - forearm * forearm) / (2 * upperArm * d);
    return arm.shoulder + along * (upperArm * c) + out * (upperArm * std::sqrt(std::max(0.0, 1 - c * c)));
}

// A solid of revolution along the segment from a to b; profile x from 0 at a.
void addAlong(Mesh& mesh, Vec3 a, Vec3 b, const std::vector<Point2>& profile) {
    const Vec3 x = normalised(b - a);
    const Vec3 helper = std::abs(x.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 z = normalised(cross(x, helper));
    addLathe(mesh, profile, 24, {x, cross(z, x), z, a});
}

// The glove's cuff with its strap round the wrist, and the sleeve from the wrist to the elbow.
void addForearm(Mesh& glove, Mesh& sleeve, Vec3 wrist, Vec3 elbow, double wristRadius) {
    const double lower = length(elbow - wrist);
    const double r = wristRadius;
    addSphere(glove, wrist, r, 20);
    addAlong(glove, wrist, elbow, {{0, 0}, {0, r}, {0.8, r + 0.1}, {0.9, r + 0.42}, {1.9, r + 0.48}, {2.0, r + 0.2},
                                   {2.6, r + 0.35}, {3.2, r + 0.5}, {3.2, 0}});
    addAlong(sleeve, wrist, elbow, {{2.6, 0}, {2.6, wristRadius + 0.9}, {3.3, wristRadius + 1.35}, {4.4, wristRadius + 1.3},
                                    {lower * 0.5, 4.3}, {lower, 4.8}, {lower, 0}});
    addSphere(sleeve, elbow, 4.8, 20);
}

}  // namespace

Scene heldWeaponScene(int listPosition, int pose) {
    const int row = weaponRow(listPosition);
    const WeaponModel& model = weaponModel(row);
    const GlovedHands& hands = glovedHands(row);
    const Placement place = heldWeaponPlacement(listPosition, pose);
    Scene scene;
    addWeaponToScene(scene, model, place);
    scene.materials.push_back(gloveLeather());
    scene.objects.push_back({hands.gloves, place, int(scene.materials.size() - 1), glovePart});
    Mesh glove, sleeve;
    const Vec3 firingWrist = place.point(hands.firingWrist), supportWrist = place.point(hands.supportWrist);
    if (weaponAt(uint32_t(listPosition))->WeaponClass == Pistol) {
        addForearm(glove, sleeve, firingWrist, elbowOf(handgunArms[0], firingWrist), hands.wristRadius);
        addForearm(glove, sleeve, supportWrist, elbowOf(handgunArms[1], supportWrist), hands.wristRadius);
    } else {
        addForearm(glove, sleeve, firingWrist, firingWrist + normalised(place.direction(firingForearm)) * forearm, hands.wristRadius);
        addForearm(glove, sleeve, supportWrist, supportWrist + normalised(place.direction(supportForearm)) * forearm,
                   hands.wristRadius);
    }
    scene.objects.push_back({std::make_shared<const Mesh>(std::move(glove)), {}, int(scene.materials.size() - 1), glovePart});
    scene.materials.push_back(jacketCloth());
    scene.objects.push_back({std::make_shared<const Mesh>(std::move(sleeve)), {}, int(scene.materials.size() - 1), sleevePart});
    scene.camera = shooterCamera();
    scene.lights = studioLights(scene.camera);
    scene.surroundings = studioSurroundings();
    return scene;
}
