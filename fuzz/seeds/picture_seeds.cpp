// Pictures: GIF and BMP files for the decoders, and the game's own picture and font
// resources, each after the depth byte that the resource target reads first.
#include "sample_pictures.h"
#include "seed_folder.h"
#include "tools/authoring/bmp_writer.h"
#include "tools/authoring/game_resources.h"
#include "tools/authoring/gif_writer.h"

namespace {

using namespace authoring;
using seeds::samplePicture;

void gifSeeds(const SeedFolder& out) {
    out.add("gif", "bands.gif", encodeGif(samplePicture(24, 18)));
    out.add("gif", "dot.gif", encodeGif(samplePicture(1, 1)));
    // Long enough for the code table to fill and clear.
    out.add("gif", "wide.gif", encodeGif(samplePicture(300, 20, 5)));
    GifOptions commented;
    commented.comments = {"a comment", std::string(300, 'x')};
    out.add("gif", "comments.gif", encodeGif(samplePicture(16, 9), commented));
}

void bmpSeeds(const SeedFolder& out) {
    out.add("bmp", "plain.bmp", encodeBmp8(samplePicture(21, 13)));
    out.add("bmp", "runs.bmp", encodeBmp8(samplePicture(40, 12), BmpCompression::Rle8));
    out.add("bmp", "dot.bmp", encodeBmp8(samplePicture(1, 1), BmpCompression::Rle8));
    RgbPicture rgb;
    rgb.width = 7;
    rgb.height = 5;
    rgb.pixels = toRgb(samplePicture(7, 5));
    out.add("bmp", "rgb.bmp", encodeBmp24(rgb));
}

Bytes withDepth(uint8_t depthChoice, const Bytes& resource) {
    Bytes seed{depthChoice};
    seed.insert(seed.end(), resource.begin(), resource.end());
    return seed;
}

// Three glyphs of five rows: a solid block, a frame and a diagonal, over a colour list.
BitmapFont sampleFont() {
    BitmapFont font;
    font.height = 5;
    font.first = 'A';
    font.widths = {4, 5, 3};
    for (uint8_t width : font.widths) {
        Bytes nibbles;
        for (uint32_t y = 0; y < font.height; ++y)
            for (uint32_t x = 0; x < width; ++x)
                nibbles.push_back(static_cast<uint8_t>(width == 4 ? 7 : width == 5 ? (x == 0 || y == 0 ? 15 : 0) : (x == y % 3 ? 9 : 0)));
        font.glyphs.push_back(nibbles);
    }
    font.colours = {15};
    for (uint8_t c = 1; c <= 15; ++c) font.colours.insert(font.colours.end(), {uint8_t(c * 17), uint8_t(c * 9), 40});
    return font;
}

void resourceSeeds(const SeedFolder& out) {
    const IndexedPicture picture = samplePicture(12, 9);
    const Bytes placed = encodePictureResource(picture.palette.data(), -3, 5, 12, 9, picture.pixels);
    const Bytes font = encodeFontResource(sampleFont());
    for (uint8_t depth = 0; depth < 3; ++depth) {
        const std::string suffix = "-" + std::to_string(depth);
        out.add("graphics", "picture" + suffix, withDepth(depth, placed));
        out.add("graphics", "font" + suffix, withDepth(depth, font));
    }
    out.add("graphics", "corner-picture", withDepth(1, encodePictureResource(picture.palette.data(), 630, 470, 12, 9, picture.pixels)));
}

}  // namespace

void makePictureSeeds(const SeedFolder& seeds) {
    gifSeeds(seeds);
    bmpSeeds(seeds);
    resourceSeeds(seeds);
}
