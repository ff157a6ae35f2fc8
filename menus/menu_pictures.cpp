#include "menus/menu_pictures.h"

#include "files/resource_file.h"
#include "game/catalogue.h"
#include "game/layouts/range_menu_layout.h"
#include "graphics/shapes.h"
#include "graphics/shared_shapes.h"
#include "menus/layouts/custom_targets_layout.h"
#include "menus/layouts/map_layout.h"
#include "menus/layouts/rank_insignia_layout.h"
#include "menus/layouts/weapon_info_layout.h"
#include "menus/screens.h"

namespace {

struct PictureRange {
    int first;
    int count;
};

// Every picture the menu screens draw, by resource number.
constexpr PictureRange menuPictureRanges[] = {
    {mapRankInsignia, rankCount},
    // The title menu (69) through the quit confirmation's buttons (145): the player list,
    // the gallery, the high-score table, the options and player creation lie between.
    {69, 145 - 69 + 1},
    {loadingNotice, 1},
    {280, 1},  // the title background
    {mapPicture, 1},
    {284, 1},  // the high-score background
    // The map's panel, the weapon button's frame, then one weapon button per list position.
    {mapPanelPicture, mapWeaponButtonPicture - mapPanelPicture + static_cast<int>(WeaponCount)},
    // The weapon information screen's pieces, then both pictures of every weapon.
    {weaponInfoBackground, weaponInfoSecondPicture - weaponInfoBackground + static_cast<int>(WeaponCount)},
    // The range menus, and the custom-target screen between the Indoor menu's and the
    // weapon information's.
    {indoorMenuPictures.base, indoorMenuPictures.count},
    {customTargetPanel, pageDownPicture - customTargetPanel + 1},
    {distanceMenuPictures.base, distanceMenuPictures.count},
    {simulatorMenuBase, simulatorMenuCount},
    {skeetMenuPictures.base, skeetMenuPictures.count},
};

constexpr int countPictures() {
    int n = 0;
    for (const PictureRange& r : menuPictureRanges) n += r.count;
    return n;
}

Shape pictures[countPictures()];

}  // namespace

void startMenuScreens() {
    Shape* shape = pictures;
    for (const PictureRange& r : menuPictureRanges)
        for (int k = 0; k < r.count; ++k)
            initShapeFromResource(shape++, &gameResources, static_cast<uint32_t>(r.first + k));
}

void stopMenuScreens() {
    for (Shape& s : pictures) freeShape(&s);
}

Shape* menuPicture(int id) {
    int index = 0;
    for (const PictureRange& r : menuPictureRanges) {
        if (id >= r.first && id < r.first + r.count) return &pictures[index + id - r.first];
        index += r.count;
    }
    return id > 0 ? sharedShape(static_cast<uint32_t>(id)) : nullptr;
}

Button* addPictureButton(WidgetList* list, int normal, int highlighted, int pressed, uint32_t hotKey,
                         ButtonCallback callback) {
    return addButton(list, menuPicture(normal), menuPicture(highlighted), menuPicture(pressed), 0, 0, hotKey,
                     callback);
}

void setButtonPictures(Button* button, int normal, int highlighted, int pressed) {
    button->normal = menuPicture(normal);
    button->highlighted = menuPicture(highlighted);
    button->pressed = menuPicture(pressed);
}
