// Every weapon's pictures: the button on the map's panel (1464 + list position) and the
// two pictures on the information screen (1546 and 1568 + list position), each rendered
// from the weapon's model lying on the felt the screen's art gives it.
#include "assets/art/stage_pictures.h"
#include "assets/render3d/framing.h"
#include "assets/weapons/weapon_views.h"
#include "game/catalogue.h"
#include "menus/layouts/map_layout.h"
#include "menus/layouts/weapon_info_layout.h"

namespace {

// Seen from its right side, turned a little so that its top shows.
constexpr WeaponPose profilePose{.yaw = -0.08, .pitch = 0, .roll = 0.22};

// Lying on its left side, turned a little towards the viewer and seen in perspective from
// above and in front: a handgun whole, a long gun close round its action, cut off by the
// compartment's edges.
RgbaImage weaponCloseView(const WeaponModel& model, int width, int height) {
    const Placement place = posed(model, {.yaw = -0.35, .pitch = 0, .roll = -quarterTurn});
    const bool handgun = model.support.x == model.grip.x;
    const Vec3 middle = handgun ? Vec3{0, 0, 0} : place.point({model.grip.x + 8, 0, 0});
    Camera camera;
    camera.fieldOfView = 0.55;
    camera.target = middle;
    camera.eye = middle + Vec3{0, 60, 45};
    Scene scene = weaponScene(model, place, camera, Backing::Floor, 0.3);
    if (handgun) fitPerspective(scene.camera, scenePoints(scene), width, height, 4);
    return withShadow(renderScene(scene, {width, height, 3}));
}

PictureDesign weaponPicture(int number, const Rect& box, std::vector<int> under,
                            RgbaImage (*render)(const WeaponModel&, int, int), int row) {
    const Area area = areaOf(box);
    return {number, area, std::move(under),
            [=](const Canvas& canvas) { canvas.paint(render(weaponModel(row), area.width, area.height), area.left, area.top); }};
}

RgbaImage mapButtonView(const WeaponModel& model, int width, int height) { return weaponProfile(model, profilePose, width, height, 3); }
RgbaImage profileView(const WeaponModel& model, int width, int height) { return weaponProfile(model, profilePose, width, height, 6); }

}  // namespace

void addWeaponPictures(std::vector<PictureDesign>& out) {
    for (int g = 0; g < int(WeaponCount); ++g) {
        const int row = weaponRow(g);
        out.push_back(weaponPicture(mapWeaponButtonPicture + g, mapWeaponButtonBounds, {mapPicture, mapPanelPicture},
                                    mapButtonView, row));
        out.push_back(weaponPicture(weaponInfoFirstPicture + g, weaponProfileBounds,
                                    {weaponInfoBackground, weaponInfoBackgroundOverlay}, profileView, row));
        out.push_back(weaponPicture(weaponInfoSecondPicture + g, weaponDetailBounds,
                                    {weaponInfoBackground, weaponInfoBackgroundOverlay}, weaponCloseView, row));
    }
}
