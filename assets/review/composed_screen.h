// A screen of the asset set as the review sheets compose it: its pictures bottom first,
// the game's text over them, and where the pointer and a text caret are shown.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "assets/art/picture_pipeline.h"
#include "assets/scenes/range_scene.h"
#include "assets/review/screen_text.h"
#include "graphics/screen_geometry.h"

// A stretched picture behind nearer scenery: drawn only on the screen pixels whose world
// pixel (at the zoom and view offset) has a depth-map value of at least `depth`.
struct DepthMasking {
    const std::vector<uint8_t>* map = nullptr;  // the game's depth map resource; none: unmasked
    int depth = 0, zoom = 1, viewX = 0, viewY = 0;
};

// A picture as a screen draws it: at its own position, moved from it (the knobs of a
// slider, the insignia of the player list's rows, a scene at the view's offset), or
// stretched whole onto a rectangle (the firing line's targets and marks).
struct DrawnPicture {
    int number;
    int dx = 0, dy = 0;
    Rect stretchedTo{0, 0, 0, 0};  // empty: drawn at its position
    DepthMasking masking{};
    DrawnPicture(int n) : number(n) {}  // a plain number draws the picture in place
    DrawnPicture(int n, int x, int y) : number(n), dx(x), dy(y) {}
    DrawnPicture(int n, const Rect& to, const DepthMasking& m = {}) : number(n), stretchedTo(to), masking(m) {}
};

// An image that is no resource (a picture of the player's own), stretched onto a rectangle.
struct StretchedImage {
    RgbaImage image;
    Rect to;
};

// A rectangle the screen fills with one colour (a selection frame's bands).
struct FilledRect {
    Rect area;
    Rgb colour;
};

struct ComposedScreen {
    std::string name;
    std::vector<DrawnPicture> order;
    int pointerX = -1, pointerY = -1;  // where the arrow cursor is shown; -1 for none
    std::vector<ScreenText> texts{};
    Rect caret{0, 0, 0, 0};  // filled with the caret colour of each display
    // Boxes of pictures another part of the set makes later, shown as a stand-in photograph.
    std::vector<Rect> standIns{};
    std::vector<DrawnPicture> overText{};  // pictures the screen draws after its text
    RgbaImage backdrop{};  // drawn first when the screen's own background is made later
    std::vector<StretchedImage> images{};  // drawn after the pictures, before the fills
    std::vector<FilledRect> fills{};       // drawn before the text

    // The pointer a little right of the middle of a box, as when a button is pointed at.
    void pointInto(const Rect& b) {
        pointerX = (b.left + b.right) / 2 + std::min(20, b.width() / 4);
        pointerY = (b.top + b.bottom) / 2;
    }
};

inline std::vector<DrawnPicture> plus(std::vector<DrawnPicture> order, std::initializer_list<DrawnPicture> more) {
    order.insert(order.end(), more);
    return order;
}

std::vector<ComposedScreen> titleScreens();
// The menu screens with sample players, scores and a weapon of the catalogue.
std::vector<ComposedScreen> menuScreens(const PictureSet& pictures, const std::vector<GameFont>& fonts);
// The firing line: the range menus over their scenes, the result panels with and without
// the new-high-score banner, the head-up display, and the custom-target screen showing
// the sample pictures.
std::vector<ComposedScreen> rangeScreens(const PictureSet& pictures, const std::vector<RgbaImage>& samples);
// The targets of the Skeet and Distance ranges and the Simulator in flight, running and
// standing up at their places on the scenes, hidden by nearer scenery as the game hides them.
std::vector<ComposedScreen> fieldTargetScreens(const PictureSet& pictures, const std::vector<SceneArt>& scenes);
