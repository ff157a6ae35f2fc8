/*
 * Renders each design on a canvas of its own, settles every pixel as either opaque or clear, and
 * reduces the result to an indexed picture. A design with pictures beneath it is blended over a
 * backdrop composed from those already finished, which is why the work follows the order of
 * dependence. The map of finished pictures is the only state the jobs share: they read it while a
 * wave runs, and it grows only between waves.
 */
#include "assets/art/picture_pipeline.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "assets/image/quantise.h"
#include "assets/work/parallel_jobs.h"

namespace {

// Below this coverage an overlay leaves the pixel to the picture beneath.
constexpr int overlayThreshold = 6;
// Free-standing pictures keep the pixels their drawing covers at least half.
constexpr int standaloneThreshold = 128;

// Needs every picture in design.under to be in done already, or composeScreen throws.
IndexedPicture renderPicture(const PictureDesign& design, const PictureSet& done) {
    Canvas canvas(design.area.left, design.area.top, design.area.width, design.area.height);
    design.draw(canvas);
    RgbaImage image = canvas.image();
    if (!design.under.empty()) {
        // The backdrop is cut to the design's own area, so the same index means the same pixel in
        // both images.
        const RgbaImage backdrop = composeScreen(done, design.under, design.area);
        for (size_t i = 0; i < image.pixels.size(); ++i) {
            Rgba& p = image.pixels[i];
            // Coverage 5 is cleared, while coverage 6 is blended with the backdrop and then made
            // opaque.
            p = p.a >= overlayThreshold ? blendOver(p, backdrop.pixels[i]) : Rgba{};
            if (p.a != 0) p.a = 255;
        }
    } else {
        for (Rgba& p : image.pixels) p.a = p.a >= standaloneThreshold ? 255 : 0;
    }
    IndexedPicture picture = quantisePicture(image, true);
    picture.number = design.number;
    // A stored offset changes only the position recorded; the drawing and its backdrop have
    // already used the design's area.
    const Point offset = design.storedOffset.value_or(Point{design.area.left, design.area.top});
    picture.x = offset.x;
    picture.y = offset.y;
    return picture;
}

}  // namespace

RgbaImage composeScreen(const PictureSet& pictures, const std::vector<int>& order, const Area& area) {
    RgbaImage screen(area.width, area.height);
    for (int number : order) {
        auto found = pictures.find(number);
        if (found == pictures.end())
            throw std::runtime_error("picture " + std::to_string(number) + " is needed before it is made");
        const IndexedPicture& p = found->second;
        // Screen positions become positions within the cut: a picture at x 120 in an area starting
        // at 100 is drawn at 20.
        drawOver(screen, toRgba(p), p.x - area.left, p.y - area.top);
    }
    return screen;
}

PictureSet renderPictures(const std::vector<PictureDesign>& designs) {
    std::map<int, const PictureDesign*> byNumber;
    for (const PictureDesign& d : designs)
        if (!byNumber.emplace(d.number, &d).second)
            throw std::logic_error("picture " + std::to_string(d.number) + " is designed twice");
    for (const PictureDesign& d : designs)
        for (int beneath : d.under)
            if (!byNumber.count(beneath))
                throw std::logic_error("picture " + std::to_string(d.number) + " is drawn over picture " +
                                       std::to_string(beneath) + ", which nothing makes");
    // In waves: a wave makes, in parallel, every picture whose pictures beneath are made,
    // reading only pictures of earlier waves.
    PictureSet done;
    // These point into the caller's designs, which must stay unchanged until the call returns.
    std::vector<const PictureDesign*> waiting;
    for (const PictureDesign& d : designs) waiting.push_back(&d);
    while (!waiting.empty()) {
        std::vector<const PictureDesign*> wave, later;
        for (const PictureDesign* d : waiting) {
            const bool ready = std::all_of(d->under.begin(), d->under.end(), [&](int n) { return done.count(n) != 0; });
            (ready ? wave : later).push_back(d);
        }
        // Absent pictures were refused above, so a wave with nothing ready can only mean a cycle,
        // including a design that names itself.
        if (wave.empty()) throw std::logic_error("pictures are drawn over each other in a circle");
        std::vector<IndexedPicture> made(wave.size());
        // Each job writes only its own slot, so the jobs need no lock; done is extended after they
        // have all run.
        runJobs(wave.size(), [&](size_t i) { made[i] = renderPicture(*wave[i], done); });
        for (IndexedPicture& p : made) done.emplace(p.number, std::move(p));
        waiting = std::move(later);
    }
    return done;
}
