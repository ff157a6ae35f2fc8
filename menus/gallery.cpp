// The picture gallery: an album of views of the ranges and the weapons, one page at a
// time, leafed through in a circle. The page shown is kept between visits.
#include "graphics/shapes.h"
#include "input/key_codes.h"
#include "menus/layouts/gallery_layout.h"
#include "menus/menu_pictures.h"
#include "menus/screens.h"
#include "sound/music.h"
#include "sound/song_numbers.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

namespace {

constexpr uint32_t PageCount = galleryPictureCount;

uint32_t galleryIndex = 0;

void drawGallery(Screen* s) {
    drawShape(menuPicture(galleryBackground), 0, 0);
    drawShape(menuPicture(galleryFirstPicture + static_cast<int>(galleryIndex)), 0, 0);
    drawAll(&reinterpret_cast<MenuScreen*>(s)->widgets);
}

void onPrevious(uint32_t event) {
    if (event != Clicked) return;
    galleryIndex = galleryIndex == 0 ? PageCount - 1 : galleryIndex - 1;
    playSound(ClickSound);
}

void onNext(uint32_t event) {
    if (event != Clicked) return;
    galleryIndex = galleryIndex + 1 >= PageCount ? 0 : galleryIndex + 1;
    playSound(ClickSound);
}

void onBack(uint32_t event) {
    if (event != Clicked) return;
    popScreen();
    openMap();
}

}  // namespace

void openGallery() {
    auto* m = newMenuScreen<MenuScreen>(drawGallery, standardMenuUpdate, standardMenuClose);
    if (!m) return;
    addLayoutButton(&m->widgets, galleryPreviousButton, LeftArrowCode, onPrevious);
    addLayoutButton(&m->widgets, galleryBackButton, 'Q', onBack);
    addLayoutButton(&m->widgets, galleryNextButton, RightArrowCode, onNext);
    playSound(ClickSound);
    loopNextSound = 1;
    selectSong(GallerySong);
    replaceScreen(&m->head);
}
