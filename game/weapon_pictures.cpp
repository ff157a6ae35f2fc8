/*
 * Keeps one shape for each weapon position and frame, and decides which of them stay in memory.
 * The shapes must be bound to their resources before prepareWeaponPictures loads any, and a change
 * of weapon needs that call again.
 */
#include "game/weapon_pictures.h"

#include "core/frame_state.h"
#include "files/resource_file.h"
#include "game/catalogue.h"
#include "graphics/shapes.h"
#include "menus/players.h"

namespace {

Shape pictures[WeaponCount][HeldWeaponFrames];

// The resting frames kept in low memory.
constexpr uint32_t lowMemoryFrames[] = {6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23, 24, 25};

void makeEveryHeldWeaponPicturePurgeable() {
    for (auto& weapon : pictures)
        for (Shape& s : weapon) makeShapePurgeable(&s);
}

void keepLoaded(Shape* s) {
    makeShapeResident(s);
    ensureShapeLoaded(s);
}

}  // namespace

// Position 2, frame 3 gets resource 318 + 2 * 52 + 3 = 425.
void bindHeldWeaponPictures() {
    for (uint32_t p = 0; p < WeaponCount; ++p)
        for (uint32_t f = 0; f < HeldWeaponFrames; ++f)
            initShapeFromResource(&pictures[p][f], &gameResources, HeldWeaponFirstPicture + p * HeldWeaponFrames + f);
}

void releaseHeldWeaponPictures() {
    makeEveryHeldWeaponPicturePurgeable();
    for (auto& weapon : pictures)
        for (Shape& s : weapon) freeShape(&s);
}

Shape* heldWeaponPicture(uint32_t position, uint32_t frame) {
    return position < WeaponCount && frame < HeldWeaponFrames ? &pictures[position][frame] : nullptr;
}

void prepareWeaponPictures() {
    // Comes first so that the pictures of a previously held weapon can make room for the new ones.
    makeEveryHeldWeaponPicturePurgeable();
    uint32_t gun = currentPlayer.Gun;
    // Without a valid weapon every picture stays purgeable and none is loaded.
    if (gun >= WeaponCount) return;
    if (lowMemory) {
        for (uint32_t f : lowMemoryFrames) keepLoaded(&pictures[gun][f]);
    } else {
        for (uint32_t f = 0; f < HeldWeaponRestingFrames; ++f) keepLoaded(&pictures[gun][f]);
    }
}
