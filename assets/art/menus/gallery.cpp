// The picture gallery: an album (96) open at a black page, with a white-bordered print
// held by photo corners round the frame the pictures fill, and three buttons printed on
// the page at rest; pressed, they show as 93 (previous), 94 (back to the map), 95 (next).
#include "assets/art/button_faces.h"
#include "assets/art/menus/menu_parts.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/lettering.h"
#include "assets/draw/textures.h"
#include "menus/layouts/gallery_layout.h"

namespace {

const Area screen{0, 0, 640, 480};
const Area page{22, 12, 596, 456};
constexpr int printBorder = 8;

struct GalleryButton {
    ButtonLayout layout;
    ButtonLabel label;
};

const GalleryButton buttons[] = {
    {galleryPreviousButton, {"\u25C0 Previous", -1, ""}},
    {galleryBackButton, {"Map", -1, "Q"}},
    {galleryNextButton, {"Next \u25B6", -1, ""}},
};

// A black paper corner slipped over a corner of the print.
void photoCorner(cairo_t* cr, double x, double y, double dx, double dy) {
    const double size = 22;
    cairo_move_to(cr, x - dx * 3, y - dy * 3);
    cairo_line_to(cr, x + dx * size, y - dy * 3);
    cairo_line_to(cr, x - dx * 3, y + dy * size);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawAlbum(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The cover: dark red leather, and the page lying on it.
    backdrop(canvas, oliveDrab(screen, {0.30, 0.09, 0.07}, 960), 200, 460, 0.5);
    softShadow(canvas, [&](cairo_t* m) { cairo_rectangle(m, page.left, page.top, page.width, page.height); }, 8, 3, 5, 0.8);
    const Pattern paper = oliveDrab(page, {0.10, 0.10, 0.095}, 961);
    cairo_rectangle(cr, page.left, page.top, page.width, page.height);
    cairo_set_source(cr, paper.get());
    cairo_fill(cr);
    // The binding's shade along the left edge.
    cairo_pattern_t* gutter = cairo_pattern_create_linear(page.left, 0, page.left + 40, 0);
    cairo_pattern_add_color_stop_rgba(gutter, 0, 0, 0, 0, 0.6);
    cairo_pattern_add_color_stop_rgba(gutter, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, page.left, page.top, 40, page.height);
    cairo_set_source(cr, gutter);
    cairo_fill(cr);
    cairo_pattern_destroy(gutter);
    setType(cr, Typeface::SerifItalic, 19);
    printText(cr, "From the range", screen.centreX(), 42, Align::Centre, {0.86, 0.74, 0.44}, 0.8);
    // The print: a white border round the picture's frame, lifted off the page.
    const Rect& frame = galleryPictureBounds;
    const Area print{frame.left - printBorder, frame.top - printBorder, frame.width() + 2 * printBorder,
                     frame.height() + 2 * printBorder};
    softShadow(canvas, [&](cairo_t* m) { cairo_rectangle(m, print.left, print.top, print.width, print.height); }, 6, 3, 4, 0.9);
    cairo_rectangle(cr, print.left, print.top, print.width, print.height);
    cairo_set_source_rgb(cr, 0.93, 0.91, 0.86);
    cairo_fill(cr);
    cairo_rectangle(cr, frame.left, frame.top, frame.width(), frame.height());
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_fill(cr);
    photoCorner(cr, print.left, print.top, 1, 1);
    photoCorner(cr, print.right(), print.top, -1, 1);
    photoCorner(cr, print.left, print.bottom(), 1, -1);
    photoCorner(cr, print.right(), print.bottom(), -1, -1);
    for (const GalleryButton& b : buttons)
        drawButtonFace(canvas, areaOf(b.layout.bounds), ButtonStyle::Steel, ButtonState::Normal, b.label,
                       uint32_t(b.layout.pressed));
}

}  // namespace

void addGalleryPictures(std::vector<PictureDesign>& out) {
    out.push_back({galleryBackground, areaOf({0, 0, 640, 480}), {}, drawAlbum});
    for (const GalleryButton& b : buttons) {
        const Area area = areaOf(b.layout.bounds);
        const ButtonLabel label = b.label;
        const uint32_t seed = uint32_t(b.layout.pressed);
        out.push_back({b.layout.pressed, area, {galleryBackground}, [=](const Canvas& c) {
                           drawButtonFace(c, area, ButtonStyle::Steel, ButtonState::Pressed, label, seed);
                       }});
    }
}
