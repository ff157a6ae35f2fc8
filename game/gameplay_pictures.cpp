/*
 * Keeps the pictures of every set end to end in one static array and hands out pointers into it.
 * Binding walks the table of sets in order and fills slot after slot, while a lookup adds up the
 * counts of the sets before the wanted one, so both depend on the same table order. The held
 * weapons' pictures are bound and released along with these.
 */
#include "game/gameplay_pictures.h"

#include "files/resource_file.h"
#include "game/gameplay.h"
#include "game/weapon_pictures.h"
#include "graphics/shapes.h"

namespace {

struct PictureSetResources {
    uint32_t firstResource;
    uint32_t count;
    uint32_t step = 1;
};

// The order of GameplayPictureSet. The faces are 1704 and 1706: each is followed by its
// score mask.
constexpr PictureSetResources setResources[GameplayPictureSetCount] = {
    {5, 1},     {1672, 12},   {285, 11},  {1684, 20}, {262, 14},
    {1741, 56}, {1704, 2, 2}, {1642, 30}, {1708, 21}, {278, 2},
};

constexpr uint32_t totalPictures() {
    uint32_t n = 0;
    for (const PictureSetResources& s : setResources) n += s.count;
    return n;
}

Shape pictures[totalPictures()];

// PigeonPictures, for example, starts at 1 + 12 + 11 + 20 + 14 = 58.
uint32_t firstSlot(GameplayPictureSet set) {
    uint32_t slot = 0;
    for (uint32_t s = 0; s < set; ++s) slot += setResources[s].count;
    return slot;
}

}  // namespace

void bindGameplayPictures() {
    Shape* shape = pictures;
    for (const PictureSetResources& s : setResources)
        for (uint32_t k = 0; k < s.count; ++k)
            initShapeFromResource(shape++, &gameResources, s.firstResource + k * s.step);
    bindHeldWeaponPictures();
}

void releaseGameplayPictures() {
    releaseHeldWeaponPictures();
    for (Shape& s : pictures) freeShape(&s);
}

Shape* gameplayPicture(GameplayPictureSet set, uint32_t index) {
    if (set >= GameplayPictureSetCount) return nullptr;
    if (index >= setResources[set].count) return nullptr;
    return &pictures[firstSlot(set) + index];
}

// Without the test on n, picture 15 of set A would come out as set B's first.
Shape* panelPicture(uint32_t n) {
    return n < PanelPicturesPerSet ? gameplayPicture(PanelPictures, PanelSet * PanelPicturesPerSet + n) : nullptr;
}
