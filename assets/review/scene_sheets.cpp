/*
 * Builds one tall PNG per scene and display look and writes it to the given folder. Each job takes
 * a scene's picture, converts it to the 16-bit or 8-bit look, and has the overlay functions draw
 * the start view and the game's places on separate copies. The depth and material maps become
 * false-colour images at half size, and all the parts are stacked under label strips on one sheet.
 */
#include "assets/review/scene_sheets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/draw/canvas.h"
#include "assets/draw/lettering.h"
#include "assets/review/half_size.h"
#include "assets/review/png_file.h"
#include "assets/review/scene_overlays.h"
#include "assets/review/screen_looks.h"
#include "assets/work/parallel_jobs.h"

namespace {

// A scene's picture number is this plus the scene number, so scene 7 uses picture 292.
constexpr int firstScenePicture = 285;
constexpr int label = 22;  // height of a label strip
constexpr Rgba background{40, 42, 44, 255};

// Depth: near warm, far cool, the sky (255) black.
Rgba depthColour(uint8_t d) {
    if (d == 255) return {0, 0, 0, 255};
    // Runs from 0 at the nearest depth to 1 at 254: depth 0 gives red 255, green 2, blue 0, and
    // depth 254 gives pure blue.
    const double t = d / 254.0;
    // Clamping comes first because the ramps go outside 0 to 1, which a byte can't hold.
    auto channel = [](double v) { return uint8_t(std::clamp(v, 0.0, 1.0) * 255); };
    return {channel(1.5 - 2 * t), channel(1 - std::abs(t - 0.45) * 2.2), channel(2 * t - 0.4), 255};
}

// One colour per material value, as the legend names them.
constexpr Rgba materialColours[16] = {
    {0, 0, 0, 255},      {70, 140, 230, 255}, {150, 105, 55, 255}, {230, 180, 60, 255},  {160, 160, 175, 255},
    {230, 90, 200, 255}, {200, 200, 190, 255}, {90, 230, 230, 255}, {120, 210, 90, 255}, {230, 60, 50, 255},
    {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255},
    {255, 255, 255, 255}};
const char* const materialNames[10] = {"nothing", "sheet metal", "earth", "wood", "steel",
                                       "plastic", "stone",       "glass", "mesh", "fabric"};

RgbaImage depthImage(const SceneArt& s) {
    RgbaImage out(sceneWidth, sceneHeight);
    // The map's first 8 bytes are skipped; after them comes one byte for each pixel.
    for (size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = depthColour(s.depthMap[8 + i]);
    return halfSize(out);
}

RgbaImage materialImage(const SceneArt& s) {
    RgbaImage out(sceneWidth, sceneHeight);
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        // Two pixels share a byte after the first 4, the even one in the high half: pixel 5 reads
        // the low half of byte 6.
        const uint8_t pair = s.materialMap[4 + i / 2];
        out.pixels[i] = materialColours[i % 2 == 0 ? pair >> 4 : pair & 15];
    }
    return halfSize(out);
}

void labelStrip(RgbaImage& sheet, int top, const std::string& text) {
    Canvas canvas(0, 0, sheet.width, label);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.88);
    setType(cr, Typeface::SansBold, 13);
    cairo_move_to(cr, 8, 16);
    cairo_show_text(cr, text.c_str());
    drawOver(sheet, canvas.image(), 0, top);
}

RgbaImage legend() {
    Canvas canvas(0, 0, sceneWidth, label);
    cairo_t* cr = canvas.cr();
    setType(cr, Typeface::Sans, 10);
    double x = 604;
    for (int m = 0; m < 10; ++m) {
        const Rgba c = materialColours[m];
        cairo_rectangle(cr, x, 6, 10, 10);
        cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.9, 0.9, 0.88);
        cairo_move_to(cr, x + 13, 15);
        const std::string name = std::to_string(m) + " " + materialNames[m];
        cairo_show_text(cr, name.c_str());
        cairo_text_extents_t e;
        cairo_text_extents(cr, name.c_str(), &e);
        // The step is 13 to the name, the name's own width and a gap of 6.
        x += 19 + e.x_advance;
    }
    return canvas.image();
}

RgbaImage sheetOf(const SceneArt& s, const RgbaImage& shown, const RgbaImage& marked) {
    RgbaImage sheet(sceneWidth, 3 * label + 2 * sceneHeight + sceneHeight / 2);
    for (Rgba& p : sheet.pixels) p = background;
    // The top of the current row; the calls below advance it inside their arguments, so their
    // order fixes the layout.
    int y = 0;
    labelStrip(sheet, y, "Scene " + std::to_string(s.number) + " (picture " + std::to_string(firstScenePicture + s.number) +
                             "), the start view framed");
    drawOver(sheet, shown, 0, y += label);
    labelStrip(sheet, y += sceneHeight, "Depth map (near warm, far cool, 255 black)      Material map");
    drawOver(sheet, legend(), 0, y);
    drawOver(sheet, depthImage(s), 0, y += label);
    drawOver(sheet, materialImage(s), sceneWidth / 2, y);
    labelStrip(sheet, y += sceneHeight / 2, "What the game places on the scene");
    drawOver(sheet, marked, 0, y + label);
    return sheet;
}

}  // namespace

void writeSceneSheets(const std::string& folder, const std::vector<SceneArt>& scenes, const PictureSet& pictures,
                      const Palette& gamePalette) {
    runJobs(scenes.size(), [&](size_t i) {
        const SceneArt& s = scenes[i];
        const RgbaImage picture = toRgba(pictures.at(firstScenePicture + s.number));
        for (bool paletted : {false, true}) {
            // The look is applied before anything is drawn on the picture, so the marks keep their
            // own colours in the 8-bit sheet too.
            const RgbaImage shown = paletted ? asPaletted(picture, gamePalette) : asHighColour(picture);
            const std::string name = folder + "/scene-" + std::to_string(s.number) + (paletted ? "-8bit" : "") + ".png";
            writePng(sheetOf(s, withStartView(shown), withPlacesMarked(s.number, shown)), name);
        }
    });
}
