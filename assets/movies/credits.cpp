/*
 * Builds the credits movies from a table giving each its scene, camera, length and timed pages of
 * lines. The scene is rendered once and darkened where text will stand, each page is drawn on a
 * clear layer of its own, and one palette is chosen from all of these together. Each page is then
 * mapped at every step of its fade in advance, so composing a frame only picks indices and scales
 * the palette. The darkening must come first, because the palette, the still picture and the fade
 * steps are all made from the darkened background.
 */
#include "assets/movies/credits.h"

#include <algorithm>
#include <string>

#include "assets/draw/canvas.h"
#include "assets/draw/lettering.h"
#include "assets/image/high_colour.h"
#include "assets/image/quantise.h"
#include "assets/scenes/range_scenes.h"
#include "assets/work/parallel_jobs.h"
#include "tools/authoring/flc_writer.h"

namespace {

// 10 with the present frame time. This is an integer division, so a frame time that does not
// divide 1000 would make the pages drift from their seconds.
constexpr int framesPerSecond = 1000 / creditsFrameMilliseconds;
constexpr int fadeFrames = 8;  // a page's lines and the movie's palette fade in and out over these

enum class Style { Title, Heading, Body };

struct Line {
    std::string text;
    Style style;
    int y;  // baseline
};

// Lines shown together, from `from` to `to` seconds into the movie.
struct Page {
    double from, to;
    std::vector<Line> lines;
};

struct Credits {
    const char* file;
    // A function, so that a scene is built only when its movie is encoded.
    RangeScene (*scene)();
    Vec3 eye, target;
    double fieldOfView;
    double seconds;
    std::vector<Page> pages;
};

const std::vector<Credits>& allCredits() {
    static const std::vector<Credits> credits = {
        {"Credits1.flc", distanceRange, at(-2.0, 2.4, -2.0), at(0.5, 1.6, 40), 0.7, 12,
         {{1.0, 11.2,
           {{"Varrow's Dravik", Style::Title, 190},
            {"A target-shooting game", Style::Heading, 250},
            {"Four ranges, twenty-two firearms and a simulator in three levels", Style::Body, 300},
            {"Every picture, sound, song and movie in it made by its own programs", Style::Body, 330}}}}},
        {"Credits2.flc", cityStreet, at(0.6, 2.2, -3.0), at(0.0, 2.6, 40), 0.8, 16,
         {{0.8, 7.6,
           {{"Built with free software", Style::Heading, 150},
            {"SDL2  \u2014  the window, the sound and the controls", Style::Body, 205},
            {"zlib  \u2014  the packed resource file", Style::Body, 240},
            {"cairo  \u2014  drawing the art", Style::Body, 275},
            {"FreeType  \u2014  the lettering", Style::Body, 310},
            {"libpng  \u2014  the review pictures", Style::Body, 345}}},
          {8.2, 15.2,
           {{"Built with free software", Style::Heading, 150},
            {"GoogleTest  \u2014  the tests", Style::Body, 205},
            {"mingw-w64  \u2014  the Windows build", Style::Body, 240},
            {"Wine  \u2014  running it there from here", Style::Body, 275},
            {"Debian  \u2014  the system it is built on", Style::Body, 310}}}}},
        {"Credits3.flc", nightRange, at(-1.5, 1.5, 1.0), at(0.5, 1.2, 25), 0.75, 10,
         {{0.8, 9.2,
           {{"Set in the DejaVu fonts", Style::Heading, 170},
            {"Thank you for playing", Style::Heading, 240},
            {"Varrow's Dravik", Style::Title, 320}}}}},
    };
    return credits;
}

// The soft dark band the movie's lines stand on, for the whole movie, so that only the
// lettering changes as its pages come and go.
void darkenBand(RgbaImage& picture, const std::vector<Page>& pages) {
    // Starting values the wrong way round: with no lines the loop over rows does not run, and the
    // division by the band's height is never reached.
    int top = creditsHeight, bottom = 0;
    for (const Page& page : pages)
        for (const Line& l : page.lines) {
            // Room above the baseline for the tallest lettering and below it for descenders.
            // Baselines from 190 to 330 give a band from 130 to 354.
            top = std::min(top, l.y - 60);
            bottom = std::max(bottom, l.y + 24);
        }
    for (int y = std::max(0, top); y < std::min(creditsHeight, bottom); ++y) {
        const double t = double(y - top) / (bottom - top);
        // The darkening climbs over the first fifth of the band, holds at 0.55 and falls over the
        // last fifth: at t = 0.1 it is 0.275, and from 0.2 to 0.8 it is full.
        const double shade = 0.55 * std::min(1.0, std::min(t, 1 - t) * 5);
        for (int x = 0; x < creditsWidth; ++x) {
            Rgba& p = picture.at(x, y);
            p = {uint8_t(p.r * (1 - shade)), uint8_t(p.g * (1 - shade)), uint8_t(p.b * (1 - shade)), 255};
        }
    }
}

// A page's lines on a clear picture the size of the screen.
RgbaImage pageLayer(const Page& page) {
    Canvas canvas(0, 0, creditsWidth, creditsHeight);
    cairo_t* cr = canvas.cr();
    const double middle = creditsWidth / 2.0;
    for (const Line& l : page.lines) {
        // The type is set afresh for each line, as a page mixes styles on one cairo context.
        switch (l.style) {
            case Style::Title:
                setType(cr, Typeface::SerifBold, 58);
                brassText(canvas, l.text, middle, l.y, Align::Centre, 0.7);
                break;
            case Style::Heading:
                setType(cr, Typeface::SerifBold, 28);
                printText(cr, l.text, middle, l.y, Align::Centre, {0.93, 0.84, 0.6}, 0.85);
                break;
            case Style::Body:
                setType(cr, Typeface::Sans, 18);
                printText(cr, l.text, middle, l.y, Align::Centre, {0.92, 0.9, 0.84}, 0.85);
                break;
        }
    }
    return canvas.image();
}

// The background with the layer over it at a share of its strength.
RgbaImage withLayer(const RgbaImage& background, const RgbaImage& layer, double strength) {
    RgbaImage out = background;
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        Rgba top = layer.pixels[i];
        // Only the alpha is scaled, since the colours are not multiplied by it; adding 0.5 rounds
        // to the nearest level.
        top.a = uint8_t(top.a * strength + 0.5);
        out.pixels[i] = blendOver(top, out.pixels[i]);
        out.pixels[i].a = 255;
    }
    return out;
}

// How strongly a page shows in a frame: fading in from its start and out before its end.
double strengthAt(const Page& page, int frame) {
    const double from = page.from * framesPerSecond, to = page.to * framesPerSecond;
    if (frame < from || frame >= to) return 0;
    // The added 1 makes the first frame of a page visible already. A page from 1.0 to 11.2 seconds
    // covers frames 10 to 111: frame 10 shows at 1/8, frame 17 in full, frame 105 at 7/8 and frame
    // 111 at 1/8.
    return std::min({1.0, (frame - from + 1) / fadeFrames, (to - frame) / fadeFrames});
}

Movie encodeCredits(const Credits& c) {
    Camera camera;
    camera.eye = c.eye;
    camera.target = c.target;
    camera.fieldOfView = c.fieldOfView;
    RgbaImage background = renderRangeView(c.scene(), camera, creditsWidth, creditsHeight);
    darkenBand(background, c.pages);
    std::vector<RgbaImage> layers;
    for (const Page& p : c.pages) layers.push_back(pageLayer(p));
    // One palette for the movie, from the scene and every page over it; entry 0 black, 255
    // white, as the game keeps them in 8-bit colour.
    RgbaImage all(creditsWidth, creditsHeight * int(1 + layers.size()));
    std::copy(background.pixels.begin(), background.pixels.end(), all.pixels.begin());
    for (size_t k = 0; k < layers.size(); ++k) {
        const RgbaImage shown = withLayer(background, layers[k], 1);
        // The pictures are stacked in one tall image of the same width, so each starts a whole
        // number of pictures into the pixels. The background fills the first place.
        std::copy(shown.pixels.begin(), shown.pixels.end(), all.pixels.begin() + long((k + 1) * shown.pixels.size()));
    }
    // 254 colours, as entries 0 and 255 of the 256 are spoken for.
    const std::vector<Rgb> chosen = choosePalette(colourHistogram(all), 254);
    Palette palette{};
    // Two colours may become equal on the lattice and both stay; the mapping then uses the lower
    // entry.
    for (size_t i = 0; i < chosen.size(); ++i) palette[i + 1] = onHighColourLattice(chosen[i]);
    // The entries left over up to 254 repeat the last chosen colour, so the mapping can be given
    // all 254 whatever number was chosen.
    for (size_t i = chosen.size() + 1; i < 255; ++i) palette[i] = palette[chosen.size()];
    palette[255] = {255, 255, 255};
    const int used = 254;
    // Diffused once and reused for each frame, so the dots of the dithering stand still. The fade
    // steps below are mapped without diffusion, so that a pixel's index depends on its own colour
    // alone and not on lettering beside it.
    const std::vector<uint8_t> still = mapToPalette(background, palette, used, true);
    // Each page at each step of its fade, mapped once; where its layer is clear the
    // frame keeps the scene's own pixels, so that fades change only the lettering.
    std::vector<std::vector<std::vector<uint8_t>>> steps(layers.size());
    for (size_t k = 0; k < layers.size(); ++k)
        for (int s = 1; s <= fadeFrames; ++s)
            steps[k].push_back(mapToPalette(withLayer(background, layers[k], double(s) / fadeFrames), palette, used, false));
    const int frameCount = int(c.seconds * framesPerSecond);
    std::vector<authoring::IndexedPicture> frames;
    Movie movie{c.file, {}, {}};
    for (int f = 0; f < frameCount; ++f) {
        authoring::IndexedPicture picture;
        picture.width = creditsWidth;
        picture.height = creditsHeight;
        // Each frame starts from the clean still, so nothing of the previous frame's lettering is
        // left behind.
        picture.pixels = still;
        for (size_t k = 0; k < layers.size(); ++k) {
            // Strength in eighths, rounded: 1/8 gives step 1, kept at index 0 of the page's steps.
            // Step 0 means the page is not showing and has no picture, so it must be skipped
            // before the lookup.
            const int step = int(strengthAt(c.pages[k], f) * fadeFrames + 0.5);
            if (step == 0) continue;
            for (size_t i = 0; i < picture.pixels.size(); ++i)
                if (layers[k].pixels[i].a != 0) picture.pixels[i] = steps[k][size_t(step - 1)][i];
        }
        // The whole movie comes up from black and goes back to it.
        const double light = std::min({1.0, double(f) / fadeFrames, double(frameCount - 1 - f) / fadeFrames});
        // The movie's fade scales the colours and leaves the indices alone. Frame 0 and the last
        // frame are wholly black, frame 4 is at half light and frame 8 at full.
        for (size_t i = 0; i < 256; ++i) {
            const Rgb e{uint8_t(palette[i].r * light), uint8_t(palette[i].g * light), uint8_t(palette[i].b * light)};
            picture.palette[3 * i] = e.r;
            picture.palette[3 * i + 1] = e.g;
            picture.palette[3 * i + 2] = e.b;
        }
        // One review picture for each page, from the middle of its time. It uses the unscaled
        // palette, so it shows the full colours whatever the fade.
        for (const Page& p : c.pages)
            if (f == int((p.from + p.to) / 2 * framesPerSecond)) {
                RgbaImage shown(creditsWidth, creditsHeight);
                for (size_t i = 0; i < shown.pixels.size(); ++i) {
                    const Rgb e = palette[picture.pixels[i]];
                    shown.pixels[i] = {e.r, e.g, e.b, 255};
                }
                movie.reviewFrames.push_back(std::move(shown));
            }
        // The frame is moved away here, so the review picture above has to be taken first.
        frames.push_back(std::move(picture));
    }
    authoring::FlicOptions options;
    // The same constant that framesPerSecond comes from, which keeps the pages' seconds true when
    // the movie plays.
    options.speed = creditsFrameMilliseconds;
    movie.bytes = authoring::encodeFlic(frames, options);
    return movie;
}

}  // namespace

std::vector<Movie> creditsMovies() {
    std::vector<Movie> movies;
    for (const Credits& c : allCredits()) movies.push_back(encodeCredits(c));
    return movies;
}
