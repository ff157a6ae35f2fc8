/*
 * Draws the sample targets and encodes them as files held in memory. The first step rasterises
 * each design, makes its edges hard, reduces it to a palette and clears the score zones wherever
 * the picture is clear. The second step only encodes, so it relies on zones and picture already
 * agreeing pixel for pixel.
 */
#include "assets/output/sample_targets.h"

#include "assets/art/range/sample_targets.h"
#include "assets/audio/effects/sample_target_sounds.h"
#include "assets/image/quantise.h"
#include "assets/output/game_folder.h"
#include "tools/authoring/bmp_writer.h"
#include "tools/authoring/gif_writer.h"

namespace {

// Free-standing pictures keep the pixels their drawing covers at least half.
constexpr int opaqueCoverage = 128;

authoring::IndexedPicture authored(int width, int height, std::vector<uint8_t> pixels, const Palette& palette) {
    authoring::IndexedPicture out{uint32_t(width), uint32_t(height), std::move(pixels), {}};
    for (size_t i = 0; i < palette.size(); ++i) {
        // The palette is flat bytes, three to a colour, so colour 2 starts at byte 6; alpha is
        // dropped.
        out.palette[3 * i] = palette[i].r;
        out.palette[3 * i + 1] = palette[i].g;
        out.palette[3 * i + 2] = palette[i].b;
    }
    return out;
}

// A mask's colours only help whoever opens it to see the zones: each value its own tone.
Palette zonePalette() {
    Palette p{};
    // Value 1 gives (40, 92, 254) and value 255 gives (255, 90, 0); green stays within 55 to 254,
    // so nothing overflows a byte.
    for (int v = 1; v < 256; ++v) p[size_t(v)] = {uint8_t(40 + v * 215 / 255), uint8_t(v * 37 % 200 + 55), uint8_t(255 - v)};
    return p;
}

}  // namespace

std::vector<SampleTarget> makeSampleTargets() {
    std::vector<SampleTarget> out;
    for (const SampleTargetDesign& design : sampleTargetDesigns()) {
        Canvas canvas(0, 0, design.width, design.height);
        design.draw(canvas);
        RgbaImage image = canvas.image();
        // Done before the colours are reduced, so no half-clear edge reaches the palette: alpha
        // 127 becomes 0 and 128 becomes 255.
        for (Rgba& p : image.pixels) p.a = p.a >= opaqueCoverage ? 255 : 0;
        SampleTarget target{design.name, design.gif, quantisePicture(image, true), {},
                            sampleTargetSounds(design.name)};
        if (design.zones) {
            // Zones must run in the picture's pixel order, as one index serves both below.
            target.zones = design.zones();
            // Nothing scores where the picture is clear.
            for (size_t i = 0; i < target.zones.size(); ++i)
                if (target.picture.indices[i] == 0) target.zones[i] = 0;
        }
        out.push_back(std::move(target));
    }
    return out;
}

std::map<std::string, std::vector<uint8_t>> sampleTargetFiles(const std::vector<SampleTarget>& targets) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const SampleTarget& t : targets) {
        const IndexedPicture& p = t.picture;
        const std::string file = t.name + (t.gif ? ".gif" : ".bmp");
        const authoring::IndexedPicture picture = authored(p.width, p.height, p.indices, p.palette);
        files[file] = t.gif ? authoring::encodeGif(picture) : authoring::encodeBmp8(picture);
        if (!t.zones.empty()) {
            const authoring::IndexedPicture mask = authored(p.width, p.height, t.zones, zonePalette());
            files["Masks/" + file] = t.gif ? authoring::encodeGif(mask) : authoring::encodeBmp8(mask);
        }
        for (size_t n = 0; n < t.sounds.size(); ++n)
            files[t.name + std::to_string(n + 1) + ".wav"] = encodeEffect(t.sounds[n]);
    }
    return files;
}
