/*
 * Adds the parts that firing line screens share to a composed screen's lists, whose order is the
 * drawing order. The weapon and cartridge go on the end, so targets have to be added before them;
 * the scene goes in at the front, so it can be added last.
 */
#include "assets/review/firing_line_view.h"

#include "assets/review/stand_in_scene.h"
#include "game/catalogue.h"
#include "game/layouts/display_layout.h"
#include "game/layouts/panel_layout.h"

namespace {

constexpr int firstScene = 285, firstHeldWeapon = 318, heldWeaponFrames = 52;

}  // namespace

void sceneBeneath(ComposedScreen& screen, const PictureSet& pictures, int scene, bool indoor, int zoom, int vx, int vy) {
    const int number = firstScene + scene;
    if (!pictures.count(number)) {
        screen.backdrop = standInScene(indoor);
    } else if (zoom == 1) {
        screen.order.insert(screen.order.begin(), DrawnPicture(number, vx, vy));
    } else {
        // The world is taken as 1200 by 600 pixels, so zoom 3 stretches it to 3600 by 1800.
        screen.order.insert(screen.order.begin(), DrawnPicture(number, Rect{vx, vy, vx + 1200 * zoom, vy + 600 * zoom}));
    }
}

Rect onScreen(const Rect& world, int zoom, int vx, int vy) {
    return {world.left * zoom + vx, world.top * zoom + vy, world.right * zoom + vx, world.bottom * zoom + vy};
}

void heldWeapon(ComposedScreen& s, const PictureSet& pictures, int gun, int frame) {
    // Gun 7 in frame 12 is picture 318 + 52 * 7 + 12 = 694.
    const int number = firstHeldWeapon + heldWeaponFrames * gun + frame;
    if (pictures.count(number)) s.order.push_back(number);
}

void activeDisplay(ComposedScreen& s, int gun, int loaded, int score, const std::string& counter) {
    s.order.push_back(DrawnPicture(cartridgeIcons + weaponAt(uint32_t(gun))->CartridgeIcon, cartridgeIconAt.x,
                                   cartridgeIconAt.y));
    s.texts.push_back({largeFont, roundsLoadedAt.x, roundsLoadedAt.y, std::to_string(loaded)});
    s.texts.push_back({largeFont, scoreAt.x, scoreAt.y, "Score: " + std::to_string(score)});
    if (!counter.empty()) s.texts.push_back({largeFont, counterAt.x, counterAt.y, counter});
}
