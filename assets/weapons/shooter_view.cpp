#include "assets/weapons/shooter_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/stable_math.h"
#include "assets/weapons/weapon_model.h"
#include "game/catalogue.h"

namespace {

// The lens: pixels per unit of slope from the eye, about 48 degrees across the screen.
constexpr double focalPixels = 720;
constexpr double axisX = screenWidth / 2.0, axisY = screenHeight / 2.0;
// How far away the shooter aims: the bore points at the aim point this far down the range.
constexpr double aimDistance = 3000;
// Long guns sit in the right shoulder; handguns are held out this far from between the shoulders.
constexpr Vec3 rightShoulder{14, -16, -10}, chest{0, -24, 4};
constexpr double handgunReach = 56;
// The instant of firing.
constexpr double kickScale = 1.035, kickAngle = 0.03;

Vec3 rayThrough(Point2 p) { return {(p.x - axisX) / focalPixels, -(p.y - axisY) / focalPixels, -1}; }

// The weapon's axes pointing its bore along `bore`, upright, its muzzle at `muzzle`.
Placement pointed(const WeaponModel& model, Vec3 bore, Vec3 muzzle) {
    const Vec3 x = normalised(bore);
    const Vec3 y = normalised(Vec3{0, 1, 0} - x * x.y);
    Placement place{x, y, cross(x, y), {}};
    place.origin = muzzle - place.direction(model.muzzle);
    return place;
}

// The depth of the muzzle (along the view) where `misfit` is least, by golden sections.
template <typename Misfit>
double bestDepth(Misfit misfit) {
    double low = 20, high = 240;
    constexpr double golden = 0.6180339887498949;
    double a = high - golden * (high - low), b = low + golden * (high - low);
    double fa = misfit(a), fb = misfit(b);
    for (int i = 0; i < 60; ++i) {
        if (fa < fb) {
            high = b;
            b = a;
            fb = fa;
            a = high - golden * (high - low);
            fa = misfit(a);
        } else {
            low = a;
            a = b;
            fa = fb;
            b = low + golden * (high - low);
            fb = misfit(b);
        }
    }
    return (low + high) / 2;
}

}  // namespace

Camera shooterCamera() {
    Camera camera;
    camera.eye = {0, 0, 0};
    camera.target = {0, 0, -150};
    camera.focalLength = focalPixels / screenHeight;
    camera.nearest = 4;
    return camera;
}

Camera shooterCameraFor(const Rect& box) {
    Camera camera = shooterCamera();
    const double h = box.height();
    camera.focalLength = focalPixels / h;
    camera.axisX = (axisX - box.left - box.width() / 2.0) / h;
    camera.axisY = (axisY - box.top - h / 2) / h;
    return camera;
}

Point2 onScreen(Vec3 p) { return {axisX + p.x / -p.z * focalPixels, axisY - p.y / -p.z * focalPixels}; }

Vec3 eyeSpaceAt(Point2 screen, double depth) { return rayThrough(screen) * depth; }

Rect screenBoxOf(const Scene& scene) {
    double left = screenWidth, top = screenHeight, right = 0, bottom = 0;
    auto take = [&](Vec3 p) {
        const Point2 s = onScreen(p);
        left = std::min(left, s.x);
        top = std::min(top, s.y);
        right = std::max(right, s.x);
        bottom = std::max(bottom, s.y);
    };
    // Corners in front of the nearest distance drawn, and where edges pass through it.
    const double nearest = -scene.camera.nearest;
    std::vector<Vec3> placed;
    for (const SceneObject& object : scene.objects) {
        placed.clear();
        for (const MeshVertex& v : object.mesh->vertices) placed.push_back(object.place.point(v.position));
        for (const MeshTriangle& t : object.mesh->triangles) {
            const uint32_t corners[3] = {t.a, t.b, t.c};
            for (int i = 0; i < 3; ++i) {
                const Vec3 a = placed[corners[i]], b = placed[corners[(i + 1) % 3]];
                if (a.z < nearest) take(a);
                if ((a.z < nearest) != (b.z < nearest)) take(a + (b - a) * ((nearest - a.z) / (b.z - a.z)));
            }
        }
    }
    // A pixel's margin round the anti-aliased edges, within the screen.
    return {std::max(0, int(std::floor(left)) - 1), std::max(0, int(std::floor(top)) - 1),
            std::min(screenWidth, int(std::ceil(right)) + 1), std::min(screenHeight, int(std::ceil(bottom)) + 1)};
}

Point2 poseAimPoint(int column, int row) { return {150.0 + 68 * column, 70.0 + 68 * row}; }

Point2 poseMuzzlePoint(int listPosition, int column, int row) {
    const WeaponRecord& record = *weaponAt(uint32_t(listPosition));
    return {double(record.MuzzleX[column]), double(record.MuzzleY[row])};
}

Placement heldWeaponPlacement(int listPosition, int pose) {
    const int column = pose % poseColumns, row = pose / poseColumns;
    const WeaponModel& model = weaponModel(weaponRow(listPosition));
    const bool handgun = weaponAt(uint32_t(listPosition))->WeaponClass == Pistol;
    const Vec3 aim = normalised(rayThrough(poseAimPoint(column, row))) * aimDistance;
    const Vec3 muzzleRay = rayThrough(poseMuzzlePoint(listPosition, column, row));
    auto placedAt = [&](double depth) {
        const Vec3 muzzle = muzzleRay * depth;
        return pointed(model, aim - muzzle, muzzle);
    };
    const Vec3 butt{model.bounds.low.x, -4, 0};
    return placedAt(bestDepth([&](double d) {
        const Placement place = placedAt(d);
        if (handgun) {
            const double off = length(place.point(model.grip) - chest) - handgunReach;
            return off * off;
        }
        const Vec3 off = place.point(butt) - rightShoulder;
        return dot(off, off);
    }));
}

Point2 ScreenKick::apply(Point2 p) const {
    const double dx = p.x - pivot.x, dy = p.y - pivot.y;
    return {pivot.x + dx * cosine - dy * sine, pivot.y + dx * sine + dy * cosine};
}

Point2 ScreenKick::undo(Point2 p) const {
    const double dx = p.x - pivot.x, dy = p.y - pivot.y, k = cosine * cosine + sine * sine;
    return {pivot.x + (dx * cosine + dy * sine) / k, pivot.y + (dy * cosine - dx * sine) / k};
}

ScreenKick firingKick(int listPosition, int pose) {
    const Point2 muzzle = poseMuzzlePoint(listPosition, pose % poseColumns, pose / poseColumns);
    const WeaponModel& model = weaponModel(weaponRow(listPosition));
    // The grip turns away from the screen's middle.
    const Point2 grip = onScreen(heldWeaponPlacement(listPosition, pose).point(model.grip));
    const double gx = grip.x - muzzle.x, gy = grip.y - muzzle.y;
    const double outward = -gy * (grip.x - axisX) + gx * (grip.y - axisY);
    const double angle = outward >= 0 ? kickAngle : -kickAngle;
    return {muzzle, kickScale * stableCos(angle), kickScale * stableSin(angle)};
}
