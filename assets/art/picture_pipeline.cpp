#include "assets/art/picture_pipeline.h"

#include <stdexcept>
#include <string>

#include "assets/image/quantise.h"

namespace {

// Below this coverage an overlay leaves the pixel to the picture beneath.
constexpr int overlayThreshold = 6;
// Free-standing pictures keep the pixels their drawing covers at least half.
constexpr int standaloneThreshold = 128;

}  // namespace

RgbaImage composeScreen(const PictureSet& pictures, const std::vector<int>& order, const Area& area) {
    RgbaImage screen(area.width, area.height);
    for (int number : order) {
        auto found = pictures.find(number);
        if (found == pictures.end())
            throw std::runtime_error("picture " + std::to_string(number) + " is needed before it is made");
        const IndexedPicture& p = found->second;
        drawOver(screen, toRgba(p), p.x - area.left, p.y - area.top);
    }
    return screen;
}

IndexedPicture renderPicture(const PictureDesign& design, const PictureSet& done) {
    Canvas canvas(design.area.left, design.area.top, design.area.width, design.area.height);
    design.draw(canvas);
    RgbaImage image = canvas.image();
    if (!design.under.empty()) {
        const RgbaImage backdrop = composeScreen(done, design.under, design.area);
        for (size_t i = 0; i < image.pixels.size(); ++i) {
            Rgba& p = image.pixels[i];
            p = p.a >= overlayThreshold ? blendOver(p, backdrop.pixels[i]) : Rgba{};
            if (p.a != 0) p.a = 255;
        }
    } else {
        for (Rgba& p : image.pixels) p.a = p.a >= standaloneThreshold ? 255 : 0;
    }
    IndexedPicture picture = quantisePicture(image, true);
    picture.number = design.number;
    picture.x = design.area.left;
    picture.y = design.area.top;
    return picture;
}
