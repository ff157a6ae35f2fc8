// The clay pigeons (1741 to 1796): two series, each 16 frames of the pigeon spinning in
// flight, drawn to its 70 x 19 box, and 12 of it breaking, drawn to the 220 x 220 box
// about the same middle. Both are drawn at twice the box, rendered from the pigeon's
// model in the open air, seen nearly edge on as it flies; three marks round the pigeon
// turn with it, so the spin shows even where the pigeon is a few pixels wide.
#include <algorithm>
#include <cmath>

#include "assets/art/range/clay_pigeon_model.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/dust.h"
#include "assets/draw/noise.h"
#include "assets/render3d/renderer.h"
#include "assets/stable_math.h"
#include "game/layouts/clay_pigeons.h"

namespace {

constexpr int firstPigeonPicture = 1741;
constexpr int resolution = 2;  // picture pixels per unit of the pigeon's boxes
constexpr int flyingWidth = FlyingPigeonWidth * resolution, flyingHeight = FlyingPigeonHeight * resolution;
constexpr int breakingSide = BreakingPigeonSize * resolution;
// The pigeon spans all but a little of its box's width; seen this nearly edge on, its
// height then fits the box too.
constexpr double mmPerPixel = clayDiameter / (flyingWidth - 6);
constexpr double middleHeight = 12;  // of the pigeon above its base, mm
// How far above its plane the pigeon is seen, and the wobble of its flight.
constexpr double elevation = 0.045, wobble = 0.014;

struct Pose {
    double spin, elevation;
};

Pose flyingPose(int frame) {
    const double turn = 2 * pi * frame / FlyingPigeonFrames;
    return {-turn, elevation + wobble * stableSin(turn)};
}

// From the pigeon's coordinates to the world (y up, the camera looking along -z): its
// middle at the origin, spun about its axis, the axis up and tipped towards the camera.
Placement pigeonPlacement(const Pose& pose) {
    return rotationAbout({1, 0, 0}, pose.elevation)
        .after(rotationAbout({0, 0, 1}, quarterTurn))
        .after(rotationAbout({1, 0, 0}, pose.spin))
        .after(translation({-middleHeight, 0, 0}));
}

// Low sun from the top left in front, the sky's light above and the field's below.
Scene openAir(ClaySeries series) {
    Scene scene;
    scene.materials = clayMaterials(series);
    scene.lights = {{normalised({-0.45, 0.85, 0.3}), {2.5, 2.35, 2.1}, 0.06, true},
                    {normalised({0.6, 0.2, 0.5}), {0.25, 0.28, 0.34}, 0.3, false}};
    scene.surroundings = {{0.30, 0.36, 0.48}, {0.22, 0.22, 0.21}, {0.07, 0.07, 0.05}};
    scene.camera.orthographic = true;
    scene.camera.eye = {0, 0, 1000};
    scene.camera.target = {0, 0, 0};
    return scene;
}

// The camera moved across so that the whole pigeon's middle lands in the picture's middle.
void centreOnPigeon(Scene& scene, const Placement& place, int heightPixels) {
    Bounds b;
    for (const MeshVertex& v : clayPigeonMesh()->vertices) b.include(place.point(v.position));
    const Vec3 middle{b.centre().x, b.centre().y, 0};
    scene.camera.target = middle;
    scene.camera.eye = middle + Vec3{0, 0, 1000};
    scene.camera.viewHeight = heightPixels * mmPerPixel;
}

RgbaImage flyingPigeon(ClaySeries series, int frame) {
    Scene scene = openAir(series);
    const Placement place = pigeonPlacement(flyingPose(frame));
    scene.objects.push_back({clayPigeonMesh(), place, 0, 1});
    centreOnPigeon(scene, place, flyingHeight);
    return renderScene(scene, {flyingWidth, flyingHeight, 5}).colour;
}

// How far along its flight a piece is: fast at first, slowed by the air.
double flown(double t) { return (1 - stableExp(-2.2 * t)) / (1 - stableExp(-2.2)); }

struct Breaking {
    double t;           // 0 at the hit, 1 when the last frame is over
    double dustRadius;  // pixels
    double dustDensity;
};

Breaking breakingFrame(int frame) {
    // The first frame all but whole, as it was hit; the last as the pieces are lost.
    const double t = 0.02 + 0.98 * frame / (BreakingPigeonFrames - 1);
    return {t, 34 + 150 * stablePow(t, 0.6), std::max(0.0, 1.05 - 0.95 * t)};
}

// Where each piece has flown by time t: out from the pigeon's axis (the chips fastest),
// tumbling, up or down a little, and falling; all of it within the breaking box.
void addPieces(Scene& scene, const std::vector<ClayPiece>& pieces, const Placement& pigeon, double t, uint32_t seed) {
    Dice dice(seed);
    const double reachLimit = breakingSide * mmPerPixel / 2, fall = 40;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const ClayPiece& piece = pieces[i];
        const double radial = std::sqrt(piece.centre.y * piece.centre.y + piece.centre.z * piece.centre.z);
        const Vec3 out = radial > 1 ? Vec3{0, piece.centre.y / radial, piece.centre.z / radial} : Vec3{0, 1, 0};
        const bool chip = piece.size < 15;
        const double speed = chip ? dice.range(110, 170) : dice.range(60, 115);
        const Vec3 lift = pigeon.direction({1, 0, 0}) * dice.range(-0.75, 0.9) * speed;
        Vec3 flight = pigeon.direction(out) * speed + lift;
        // Kept inside the box: what flies furthest stops short of its edge.
        const Vec3 start = pigeon.point(piece.centre);
        const double room = reachLimit - piece.size * 0.6 - std::max(std::abs(start.x), std::abs(start.y));
        const double across = std::max(std::abs(flight.x), std::abs(flight.y) + fall);
        if (across > room) flight = flight * (room / across);
        const Vec3 moved = flight * flown(t) + Vec3{0, -fall * t * t, 0};
        const Vec3 axis = normalised({dice.range(-1, 1), dice.range(-1, 1), dice.range(-1, 1)});
        const double tumble = (chip ? dice.range(6, 14) : dice.range(2.5, 6)) * flown(t);
        const Placement spin =
            translation(piece.centre).after(rotationAbout(axis, tumble)).after(translation(-piece.centre));
        scene.objects.push_back({piece.mesh, translation(moved).after(pigeon).after(spin).after(piece.rest),
                                 piece.material, uint16_t(i + 1)});
    }
}

void drawBreakingPigeon(const Canvas& canvas, ClaySeries series, int frame) {
    const uint32_t seed = series == ClaySeries::Orange ? 1757 : 1785;
    const Breaking b = breakingFrame(frame);
    const double middle = breakingSide / 2.0;
    // Pitch and chalk dust, warmed a little by the orange paint in it.
    const Tone light = series == ClaySeries::Orange ? Tone{0.40, 0.31, 0.25} : Tone{0.34, 0.32, 0.30};
    const Tone shade = series == ClaySeries::Orange ? Tone{0.12, 0.10, 0.09} : Tone{0.09, 0.085, 0.08};
    paintDustCloud(canvas, {middle, middle + 10 * b.t, b.dustRadius, 1.9 - 0.7 * b.t, b.dustDensity, light, shade,
                            seed + uint32_t(frame), 18});
    stippleCanvas(canvas, seed + 50 + uint32_t(frame));

    Scene scene = openAir(series);
    const Placement pigeon = pigeonPlacement(flyingPose(0));
    addPieces(scene, clayPieces(seed), pigeon, b.t, seed + 7);
    centreOnPigeon(scene, pigeon, breakingSide);
    canvas.paint(renderScene(scene, {breakingSide, breakingSide, 3}).colour, 0, 0);
}

}  // namespace

void addClayPigeonPictures(std::vector<PictureDesign>& out) {
    for (uint32_t s = 0; s < PigeonSeriesCount; ++s) {
        const ClaySeries series = s == 0 ? ClaySeries::Orange : ClaySeries::BlackBanded;
        const int first = firstPigeonPicture + int(s * PigeonSeriesFrames);
        for (int f = 0; f < int(FlyingPigeonFrames); ++f)
            out.push_back({first + f, {0, 0, flyingWidth, flyingHeight}, {}, [series, f](const Canvas& c) {
                               c.paint(flyingPigeon(series, f), 0, 0);
                           }});
        for (int f = 0; f < int(BreakingPigeonFrames); ++f)
            out.push_back({first + int(FlyingPigeonFrames) + f, {0, 0, breakingSide, breakingSide}, {},
                           [series, f](const Canvas& c) { drawBreakingPigeon(c, series, f); }});
    }
}
