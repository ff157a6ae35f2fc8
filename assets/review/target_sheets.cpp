#include "assets/review/target_sheets.h"

#include <algorithm>
#include <cmath>

#include "assets/review/contact_sheet.h"
#include "assets/review/png_file.h"
#include "game/layouts/clay_pigeons.h"
#include "game/layouts/field_targets.h"

namespace {

constexpr int paperFace = 1704, paperZones = 1705, steelPlate = 1706, steelZones = 1707;
constexpr int firstFieldTarget = 1708, firstFieldMask = 1729, firstPigeon = 1741;

// Zones as colours: 0 stays clear, 255 (a hit for no points) is grey, 1 up to the mask's
// highest zone run from blue through green to red.
Rgba zoneColour(uint8_t zone, int highest) {
    if (zone == 0) return {};
    if (zone == 255) return {150, 150, 150, 255};
    const double t = std::min(1.0, (zone - 1) / double(std::max(1, highest - 1)));
    return {uint8_t(40 + 215 * t), uint8_t(220 - 180 * std::abs(t - 0.5) * 2), uint8_t(230 * (1 - t) + 20), 255};
}

RgbaImage falseColour(const uint8_t* zones, int width, int height) {
    int highest = 1;
    for (int i = 0; i < width * height; ++i)
        if (zones[i] != 255) highest = std::max(highest, int(zones[i]));
    RgbaImage image(width, height);
    for (int i = 0; i < width * height; ++i) image.pixels[size_t(i)] = zoneColour(zones[i], highest);
    return image;
}

// The field targets beside their zones; kinds without a mask score 1 on any opaque pixel.
RgbaImage fieldTargetSheet(const PictureSet& pictures, const std::map<int, std::vector<uint8_t>>& scoreMasks) {
    std::vector<RgbaImage> targets;
    for (int k = 0; k < int(FieldTargetKindCount); ++k) {
        const IndexedPicture& p = pictures.at(firstFieldTarget + k);
        targets.push_back(toRgba(p));
        if (k < int(MaskedKindCount)) targets.push_back(falseColour(scoreMasks.at(firstFieldMask + k).data() + ScoreMaskHeader, p.width, p.height));
    }
    return contactSheet(targets, 1);
}

// Every other pixel of every other row, clear ones kept clear.
RgbaImage halved(const RgbaImage& image) {
    RgbaImage out(image.width / 2, image.height / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.at(x, y) = image.at(2 * x, 2 * y);
    return out;
}

// A series of clay pigeons: the spinning frames at their own resolution, then the
// breaking ones at half of theirs.
RgbaImage pigeonSheet(const PictureSet& pictures, uint32_t series) {
    std::vector<RgbaImage> frames;
    const int first = firstPigeon + int(series * PigeonSeriesFrames);
    for (uint32_t f = 0; f < FlyingPigeonFrames; ++f) frames.push_back(toRgba(pictures.at(first + int(f))));
    for (uint32_t f = FlyingPigeonFrames; f < PigeonSeriesFrames; ++f) frames.push_back(halved(toRgba(pictures.at(first + int(f)))));
    return contactSheet(frames, 1);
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
    writePng(fieldTargetSheet(pictures, scoreMasks), folder + "/field-targets-and-zones.png");
    for (uint32_t s = 0; s < PigeonSeriesCount; ++s)
        writePng(pigeonSheet(pictures, s), folder + "/clay-pigeons-" + std::to_string(s + 1) + ".png");
}
