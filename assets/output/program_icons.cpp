/*
 * Writes every icon as a PNG of its own and gathers them, in the order given, into one ICO file.
 * The ICO writer takes plain RGBA bytes, so each image is flattened first.
 */
#include "assets/output/program_icons.h"

#include <filesystem>

#include "assets/output/game_folder.h"
#include "assets/review/png_file.h"
#include "tools/authoring/ico_writer.h"

namespace {

authoring::RgbaPicture toPicture(const RgbaImage& image) {
    authoring::RgbaPicture picture{uint32_t(image.width), uint32_t(image.height), {}};
    for (const Rgba& p : image.pixels) picture.pixels.insert(picture.pixels.end(), {p.r, p.g, p.b, p.a});
    return picture;
}

}  // namespace

void writeProgramIcons(const std::vector<RgbaImage>& icons, const std::string& folder) {
    std::filesystem::create_directories(folder);
    std::vector<authoring::RgbaPicture> pictures;
    for (const RgbaImage& icon : icons) {
        pictures.push_back(toPicture(icon));
        // The width alone tells the names apart, so each icon needs its own.
        writePng(icon, folder + "/ranzer-" + std::to_string(icon.width) + ".png");
    }
    writeFile(folder + "/Ranzer.ico", authoring::encodeIco(pictures));
}
