// The Simulator's figures (1708 to 1716) and their score zones (1729 to 1737): people
// printed on boards cut out round them, as a shooting simulator's cardboard targets are.
// The six to be shot hold firearms and are printed on brown board; the three not to be
// shot hold harmless things or show their empty hands, and are printed on white board,
// so the two read apart at a glance. A hit scores by where it lands on the body: the head
// and the centre of mass the most; the bystanders cost points wherever they are hit.
#include <cmath>
#include <memory>

#include "assets/art/range/cut_out_board.h"
#include "assets/art/range/figure_body.h"
#include "assets/art/range/figure_props.h"
#include "assets/art/score_masks.h"
#include "assets/art/stage_pictures.h"
#include "game/layouts/field_targets.h"

namespace {

constexpr int firstFigurePicture = 1708, firstFigureMask = 1729;
constexpr ZoneValues opponentZones{25, 25, 15, 10, 5, 2}, bystanderZones{5, 5, 5, 5, 3, 2};
constexpr double pixelsPerMetre = FieldTargetPixelsPerMetre;
constexpr double padding = 2;  // pixels beyond the board's margin
// The soles stand on the board's foot, its margin above the picture's bottom.
constexpr double sole = FigurePictureHeight - 9;

struct Held {
    Prop prop;
    Side hand;     // the hand that holds it (a second one takes its support point)
    Pt along;      // its x axis in the picture
    bool mirrored = false;
    bool twoHanded = false;
};

struct FigureSpec {
    double metres;  // the person's height
    FigureBuild build;
    FigurePose pose;
    Outfit outfit;
    HeadLook head;
    Hand hands[2];
    std::vector<Held> held;
    bool opponent;
};

Pt unitOf(Pt p) { return p * (1 / std::sqrt(p.x * p.x + p.y * p.y)); }

// The elbow of an arm whose hand reaches `wrist`, bent outwards and down.
Pt elbowFor(Pt shoulder, Pt wrist, double upper, double fore, double outwards) {
    const Pt d = wrist - shoulder;
    const double l = std::max(1e-6, std::sqrt(d.x * d.x + d.y * d.y));
    const double reach = std::min(l, (upper + fore) * 0.999);
    const double a = (upper * upper - fore * fore + reach * reach) / (2 * reach);
    const double side = std::sqrt(std::max(0.0, upper * upper - a * a));
    const Pt u = d * (1 / l);
    Pt n{-u.y, u.x};
    if (n.x * outwards < 0) n = n * -1;
    return shoulder + u * a + n * side;
}

// Where the hand holding a prop closes on it: a little along the forearm from the wrist.
Pt handCentre(const Skeleton& s, Side side) {
    const Pt d = unitOf(s.wrist[side] - s.elbow[side]);
    return s.wrist[side] + d * (0.14 * s.head);
}

FigurePrint printOf(const FigureSpec& f) {
    FigureBuild build = f.build;
    build.height = f.metres * pixelsPerMetre;
    Skeleton s = skeletonOf(build, f.pose, 0, sole);
    const ZoneValues& z = f.opponent ? opponentZones : bystanderZones;
    std::vector<PropPlacement> placed;
    for (const Held& held : f.held) {
        PropPlacement place{handCentre(s, held.hand), held.along, s.head, held.mirrored};
        placed.push_back(place);
        if (!held.twoHanded) continue;
        // The other hand reaches for the support point, its wrist short of it along its forearm.
        const Side other = held.hand == ViewerLeft ? ViewerRight : ViewerLeft;
        const Pt grip = place.point(supportOf(held.prop));
        const Pt towards = unitOf(grip - s.shoulder[other]);
        s.wrist[other] = grip - towards * (0.14 * s.head);
        s.elbow[other] = elbowFor(s.shoulder[other], s.wrist[other], 1.45 * s.head, 1.3 * s.head, outward(other));
    }
    FigurePrint print;
    addLegs(print, s, f.outfit, z);
    for (Side side : {ViewerLeft, ViewerRight}) addUpperArm(print, s, side, f.outfit.top, z);
    addGarment(print, s, f.outfit, z);
    addHead(print, s, f.head, z);
    for (Side side : {ViewerLeft, ViewerRight}) addForearm(print, s, side, f.outfit.top, z);
    for (size_t i = 0; i < f.held.size(); ++i) addProp(print, f.held[i].prop, placed[i], z.extremities);
    for (Side side : {ViewerLeft, ViewerRight}) addHand(print, s, side, f.hands[side], f.head.skin, z);
    return print;
}

// The nine people, from the front.
std::vector<FigureSpec> figures() {
    const Tone black{0.05, 0.05, 0.055};
    FigureSpec gunman{1.82, {}, {{{{-0.15, 0.95}, {0.45, 0.85}}, armHanging}, 0.15},
                      {Garment::SuitJacket, {0.17, 0.18, 0.21}, {0.15, 0.16, 0.19}, black},
                      {{0.86, 0.66, 0.52}, {0.08, 0.07, 0.06}, Hair::Slicked, Headwear::Sunglasses},
                      {Hand::Gripping, Hand::Gripping}, {{Prop::Pistol, ViewerLeft, unitOf({-1, 0.04}), true, true}}, true};
    FigureSpec robber{1.78, {1.1, 0.74, 0.8}, {{{{0.1, 1.3}, {-0.25, 2.2}}, armHanging}, 0.2},
                      {Garment::Bomber, {0.28, 0.32, 0.19}, {0.16, 0.22, 0.36}, {0.13, 0.10, 0.08}},
                      {{0.78, 0.58, 0.45}, {0.1, 0.1, 0.1}, Hair::Short, Headwear::Balaclava, {0.07, 0.07, 0.075}},
                      {Hand::Gripping, Hand::Gripping},
                      {{Prop::PumpShotgun, ViewerLeft, unitOf({0.78, -0.63}), false, true}}, true};
    FigureSpec revolverMan{1.80, {}, {{armHanging, {{0.95, 0.35}, {1.85, 0.32}}}, 0.22},
                           {Garment::LeatherJacket, {0.36, 0.2, 0.11}, {0.2, 0.26, 0.4}, {0.12, 0.08, 0.06},
                            {0.22, 0.22, 0.24}},
                           {{0.72, 0.5, 0.38}, {0.17, 0.11, 0.07}, Hair::Short, Headwear::None, {}, true},
                           {Hand::Hanging, Hand::Gripping}, {{Prop::Revolver, ViewerRight, unitOf({1, -0.08})}}, true};
    FigureSpec trenchCoat{1.70, {0.92, 0.62, 0.82}, {{armHanging, {{0.55, 1.0}, {0.5, -0.3}}}, 0.1},
                          {Garment::TrenchCoat, {0.70, 0.58, 0.40}, {0.15, 0.15, 0.17}, black},
                          {{0.90, 0.72, 0.6}, {0.16, 0.09, 0.06}, Hair::Bob, Headwear::None, {}, false, true},
                          {Hand::Hanging, Hand::Gripping}, {{Prop::Pistol, ViewerRight, unitOf({0.22, -0.97})}},
                          true};
    FigureSpec hooded{1.76, {}, {{armHanging, {{0.05, 1.2}, {-0.55, 1.05}}}, 0.18},
                      {Garment::Hoodie, {0.38, 0.39, 0.41}, {0.12, 0.12, 0.13}, {0.85, 0.85, 0.83}},
                      {{0.55, 0.38, 0.28}, {0.08, 0.06, 0.05}, Hair::Cropped, Headwear::Hood, {0.36, 0.37, 0.39}, true},
                      {Hand::Gripping, Hand::Gripping},
                      {{Prop::SubmachineGun, ViewerRight, {-1, 0}, true, true}}, true};
    FigureSpec rifleman{1.84, {1.12, 0.74, 0.82}, {{{{0.2, 1.1}, {0.0, 1.75}}, armHanging}, 0.2},
                        {Garment::FieldJacket, {0.33, 0.36, 0.23}, {0.44, 0.41, 0.29}, {0.2, 0.15, 0.1}},
                        {{0.85, 0.64, 0.5}, {0.3, 0.2, 0.12}, Hair::Cropped, Headwear::Cap, {0.22, 0.24, 0.17}, true},
                        {Hand::Gripping, Hand::Gripping}, {{Prop::Rifle, ViewerLeft, unitOf({0.72, 0.7}), false, true}},
                        true};
    FigureSpec shopper{1.66, {0.9, 0.62, 0.84}, {{armHanging, {{0.55, 0.95}, {0.6, -0.25}}}, 0.1},
                       {Garment::Coat, {0.78, 0.17, 0.15}, {0.20, 0.22, 0.32}, {0.35, 0.2, 0.12}},
                       {{0.93, 0.76, 0.64}, {0.85, 0.68, 0.38}, Hair::Bob, Headwear::None, {}, false, true},
                       {Hand::Gripping, Hand::Open}, {{Prop::ShoppingBag, ViewerLeft, {1, 0}}}, false};
    FigureSpec clerk{1.78, {}, {{{{0.8, 0.55}, {0.95, -0.75}}, {{0.8, 0.55}, {0.95, -0.75}}}, 0.12},
                     {Garment::ShirtAndTie, {0.62, 0.75, 0.9}, {0.45, 0.46, 0.48}, {0.3, 0.18, 0.1}, {}, {0.18, 0.27, 0.55}},
                     {{0.88, 0.7, 0.56}, {0.42, 0.37, 0.32}, Hair::Short}, {Hand::Open, Hand::Open}, {}, false};
    FigureSpec courier{1.75, {}, {{{{0.3, 1.25}, {0.08, 2.05}}, armHanging}, 0.14},
                       {Garment::PoloShirt, {0.92, 0.72, 0.14}, {0.33, 0.25, 0.17}, {0.15, 0.12, 0.1}},
                       {{0.62, 0.44, 0.32}, {0.08, 0.06, 0.05}, Hair::Cropped, Headwear::Cap, {0.35, 0.25, 0.15}},
                       {Hand::Gripping, Hand::Gripping}, {{Prop::Parcel, ViewerLeft, {1, 0}, false, true}}, false};
    return {gunman, robber, revolverMan, trenchCoat, hooded, rifleman, shopper, clerk, courier};
}

// The picture's box round the print and its board: as tall as every figure's board, as
// wide as this one's print with its margin.
Area boxOf(const FigurePrint& print) {
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(recording);
    drawPrint(cr, print);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
    cairo_destroy(cr);
    cairo_surface_destroy(recording);
    const int pad = int(std::ceil(kraftCard.margin + padding));
    const int left = int(std::floor(x)) - pad;
    return {left, 0, int(std::ceil(x + w)) + pad - left, FigurePictureHeight};
}

struct MadeFigure {
    FigurePrint print;
    Area box;
    const CardStock* card;
};

const std::vector<MadeFigure>& madeFigures() {
    static const std::vector<MadeFigure> made = [] {
        std::vector<MadeFigure> out;
        for (const FigureSpec& f : figures()) {
            FigurePrint print = printOf(f);
            const Area box = boxOf(print);
            out.push_back({std::move(print), box, f.opponent ? &kraftCard : &whiteCard});
        }
        return out;
    }();
    return made;
}

}  // namespace

void addSimulatorFigurePictures(std::vector<PictureDesign>& out) {
    const std::vector<MadeFigure>& made = madeFigures();
    for (size_t k = 0; k < made.size(); ++k) {
        const MadeFigure* f = &made[k];
        PictureDesign design{firstFigurePicture + int(k), f->box, {}, [f](const Canvas& canvas) {
                                 Canvas printed(canvas.left(), canvas.top(), canvas.width(), canvas.height());
                                 drawPrint(printed.cr(), f->print);
                                 drawCutOut(canvas, *f->card, int(0.3 * f->box.height / 7.5), printed.image());
                             }};
        design.storedOffset = Point{0, 0};  // drawn stretched: its place comes from the target's rectangle
        out.push_back(std::move(design));
    }
}

void addSimulatorFigureMasks(std::vector<ScoreMaskDesign>& out) {
    const std::vector<MadeFigure>& made = madeFigures();
    for (size_t k = 0; k < made.size(); ++k) {
        const Area box = made[k].box;
        auto zones = std::make_shared<std::vector<uint8_t>>(zoneRaster(made[k].print, box));
        out.push_back({firstFigureMask + int(k), firstFigurePicture + int(k), [zones, box](int x, int y) {
                           return (*zones)[size_t(y) * size_t(box.width) + size_t(x)];
                       }});
    }
}
