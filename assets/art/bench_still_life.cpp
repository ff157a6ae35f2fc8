// The title bench's rifle and cartridges, rendered in 3D in one scene so that their
// light and shadows agree.
#include "assets/art/props.h"
#include "assets/stable_math.h"
#include "assets/weapons/weapon_parts.h"
#include "assets/weapons/weapon_views.h"

namespace {

constexpr int benchRifleRow = 9;  // the walnut bolt-action rifle with its telescope
// A belted magnum cartridge, in centimetres.
constexpr double cartridgeLength = 8.4, cartridgeRadius = 0.66;

}  // namespace

void benchStillLife(const Canvas& canvas, Point2 butt, double angle, double pixelsPerCentimetre,
                    const std::vector<LooseCartridge>& cartridges) {
    // The world in centimetres: x right and y up on the screen, z out of the bench, whose
    // top is at z 0; the rifle lies on its left side with its right side up.
    auto onBench = [&](double x, double y) { return Vec3{x / pixelsPerCentimetre, -y / pixelsPerCentimetre, 0}; };
    const WeaponModel& rifle = weaponModel(benchRifleRow);
    const Vec3 buttAt = onBench(butt.x, butt.y);
    const Placement turned = rotationAbout({0, 0, 1}, angle);
    const Vec3 stockEnd{rifle.bounds.low.x, 0, rifle.bounds.low.z};
    const Placement place = translation(buttAt - turned.point(stockEnd)).after(turned);
    WeaponParts loose;
    for (const LooseCartridge& c : cartridges) {
        const Vec3 base = onBench(c.x, c.y) + Vec3{0, 0, cartridgeRadius};
        addCartridge(loose, base, {stableCos(c.angle), -stableSin(c.angle), 0}, cartridgeLength, cartridgeRadius);
    }
    const WeaponModel rounds = loose.finish({}, {}, {});
    Camera camera;
    camera.orthographic = true;
    camera.viewHeight = canvas.height() / pixelsPerCentimetre;
    const Vec3 middle = onBench(canvas.left() + canvas.width() / 2.0, canvas.top() + canvas.height() / 2.0);
    camera.eye = middle + Vec3{0, 0, 100};
    camera.target = middle;
    Scene scene = weaponScene(rifle, place, camera, Backing::Panel, 0.05);
    addWeaponToScene(scene, rounds, {}, 20);
    scene.ground->point = {0, 0, 0};
    canvas.paint(withShadow(renderScene(scene, {canvas.width(), canvas.height(), 3})), canvas.left(), canvas.top());
}
