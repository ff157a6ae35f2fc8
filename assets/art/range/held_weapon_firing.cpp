/*
 * Makes the picture of a shot from a pose's resting render, without rendering again. litByFlash
 * uses the depth to find where each pixel lies before the eye and brightens it by its distance
 * from the flash. firingPicture then walks the pixels of firingBox, asks the kick where each came
 * from and reads the lit picture there through sampleAt.
 */
#include "assets/art/range/held_weapon_firing.h"

#include <algorithm>
#include <cmath>

#include "assets/image/oklab.h"
#include "assets/weapons/shooter_view.h"
#include "assets/weapons/weapon_model.h"

namespace {

// The flash hangs this far ahead of the muzzle (cm); its light, warm, brightens a surface
// 30 cm away by about half.
constexpr double flashAhead = 6, flashStrength = 450;
constexpr Vec3 flashColour{1.0, 0.68, 0.34};

// The resting picture lit by the flash at `flash` (eye coordinates).
RgbaImage litByFlash(const RestingPose& rest, Vec3 flash) {
    RgbaImage out = rest.colour;
    for (int y = 0; y < rest.box.height(); ++y)
        for (int x = 0; x < rest.box.width(); ++x) {
            const size_t i = size_t(y) * size_t(rest.box.width()) + size_t(x);
            Rgba& c = out.pixels[i];
            // Clear pixels and those of infinite depth have no surface to light, and no usable
            // point in space.
            if (c.a == 0 || !std::isfinite(rest.depth[i])) continue;
            const Vec3 p = eyeSpaceAt({rest.box.left + x + 0.5, rest.box.top + y + 0.5}, rest.depth[i]);
            const Vec3 d = p - flash;
            // At 30 cm this gives 450 / 925, about 0.49. The 25 keeps the divisor above zero, and
            // the cap of 4 takes over nearer than about 9 cm.
            const double light = std::min(4.0, flashStrength / (dot(d, d) + 25));
            auto lit = [&](uint8_t level, double tint) {
                const double linear = linearOfLevel(level);
                // Light adds up in linear values, not in stored levels. The 0.02 lets even a black
                // surface catch a little of the flash.
                return levelOfLinear(std::min(1.0, linear + (linear + 0.02) * light * tint));
            };
            c = {lit(c.r, flashColour.x), lit(c.g, flashColour.y), lit(c.b, flashColour.z), c.a};
        }
    return out;
}

// Bilinear, in premultiplied colour; clear outside the picture.
Rgba sampleAt(const RgbaImage& image, double x, double y) {
    // Pixel centres lie at halves: x = 2.5 reads pixel 2 alone, x = 3.0 mixes pixels 2 and 3
    // equally.
    const double fx = x - 0.5, fy = y - 0.5;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    double r = 0, g = 0, b = 0, a = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const int px = x0 + i, py = y0 + j;
            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
            const Rgba& c = image.at(px, py);
            // Weighting by alpha keeps the colour of clear neighbours out of the edges; dividing
            // by the summed weight below restores plain colour.
            const double w = (i ? tx : 1 - tx) * (j ? ty : 1 - ty) * c.a;
            r += c.r * w;
            g += c.g * w;
            b += c.b * w;
            a += w;
        }
    if (a <= 0) return {};
    return {uint8_t(std::lround(r / a)), uint8_t(std::lround(g / a)), uint8_t(std::lround(b / a)), uint8_t(std::lround(a))};
}

}  // namespace

Rect firingBox(int listPosition, int pose, const Rect& restingBox) {
    const ScreenKick kick = firingKick(listPosition, pose);
    // The limits start inside out so that the first corner sets each of them.
    double left = screenWidth, top = screenHeight, right = 0, bottom = 0;
    for (const Point2 corner : {Point2{double(restingBox.left), double(restingBox.top)}, Point2{double(restingBox.right), double(restingBox.top)},
                                Point2{double(restingBox.left), double(restingBox.bottom)},
                                Point2{double(restingBox.right), double(restingBox.bottom)}}) {
        const Point2 p = kick.apply(corner);
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    // Rounded outwards so that partly covered pixels are kept, then cut to the screen.
    return {std::max(0, int(std::floor(left))), std::max(0, int(std::floor(top))), std::min(screenWidth, int(std::ceil(right))),
            std::min(screenHeight, int(std::ceil(bottom)))};
}

RgbaImage firingPicture(int listPosition, int pose, const RestingPose& rest) {
    const Placement place = heldWeaponPlacement(listPosition, pose);
    const WeaponModel& model = weaponModel(weaponRow(listPosition));
    const RgbaImage lit = litByFlash(rest, place.point(model.muzzle) + place.xAxis * flashAhead);
    const ScreenKick kick = firingKick(listPosition, pose);
    const Rect box = firingBox(listPosition, pose, rest.box);
    RgbaImage out(box.width(), box.height());
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) {
            // Going backwards from each target pixel's centre leaves no holes, as moving the
            // source pixels forwards could.
            const Point2 from = kick.undo({box.left + x + 0.5, box.top + y + 0.5});
            out.at(x, y) = sampleAt(lit, from.x - rest.box.left, from.y - rest.box.top);
        }
    return out;
}
