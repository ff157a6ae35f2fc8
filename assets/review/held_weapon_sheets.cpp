/*
 * Writes for each weapon a sheet of its poses over the Indoor range, once in high colour and once
 * in the game's palette, and then the muzzle flashes in the same two ways. poseCell composes one
 * full-size screen from background, flash and weapon; weaponSheet gathers the cells, converts
 * them, halves them and sets them in a labelled grid. Marks travel beside the screen in a Cell
 * rather than in its pixels, so that conversion and halving leave them sharp.
 */
#include "assets/review/held_weapon_sheets.h"

#include <string>

#include "assets/review/contact_sheet.h"
#include "assets/review/half_size.h"
#include "assets/review/png_file.h"
#include "assets/review/screen_looks.h"
#include "assets/review/screen_text.h"
#include "assets/review/stand_in_scene.h"
#include "assets/weapons/shooter_view.h"
#include "assets/work/parallel_jobs.h"
#include "game/catalogue.h"
#include "game/weapon_pictures.h"

namespace {

constexpr int indoorScene = 285, firstFlash = 1684;
constexpr int cellWidth = screenWidth / 2, cellHeight = screenHeight / 2, labelHeight = 24;
constexpr int smallFont = 8;
// The first flash picture of each flash group, and how many it has.
constexpr int flashGroupFirst[] = {16, 11, 1}, flashGroupCount[] = {5, 5, 10};

// The Indoor range behind the weapon at a zoom, its middle at the telescope's aim point.
RgbaImage rangeBehind(const PictureSet& pictures, int zoom) {
    const auto scene = pictures.find(indoorScene);
    if (scene == pictures.end()) return standInScene(true);
    const RgbaImage world = toRgba(scene->second);
    // Puts world point (600, 300) at screen point (320, 260): zoom 1 gives an offset of (-280,
    // -40), zoom 4 one of (-2080, -940).
    const int vx = 320 - 600 * zoom, vy = 260 - 300 * zoom;
    RgbaImage out(screenWidth, screenHeight);
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) {
            const int wx = (x - vx) / zoom, wy = (y - vy) / zoom;
            if (wx >= 0 && wy >= 0 && wx < world.width && wy < world.height) out.at(x, y) = world.at(wx, wy);
        }
    return out;
}

void drawAt(RgbaImage& screen, const PictureSet& pictures, int number, int x, int y) {
    const auto found = pictures.find(number);
    if (found == pictures.end()) return;
    // The picture's own offset is added to the point given, so a weapon is drawn at (0, 0) and a
    // flash at the muzzle.
    drawOver(screen, toRgba(found->second), x + found->second.x, y + found->second.y);
}

// A small cross with an open middle, so that what it marks still shows.
void mark(RgbaImage& image, double x, double y, Rgba colour) {
    for (int d = 2; d <= 5; ++d)
        for (const auto& [dx, dy] : {std::pair{d, 0}, {-d, 0}, {0, d}, {0, -d}}) {
            const int px = int(x) + dx, py = int(y) + dy;
            if (px >= 0 && py >= 0 && px < image.width && py < image.height) image.at(px, py) = colour;
        }
}

// One screen of the sheet; marks are in full-size screen coordinates and are halved when drawn.
struct Cell {
    RgbaImage screen;  // at full size
    std::vector<std::pair<Point2, Rgba>> marks;
    std::string label;
};

// Flash counts from 1, and 0 means the weapon is not firing; flash 1 is picture 1684.
Cell poseCell(const PictureSet& pictures, int gun, int pose, int flash) {
    const WeaponRecord& w = *weaponAt(uint32_t(gun));
    const int first = int(HeldWeaponFirstPicture) + gun * framesPerWeapon;
    const bool telescope = pose == telescopeFrame;
    Cell cell{rangeBehind(pictures, telescope ? w.ScopeZoom : 1), {}, {}};
    // Grid poses run five to a row, so pose 13 is column 3, row 2; the telescope frame uses the
    // sight point of the weapon's record instead.
    const Point2 muzzle = telescope ? Point2{double(w.SightX), double(w.SightY)} : poseMuzzlePoint(gun, pose % 5, pose / 5);
    // Drawn before the weapon, whose picture then covers the part of the flash behind it.
    if (flash) drawAt(cell.screen, pictures, firstFlash + flash - 1, int(muzzle.x), int(muzzle.y));
    drawAt(cell.screen, pictures, first + pose + (flash ? firingFrames : 0), 0, 0);
    if (telescope) {
        cell.label = "telescope";
    } else {
        cell.label = "pose " + std::to_string(pose);
        if (!flash) cell.marks = {{poseAimPoint(pose % 5, pose / 5), Rgba{80, 255, 255, 255}}, {muzzle, Rgba{255, 40, 40, 255}}};
    }
    if (flash) cell.label += ", firing, flash " + std::to_string(flash);
    return cell;
}

RgbaImage weaponSheet(const PictureSet& pictures, int gun, const std::vector<GameFont>& fonts, bool paletted,
                      const Palette& palette) {
    const WeaponRecord& w = *weaponAt(uint32_t(gun));
    std::vector<Cell> cells;
    for (int pose = 0; pose < gridPoses; ++pose) cells.push_back(poseCell(pictures, gun, pose, 0));
    const int group = w.FlashGroup, firstOfGroup = flashGroupFirst[group], count = flashGroupCount[group];
    cells.push_back(poseCell(pictures, gun, telescopeFrame, 0));
    cells.push_back(poseCell(pictures, gun, telescopeFrame, firstOfGroup));
    const int firing[] = {6, 12, 18};
    // Steps through the group from its second flash, wrapping at the end: the group of 5 from 16
    // gives 17, 19 and 16, and the group of 10 from 1 gives 2, 4 and 6.
    for (int i = 0; i < 3; ++i) cells.push_back(poseCell(pictures, gun, firing[i], firstOfGroup + (1 + 2 * i) % count));
    const int rows = int(cells.size() + poseColumns - 1) / poseColumns;
    // One strip on top for the title, then one above each row for its labels.
    RgbaImage sheet(cellWidth * poseColumns, labelHeight + rows * (cellHeight + labelHeight));
    for (Rgba& p : sheet.pixels) p = {40, 40, 42, 255};
    drawScreenText(sheet, fonts, {smallFont, 6, 5, std::to_string(gun) + "  " + w.FullName + ": the muzzle points of the table in red, the aim points they answer in cyan", false, sheet.width});
    for (size_t i = 0; i < cells.size(); ++i) {
        Cell& c = cells[i];
        // Converted at full size, before halving, so the averaging works on the converted colours;
        // the means may therefore fall outside the palette.
        const RgbaImage shown = paletted ? asPaletted(c.screen, palette) : asHighColour(c.screen);
        RgbaImage small = halfSize(shown);
        for (const auto& [at, colour] : c.marks) mark(small, at.x / 2, at.y / 2, colour);
        const int x = int(i % poseColumns) * cellWidth, y = labelHeight + int(i / poseColumns) * (cellHeight + labelHeight);
        drawOver(sheet, small, x, y + labelHeight);
        drawScreenText(sheet, fonts, {smallFont, x + 6, y + 5, c.label, false, x + cellWidth});
    }
    return sheet;
}

// The twenty flashes at twice their size, over a dark ground, each with its muzzle point.
RgbaImage flashSheet(const PictureSet& pictures) {
    std::vector<int> numbers;
    for (int n = 0; n < 20; ++n) numbers.push_back(firstFlash + n);
    return contactSheet(pictures, numbers, 2);
}

}  // namespace

void writeHeldWeaponSheets(const std::string& folder, const PictureSet& pictures, const Palette& gamePalette,
                           const std::vector<GameFont>& fonts) {
    // Each job writes two files named after its own gun and otherwise only reads what the jobs
    // share.
    runJobs(WeaponCount, [&](size_t gun) {
        // Padded to two digits, so that weapon 7 sorts before weapon 16.
        const std::string name = folder + "/held-weapon-" + (gun < 10 ? "0" : "") + std::to_string(gun);
        writePng(weaponSheet(pictures, int(gun), fonts, false, gamePalette), name + ".png");
        writePng(weaponSheet(pictures, int(gun), fonts, true, gamePalette), name + "-8bit.png");
    });
    const RgbaImage flashes = flashSheet(pictures);
    writePng(asHighColour(flashes), folder + "/muzzle-flashes.png");
    writePng(asPaletted(flashes, gamePalette), folder + "/muzzle-flashes-8bit.png");
}
