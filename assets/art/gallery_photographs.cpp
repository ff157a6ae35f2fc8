// The gallery's nineteen photographs (97 to 115), each filling the print on the album page:
// the ranges seen from where a visitor would stand to take a picture of them, and the
// weapons lying about them, rendered from the same worlds as the firing lines and
// finished as prints: a warm cast, corners a little darker, a fine grain.
#include <cmath>

#include "assets/art/stage_pictures.h"
#include "assets/draw/noise.h"
#include "assets/scenes/range_scenes.h"
#include "assets/scenes/scene_props.h"
#include "menus/layouts/gallery_layout.h"

namespace {

struct Weapon {
    int listPosition;
    WeaponPose pose;
    double across, surface, ahead;
};

struct Table {
    double across, ahead, width, depth, height, turn;
};

struct Deck {
    double left, right, near, far;
};

struct Photograph {
    RangeScene (*scene)();
    Vec3 eye, target;
    double fieldOfView;
    std::vector<Table> tables;
    std::vector<Weapon> weapons;
    std::vector<Deck> decks = {};
};

constexpr double quarterTurn = 1.5707963267948966;
// Lying on its left side, its right side up, the muzzle turned a little away.
constexpr WeaponPose lyingFlat{.yaw = 0.15, .pitch = 0, .roll = quarterTurn};

const std::vector<Photograph>& photographs() {
    static const std::vector<Photograph> all = {
        // The Indoor range from the first bay, a pistol and a revolver on the bench.
        {indoorRange, at(-5.3, 1.45, 1.2), at(-2.5, 0.7, 6), 0.75, {{-5.0, 2.4, 1.6, 0.7, 0.85, 0.2}},
         {{10, lyingFlat, -5.3, 0.85, 2.3}, {19, {.yaw = -0.4, .roll = quarterTurn}, -4.7, 0.85, 2.5}}},
        // The steel bay's stands and the trap, from low down.
        {indoorRange, at(1.2, 0.6, 6.0), at(-0.3, 0.7, 16), 0.6, {}, {}},
        // The Distance range from the firing point's deck, a scoped rifle on the bench.
        {distanceRange, at(-1.4, 1.75, -0.6), at(0.2, 0.55, 10), 0.9, {{-0.8, 1.2, 1.8, 0.8, 0.9, -0.1}},
         {{6, {.yaw = 0.5, .roll = quarterTurn}, -0.8, 0.9, 1.2}}, {{-5, 5, -4, 6.2}}},
        // Along the meadow's edge towards the wood.
        {distanceRange, at(-9.0, 2.6, 14), at(2.0, 1.5, 60), 0.7, {}, {}},
        // The Skeet range from behind the trap house, the skeet gun on a table.
        {skeetField, at(2.2, 1.55, -0.6), at(-2.8, 1.1, 5.0), 0.85, {{0.9, 1.2, 1.2, 0.7, 0.85, 0.5}},
         {{0, {.yaw = -0.6, .roll = quarterTurn}, 0.9, 0.85, 1.2}}},
        // The Skeet field from the low house.
        {skeetField, at(3.0, 1.8, 5.8), at(-6.0, 2.4, 40), 0.9, {}, {}},
        // The Store Front from the corner of the far pavement.
        {storeFront, at(-7.5, 1.7, 5.5), at(1.0, 2.6, 10), 0.9, {}, {}},
        // The Alleyway from its far end, looking back towards the street.
        {alleyway, at(1.0, 1.7, 21.5), at(-0.5, 1.6, 2), 0.85, {}, {}},
        // The Warehouse from the site office's roof.
        {warehouse, at(-7.8, 4.6, 21.5), at(2.0, 0.5, 6), 0.9, {}, {}},
        // The City Street from a first-floor window.
        {cityStreet, at(-8.5, 5.0, 3.0), at(1.0, 1.0, 40), 0.8, {}, {}},
        // The Airplane Cabin from the forward galley, down the aisle.
        {airplaneCabin, at(0.3, 1.65, 11.6), at(-0.2, 1.0, 2.0), 0.95, {}, {}},
        // Cans on the rail, the rimfire rifle on the table.
        {plinkingRange, at(-5.2, 1.55, 4.2), at(-2.0, 0.9, 11), 0.75, {}, {{4, {.yaw = 0.7, .roll = quarterTurn}, -4.6, 0.86, 6.1}}},
        // The night range under its floodlights, a magnum revolver on the pad's edge.
        {nightRange, at(-2.5, 1.4, 3.0), at(0.5, 1.0, 20), 0.75, {{-1.8, 4.6, 1.0, 0.6, 0.85, 0.0}},
         {{20, {.yaw = -0.3, .roll = quarterTurn}, -1.8, 0.85, 4.6}}},
        // The winter field and the hunting stand.
        {winterField, at(-1.0, 1.7, 14), at(6.0, 2.5, 30), 0.7, {}, {}},
        // A battle rifle on a table among the warehouse's pallets, the crates and the office behind.
        {warehouse, at(-0.2, 1.45, 7.3), at(-2.0, 0.8, 9.3), 0.8, {{-1.2, 8.4, 1.5, 0.75, 0.85, 0.35}},
         {{11, {.yaw = 0.1, .roll = quarterTurn}, -1.2, 0.85, 8.4}}},
        // The machinegun on the night range's pad.
        {nightRange, at(1.5, 1.1, 2.5), at(0.0, 0.3, 5.0), 0.7, {}, {{21, {.yaw = 0.35, .roll = 0}, 0.0, 0.02, 5.0}}},
        // A pump gun and the skeet gun on the Skeet range's table, the low house beyond.
        {skeetField, at(-1.6, 1.3, -0.8), at(1.6, 0.9, 5.0), 0.75, {{-0.3, 1.2, 1.3, 0.7, 0.85, 0.1}},
         {{2, {.yaw = 0.1, .roll = quarterTurn}, -0.3, 0.85, 1.05}, {1, {.yaw = 0.05, .roll = quarterTurn}, -0.3, 0.85, 1.4}}},
        // A collector's rifle on the bench at the Distance range.
        {distanceRange, at(0.6, 1.5, 0.3), at(-0.9, 0.9, 1.4), 0.7, {{-0.9, 1.4, 1.6, 0.7, 0.9, 0.3}},
         {{13, {.yaw = 0.3, .roll = quarterTurn}, -0.9, 0.9, 1.4}}},
        // Pistol and rifle on the plinking table.
        {plinkingRange, at(-3.9, 1.45, 4.4), at(-4.6, 0.8, 6.1), 0.75, {},
         {{8, {.yaw = -0.5, .roll = quarterTurn}, -4.9, 0.86, 5.95}, {5, {.yaw = 0.2, .roll = quarterTurn}, -4.5, 0.86, 6.25}}},
    };
    return all;
}

// Printed on photographic paper: warmer, the corners fall off, a fine grain.
void asPrint(RgbaImage& image, uint32_t seed) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const double u = (x + 0.5) / image.width - 0.5, v = (y + 0.5) / image.height - 0.5;
            const double fall = 1 - 0.55 * (u * u + v * v) * 1.6;
            const double grain = (latticeValue(x, y, seed) - 0.5) * 8;
            Rgba& p = image.at(x, y);
            auto tone = [&](double c, double warmth) { return uint8_t(std::clamp(c * fall * warmth + grain, 0.0, 255.0)); };
            p = {tone(p.r, 1.04), tone(p.g, 1.0), tone(p.b, 0.92), 255};
        }
}

}  // namespace

void addGalleryPhotographs(std::vector<PictureDesign>& out) {
    const Area area = areaOf(galleryPictureBounds);
    for (int i = 0; i < galleryPictureCount; ++i)
        out.push_back({galleryFirstPicture + i, area, {}, [i, area](const Canvas& canvas) {
                           const Photograph& p = photographs()[size_t(i)];
                           RangeScene scene = p.scene();
                           for (const Deck& d : p.decks) addDeck(scene.world, d.left, d.right, d.near, d.far);
                           for (const Table& t : p.tables) addTable(scene.world, t.across, t.ahead, t.width, t.depth, t.height, t.turn);
                           for (const Weapon& w : p.weapons) addWeaponResting(scene.world, w.listPosition, w.pose, w.across, w.surface, w.ahead);
                           Camera camera;
                           camera.eye = p.eye;
                           camera.target = p.target;
                           camera.fieldOfView = p.fieldOfView;
                           RgbaImage photo = renderRangeView(scene, camera, area.width, area.height);
                           asPrint(photo, uint32_t(900 + i));
                           canvas.paint(photo, area.left, area.top);
                       }});
}
