// The weapon information screen: one firearm of the catalogue with its pictures, its
// figures in metric and imperial units and its movie turning in a loop. The arrows step
// through the 22 weapons; Choose keeps the one shown, Back the one the player had.
#include "core/frame_state.h"
#include "core/memory.h"
#include "game/catalogue.h"
#include "game/weapon_pictures.h"
#include "graphics/blitters.h"
#include "graphics/display.h"
#include "graphics/flic_player.h"
#include "graphics/fonts.h"
#include "graphics/pixel_formats.h"
#include "graphics/shapes.h"
#include "input/keyboard_mouse.h"
#include "menus/layouts/weapon_info_layout.h"
#include "menus/menu_pictures.h"
#include "menus/movie_area.h"
#include "menus/players.h"
#include "menus/screens.h"
#include "menus/text_line.h"
#include "platform/platform.h"
#include "sound/music.h"
#include "sound/song_numbers.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

namespace {

constexpr uint32_t TitleFont = 9, DataFont = 8;
constexpr int32_t NoMovie = -1;
constexpr double FeetPerMetre = 3.2808399;
constexpr double FootPoundsPerJoule = 0.7376;

struct WeaponInfoScreen {
    MenuScreen menu;
    uint8_t remap[256];  // movie colours to screen colours, 8-bit display
    FlicPlayer movie;
};

WeaponInfoScreen* openScreen = nullptr;
uint32_t openedFrom = FromPlayerScreens;
uint32_t savedGun = 0;
const WeaponRecord* shownWeapon = nullptr;
int32_t movieWeapon = NoMovie;  // the list position whose movie is open
uint32_t paletteRefresh = 0;    // coming draws that rebuild the movie's colours
uint32_t coloursDepth = 0;      // the pixel depth they were last built for
Handle remapped = nullptr;      // the frame in screen colours, 8-bit display
bool leaving = false;           // the loading notice shows
bool closed = false;

double widened(float figure) { return static_cast<double>(figure); }

void drawWeaponText(const WeaponRecord* w) {
    Font* title = gameFont(TitleFont);
    Font* data = gameFont(DataFont);
    drawTextCentred(title, weaponTitleCentreX, weaponFullNameY, w->FullName);
    drawTextCentred(data, weaponTitleCentreX, weaponCategoryY, w->Category);
    TextLine velocity, energy, empty, loaded, length, barrel, figure;
    formatLine(&velocity, "%g m/s (%g fps)", widened(w->MuzzleVelocity), widened(w->MuzzleVelocity) * FeetPerMetre);
    formatLine(&energy, "%g J (%g ft/lb)", widened(w->MuzzleEnergy), widened(w->MuzzleEnergy) * FootPoundsPerJoule);
    formatLine(&empty, "%g kg", widened(w->WeightEmpty));
    formatLine(&loaded, "%g kg", widened(w->WeightLoaded));
    formatLine(&length, "%g cm", widened(w->Length));
    formatLine(&barrel, "%g cm", widened(w->BarrelLength));
    formatLine(&figure, "%g", widened(w->InfoFigure));
    const char* lines[] = {w->Caliber,      w->Action,     w->FireMode,   w->RateOfFire, w->CyclicRate,
                           velocity.text,   energy.text,   w->MagazineText, empty.text, loaded.text,
                           length.text,     barrel.text,   w->Availability, w->Users};
    static_assert(sizeof lines / sizeof lines[0] == sizeof weaponDataRows / sizeof weaponDataRows[0]);
    for (size_t i = 0; i < sizeof lines / sizeof lines[0]; ++i)
        drawTextAt(data, weaponDataX, weaponDataRows[i], lines[i]);
    drawTextAt(data, weaponInfoFigureX, weaponInfoFigureY, figure.text);
}

// The movie's colours are built again for the first draws of a movie, and whenever the
// depth changed since (switching between window and full screen can change it).
bool rebuildColours() {
    bool rebuild = paletteRefresh > 0 || coloursDepth != pixelDepth;
    if (paletteRefresh > 0) --paletteRefresh;
    coloursDepth = pixelDepth;
    return rebuild;
}

// Colour 0 of the movie is transparent in both depths.
void drawMovieFrame(WeaponInfoScreen* w) {
    FlicFrame* frame = currentFlicFrame(&w->movie);
    if (!frame) return;
    const int32_t x = weaponMovieBounds.left, y = weaponMovieBounds.top;
    if (pixelDepth == 8) {
        if (rebuildColours()) buildRemapTable(w->remap, screenPalette, frame->palette);
        uint32_t bytes = frame->width * frame->height;
        if (!remapped) remapped = allocHandle(bytes, 0);
        uint8_t* out = deref(remapped);
        if (!out) return;
        for (uint32_t i = 0; i < bytes; ++i) out[i] = w->remap[frame->pixels[i]];
        blitKeyed8(x, y, static_cast<int32_t>(frame->width), static_cast<int32_t>(frame->height), 0, out);
    } else {
        if (rebuildColours()) paletteToPixels(pixelTable, frame->palette, pixelDepth);
        MovieArea area = movieAreaAt(x, y, *frame);
        blitIndexedKeyed16(x, y, static_cast<int32_t>(area.width), static_cast<int32_t>(area.height), area.skip,
                           frame->pixels);
    }
}

void drawWeaponInfo(Screen* s) {
    auto* w = reinterpret_cast<WeaponInfoScreen*>(s);
    uint32_t gun = currentPlayer.Gun;
    drawShape(menuPicture(weaponInfoBackground), 0, 0);
    drawShape(menuPicture(weaponInfoBackgroundOverlay), 0, 0);
    drawShape(menuPicture(weaponInfoFirstPicture + static_cast<int>(gun)), 0, 0);
    drawShape(menuPicture(weaponInfoSecondPicture + static_cast<int>(gun)), 0, 0);
    drawAll(&w->menu.widgets);
    lockFrame();
    drawWeaponText(shownWeapon);
    drawMovieFrame(w);
    if (leaving) drawShape(menuPicture(loadingNotice), 0, 0);
}

void freeRemapped() {
    freeHandle(remapped);
    remapped = nullptr;
}

void stopMovie() {
    if (movieWeapon != NoMovie) {
        movieWeapon = NoMovie;
        closeFlic(&openScreen->movie);
    }
    freeRemapped();
    paletteRefresh = 2;
}

// A movie that cannot be opened shows nothing, and is not tried again until the weapon
// changes.
void startMovie(WeaponInfoScreen* w) {
    movieWeapon = static_cast<int32_t>(currentPlayer.Gun);
    paletteRefresh = 2;
    freeRemapped();
    if (openFlic(&w->movie, shownWeapon->MovieName) != 0) return;
    setFlicLooping(&w->movie, true);
    startFlic(&w->movie);
    advanceFlic(&w->movie);
}

void showWeapon(uint32_t gun) {
    currentPlayer.Gun = gun;
    shownWeapon = weaponAt(gun);
    stopMovie();
    playSound(ClickSound);
}

void onPrevious(uint32_t event) {
    if (event == Clicked) showWeapon(currentPlayer.Gun == 0 ? WeaponCount - 1 : currentPlayer.Gun - 1);
}

void onNext(uint32_t event) {
    if (event == Clicked) showWeapon(currentPlayer.Gun + 1 >= WeaponCount ? 0 : currentPlayer.Gun + 1);
}

// The frame with the loading notice stays up while the held-weapon pictures load.
void showLoadingNotice() {
    leaving = true;
    drawPass();
    presentFrame();
    leaving = false;
}

void back() {
    currentPlayer.Gun = savedGun;
    showLoadingNotice();
    popScreen();
    prepareWeaponPictures();
    if (openedFrom == FromMap)
        openMap();
    else
        playSound(ClickSound);
}

void onBack(uint32_t event) {
    if (event == Clicked) back();
}

void onChoose(uint32_t event) {
    if (event != Clicked) return;
    showLoadingNotice();
    storeCurrentPlayer();
    popScreen();
    prepareWeaponPictures();
    openMap();
}

// Q and Escape go back at once; the buttons answer the pointer only, so Choose has no key.
void updateWeaponInfo(Screen* s, uint32_t depth) {
    frameKey = KeyConsumed;
    if (depth != 0) return;
    auto* w = reinterpret_cast<WeaponInfoScreen*>(s);
    for (uint32_t key; (key = getKeyIfAny()) != 0;)
        if (key == platform::EscapeCharacter || key == 'Q' || key == 'q') return back();
    int32_t x = 0, y = 0;
    readMousePosition(&x, &y);
    dispatchInput(&w->menu.widgets, x, y, readMouseButtons(), 0);
    if (closed) return;
    if (movieWeapon != NoMovie)
        advanceFlic(&w->movie);
    else
        startMovie(w);
}

void closeWeaponInfo(Screen* s) {
    standardMenuClose(s);
    stopMovie();
    openScreen = nullptr;
    closed = true;
}

}  // namespace

void openWeaponInformation(uint32_t mode) {
    auto* w = newMenuScreen<WeaponInfoScreen>(drawWeaponInfo, updateWeaponInfo, closeWeaponInfo);
    if (!w) return;
    savedGun = currentPlayer.Gun;
    openedFrom = mode;
    shownWeapon = weaponAt(currentPlayer.Gun);
    closed = false;
    addLayoutButton(&w->menu.widgets, chooseWeaponButton, 'C', onChoose);
    addLayoutButton(&w->menu.widgets, weaponInfoBackButton, 'Q', onBack);
    addLayoutButton(&w->menu.widgets, previousWeaponButton, 0, onPrevious);
    addLayoutButton(&w->menu.widgets, nextWeaponButton, 0, onNext);
    openScreen = w;
    pushScreen(&w->menu.head, 1);
    playSound(ClickSound);
    stopMovie();
    loopNextSound = 1;
    selectSong(WeaponInfoSong);
}
