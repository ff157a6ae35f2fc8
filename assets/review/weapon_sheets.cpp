/*
 * Renders every weapon's model first, through runJobs, then lays the weapons out four to a sheet
 * and writes each sheet twice, in high colour and in the game's palette. drawBlock fills one
 * weapon's block from its finished studio shot, the game pictures and the movie's frames.
 */
#include "assets/review/weapon_sheets.h"

#include <string>

#include "assets/render3d/framing.h"
#include "assets/review/half_size.h"
#include "assets/review/png_file.h"
#include "assets/review/screen_looks.h"
#include "assets/review/screen_text.h"
#include "assets/weapons/weapon_views.h"
#include "assets/work/parallel_jobs.h"
#include "game/catalogue.h"
#include "menus/layouts/map_layout.h"
#include "menus/layouts/weapon_info_layout.h"

namespace {

constexpr int weaponsPerSheet = 4;
constexpr int sheetWidth = 1100, blockHeight = 290;
constexpr int smallFont = 8;
constexpr Rgba ground{96, 98, 96, 255};

// The model alone in perspective on a grey studio floor.
RgbaImage studioShot(const WeaponModel& model, int width, int height) {
    Camera camera;
    camera.fieldOfView = 0.45;
    camera.eye = {0, 60, 150};
    Scene scene = weaponScene(model, posed(model, {.yaw = -0.5, .pitch = 0.05, .roll = 0}), camera, Backing::Floor, 0.3);
    // The fit works from the points of the posed scene, so it comes after weaponScene has built it
    // and before the render.
    fitPerspective(scene.camera, scenePoints(scene), width, height, 4);
    RgbaImage shot(width, height);
    for (Rgba& p : shot.pixels) p = {128, 130, 132, 255};
    drawOver(shot, withShadow(renderScene(scene, {width, height, 3})), 0, 0);
    return shot;
}

// A picture over the art beneath it, with a margin of that art round it.
RgbaImage inPlace(const PictureSet& pictures, std::vector<int> order, int number, int margin) {
    const IndexedPicture& p = pictures.at(number);
    order.push_back(number);
    // The crop is the picture's own rectangle widened on each side: with a margin of 4, a picture
    // 100 wide gives 108.
    RgbaImage image = composeScreen(pictures, order, {p.x - margin, p.y - margin, p.width + 2 * margin, p.height + 2 * margin});
    for (Rgba& c : image.pixels) c.a = 255;
    return image;
}

// The 240 by 124 shot at x 8 ends 8 pixels short of the map button at 256, and 6 rows above the
// movie frames at y + 130. A larger shot would run into them.
void drawBlock(RgbaImage& sheet, int top, int gun, const RgbaImage& shot, const PictureSet& pictures, const Movie& movie,
               const std::vector<GameFont>& fonts) {
    // The record is dereferenced unchecked, so gun must be a valid position.
    const WeaponRecord& w = *weaponAt(uint32_t(gun));
    const std::string label = std::to_string(gun) + "  " + w.FullName + "  (" + w.Category + ", " + movie.fileName + ")";
    drawScreenText(sheet, fonts, {smallFont, 8, top + 4, label});
    const int y = top + 22;
    drawOver(sheet, shot, 8, y);
    drawOver(sheet, inPlace(pictures, {mapPicture, mapPanelPicture}, mapWeaponButtonPicture + gun, 4), 256, y);
    drawOver(sheet, inPlace(pictures, {weaponInfoBackground, weaponInfoBackgroundOverlay}, weaponInfoFirstPicture + gun, 4), 460, y);
    drawOver(sheet, inPlace(pictures, {weaponInfoBackground, weaponInfoBackgroundOverlay}, weaponInfoSecondPicture + gun, 4), 912, y);
    int x = 8;
    for (const RgbaImage& frame : movie.reviewFrames) {
        drawOver(sheet, halfSize(frame), x, y + 130);
        // Frames stand at half width with 8 pixels between them: one 160 wide moves the next along
        // by 88.
        x += frame.width / 2 + 8;
    }
}

}  // namespace

void writeWeaponSheets(const std::string& folder, const PictureSet& pictures, const std::vector<Movie>& movies,
                       const Palette& gamePalette, const std::vector<GameFont>& fonts) {
    // Sized before the jobs start, so each job writes only its own slot and the vector never grows
    // under them.
    std::vector<RgbaImage> shots(WeaponCount);
    runJobs(WeaponCount, [&](size_t gun) { shots[gun] = studioShot(weaponModel(weaponRow(int(gun))), 240, 124); });
    for (int first = 0; first < int(WeaponCount); first += weaponsPerSheet) {
        RgbaImage sheet(sheetWidth, blockHeight * weaponsPerSheet);
        for (Rgba& p : sheet.pixels) p = ground;
        for (int gun = first; gun < first + weaponsPerSheet && gun < int(WeaponCount); ++gun) {
            // Two numberings meet here: shots and the pictures go by list position, while movies
            // go by the row weaponRow gives for it. Mixing them up would pair a weapon with
            // another's movie.
            const int row = weaponRow(gun);
            drawBlock(sheet, blockHeight * (gun - first), gun, shots[size_t(gun)], pictures, movies[size_t(row)], fonts);
        }
        // Pages count from 1: the sheet that begins at position 4 is weapons-2. A last sheet with
        // fewer weapons keeps its full height, with plain ground below.
        const std::string name = folder + "/weapons-" + std::to_string(first / weaponsPerSheet + 1);
        writePng(asHighColour(sheet), name + ".png");
        writePng(asPaletted(sheet, gamePalette), name + "-8bit.png");
    }
}
