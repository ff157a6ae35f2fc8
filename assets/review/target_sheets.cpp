#include "assets/review/target_sheets.h"

#include "assets/review/contact_sheet.h"
#include "assets/review/png_file.h"

namespace {

constexpr int paperFace = 1704, paperZones = 1705, steelPlate = 1706, steelZones = 1707;

// Zones as colours: 0 stays clear, 255 (a hit for no points) is grey, 1 to 10 run from
// blue through green to red.
Rgba zoneColour(uint8_t zone) {
    if (zone == 0) return {};
    if (zone == 255) return {150, 150, 150, 255};
    const double t = std::min(1.0, (zone - 1) / 9.0);
    return {uint8_t(40 + 215 * t), uint8_t(220 - 180 * std::abs(t - 0.5) * 2), uint8_t(230 * (1 - t) + 20), 255};
}

RgbaImage falseColour(const uint8_t* zones, int width, int height) {
    RgbaImage image(width, height);
    for (int i = 0; i < width * height; ++i) image.pixels[size_t(i)] = zoneColour(zones[i]);
    return image;
}

}  // namespace

void writeTargetSheets(const std::string& folder, const PictureSet& pictures,
                       const std::map<int, std::vector<uint8_t>>& scoreMasks, const std::vector<SampleTarget>& samples) {
    std::vector<RgbaImage> faces;
    for (const auto& [face, mask] : {std::pair{paperFace, paperZones}, std::pair{steelPlate, steelZones}}) {
        const IndexedPicture& p = pictures.at(face);
        faces.push_back(toRgba(p));
        faces.push_back(falseColour(scoreMasks.at(mask).data() + 8, p.width, p.height));
    }
    writePng(contactSheet(faces, 1), folder + "/indoor-faces-and-zones.png");
    std::vector<RgbaImage> targets;
    for (const SampleTarget& t : samples) {
        targets.push_back(toRgba(t.picture));
        if (!t.zones.empty()) targets.push_back(falseColour(t.zones.data(), t.picture.width, t.picture.height));
    }
    writePng(contactSheet(targets, 1), folder + "/sample-targets-and-zones.png");
}
