// The code mode's stand-ins for the rabbits (1723 to 1728): photographs of playful things
// printed on brown board and cut out round them, as a range's joke targets are: a rubber
// duck, a garden gnome, a stack of tin cans, a watermelon, a teddy bear and a balloon.
// Each is rendered from its model, facing the way it runs, at four times the field
// targets' measure, since the game shows them at a quarter of the lane's scale, on a
// board as long as a running rabbit.
#include <algorithm>
#include <memory>

#include "assets/art/range/cut_out_board.h"
#include "assets/art/stage_pictures.h"
#include "assets/render3d/framing.h"
#include "assets/render3d/primitives.h"
#include "assets/render3d/renderer.h"
#include "assets/render3d/studio_lights.h"
#include "assets/stable_math.h"
#include "game/layouts/field_targets.h"

namespace {

constexpr double boardLength = 0.48 * FieldTargetPixelsPerMetre * 4;  // pixels
constexpr double boardRoom = 10;  // pixels round the photograph for the board's margin

struct Model {
    Scene scene;
    double heading;  // turned about the vertical towards the way it runs (radians, + to the right)
};

int add(Scene& scene, const Material& m) {
    scene.materials.push_back(m);
    return int(scene.materials.size() - 1);
}

void place(Scene& scene, std::shared_ptr<Mesh> mesh, int material, const Placement& at = {}) {
    scene.objects.push_back({std::move(mesh), at, material, uint16_t(scene.objects.size() + 1)});
}

std::shared_ptr<Mesh> mesh() { return std::make_shared<Mesh>(); }

// A solid with ellipse cross-sections along x, rx long, ry high and rz deep, about c.
void addEllipsoid(Mesh& m, Vec3 c, double rx, double ry, double rz) {
    std::vector<LoftSection> sections;
    constexpr int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        const double a = pi * i / steps, x = -stableCos(a), r = stableSin(a);
        sections.push_back({c.x + rx * x, c.y + ry * r, c.y - ry * r, rz * r, 2});
    }
    addLoft(m, sections, 32);
}

const Placement upright = rotationAbout({0, 0, 1}, quarterTurn);  // a lathe's axis (x) stood up (y)

Material plastic(Vec3 colour, double roughness = 0.25) { return {.colour = colour, .roughness = roughness, .clearcoat = 0.6}; }
Material glossyBlack() { return plastic({0.01, 0.01, 0.012}, 0.15); }

Model rubberDuck() {
    Model d{{}, 0.5};
    const int yellow = add(d.scene, plastic({0.92, 0.62, 0.02})), orange = add(d.scene, plastic({0.95, 0.25, 0.01}));
    const int black = add(d.scene, glossyBlack());
    auto body = mesh();
    addEllipsoid(*body, {1, 7, 0}, 12, 7, 8);
    addSphere(*body, {-6.5, 16.5, 0}, 6.2, 40);
    // The tail, swept up at the back.
    addCylinder(*body, 0, 6, 4.5, 0.5, 24, translation({9, 9, 0}).after(rotationAbout({0, 0, 1}, 0.6)));
    place(d.scene, body, yellow);
    auto beak = mesh();
    addLoft(*beak, {{-10.5, 16.2, 13.4, 2.6, 2}, {-14, 15.4, 13.6, 2.3, 2.2}, {-16.4, 14.8, 13.9, 1.4, 2.5}}, 24);
    place(d.scene, beak, orange);
    auto eyes = mesh();
    for (double z : {-3.4, 3.4}) addSphere(*eyes, {-10, 18.6, z}, 1.0, 16);
    place(d.scene, eyes, black);
    return d;
}

Model gardenGnome() {
    Model g{{}, -0.6};
    const auto glaze = [](Vec3 c) { return plastic(c, 0.3); };
    const int red = add(g.scene, glaze({0.72, 0.04, 0.03})), blue = add(g.scene, glaze({0.06, 0.16, 0.55}));
    const int white = add(g.scene, glaze({0.86, 0.86, 0.84})), skin = add(g.scene, glaze({0.88, 0.6, 0.46}));
    const int brown = add(g.scene, glaze({0.22, 0.12, 0.05})), black = add(g.scene, glossyBlack());
    auto boots = mesh();
    for (double z : {-3.2, 3.2}) addBox(*boots, {-2.6, 0, z - 2.2}, {4.2, 3.5, z + 2.2}, 1.0);
    place(g.scene, boots, brown);
    auto coat = mesh();
    addLathe(*coat, {{3, 0}, {3, 8.2}, {12, 7.4}, {20, 6.2}, {23.5, 0}}, 48, upright);
    place(g.scene, coat, blue);
    auto belt = mesh();
    addCylinder(*belt, 12.5, 14.5, 7.6, 7.3, 48, upright);
    place(g.scene, belt, black);
    auto head = mesh();
    addSphere(*head, {0.8, 26.5, 0}, 5.4, 40);
    addSphere(*head, {5.8, 26, 0}, 1.8, 20);  // the nose
    for (double z : {-3.2, 3.2}) addSphere(*head, {1.5, 21, z * 2.5}, 2.0, 16);  // the hands
    place(g.scene, head, skin);
    auto beard = mesh();  // a cone of beard from the cheeks down over the chest, rounded on top
    addLathe(*beard, {{14.5, 0}, {22, 4.2}, {25.5, 5.4}, {27, 4.6}, {27.6, 0}}, 40, translation({2.4, 0, 0}).after(upright));
    place(g.scene, beard, white);
    auto eyes = mesh();
    for (double z : {-1.8, 1.8}) addSphere(*eyes, {5.0, 28.2, z}, 0.7, 12);
    place(g.scene, eyes, black);
    auto hat = mesh();
    addCylinder(*hat, 0, 13, 6.0, 0.3, 48, translation({-0.5, 29, 0}).after(rotationAbout({0, 0, 1}, quarterTurn + 0.22)));
    place(g.scene, hat, red);
    return g;
}

// A tin with its label: the label's colour and its band's, round the can's side.
SurfacePoint tinAt(const Material& m, Vec3 p, double) {
    const double r2 = p.x * p.x + p.z * p.z;
    if (r2 > 4.05 * 4.05 && p.y > 1.3 && p.y < 9.7) {
        const bool band = p.y > 4.3 && p.y < 6.4;
        return {band ? m.grain : m.colour, 0, 0.45, 0.2};
    }
    return {{0.62, 0.62, 0.6}, 1, 0.28, 0};
}

Model tinCans() {
    Model t{{}, -0.2};
    const Vec3 labels[3][2] = {{{0.65, 0.04, 0.03}, {0.9, 0.88, 0.8}},
                               {{0.05, 0.28, 0.08}, {0.92, 0.78, 0.2}},
                               {{0.04, 0.12, 0.45}, {0.9, 0.9, 0.9}}};
    const Vec3 at[3] = {{-4.4, 0, 0}, {4.4, 0, 0.6}, {0, 11.1, 0.3}};
    for (int k = 0; k < 3; ++k) {
        Material tin{.colour = labels[k][0], .grain = labels[k][1]};
        tin.pattern = tinAt;
        const int material = add(t.scene, tin);
        auto can = mesh();
        addLathe(*can, {{0, 0}, {0, 4.0}, {0.4, 4.25}, {1.0, 4.1}, {10.0, 4.1}, {10.6, 4.25}, {11.0, 4.1}, {10.6, 3.7},
                        {10.6, 0}},
                 48, upright);
        place(t.scene, can, material, translation(at[k]));
    }
    return t;
}

// A watermelon's rind: wavy dark stripes along it on pale green.
SurfacePoint melonAt(const Material& m, Vec3 p, double) {
    const double r = std::sqrt(p.y * p.y + p.z * p.z);
    if (r < 1e-9) return {m.grain, 0, 0.4, 0.3};
    const double c = p.y / r;
    // cos(12 a) from cos(a), bent by the position along the melon so the stripes wander.
    double t0 = 1, t1 = c;
    for (int k = 1; k < 12; ++k) {
        const double t2 = 2 * c * t1 - t0;
        t0 = t1;
        t1 = t2;
    }
    const double stripe = t1 + 0.45 * stableSin(p.x * 0.5 + (p.z > 0 ? 1.3 : 0));
    return {stripe > 0.1 ? m.colour : m.grain, 0, 0.35, 0.4};
}

Model watermelon() {
    Model w{{}, -0.3};
    Material rind{.colour = {0.03, 0.13, 0.03}, .grain = {0.22, 0.42, 0.12}};
    rind.pattern = melonAt;
    const int green = add(w.scene, rind), stem = add(w.scene, plastic({0.3, 0.25, 0.1}, 0.7));
    auto melon = mesh();
    std::vector<Point2> profile;
    for (int i = 0; i <= 24; ++i) {
        const double a = pi * i / 24;
        profile.push_back({-16 * stableCos(a), 12 * stableSin(a)});
    }
    addLathe(*melon, profile, 64, translation({0, 12, 0}));
    place(w.scene, melon, green);
    auto nub = mesh();
    addCylinder(*nub, -17.5, -15.5, 0.9, 0.6, 16, translation({0, 12, 0}));
    place(w.scene, nub, stem);
    return w;
}

Model teddyBear() {
    Model t{{}, 0.6};
    Material plush{.colour = {0.40, 0.22, 0.09}, .roughness = 0.92, .finish = Finish::Stippled, .featureSize = 0.15, .seed = 5};
    Material pale = plush;
    pale.colour = {0.72, 0.52, 0.30};
    const int brown = add(t.scene, plush), tan = add(t.scene, pale), black = add(t.scene, glossyBlack());
    auto bear = mesh();
    addEllipsoid(*bear, {0, 12, 0}, 7.5, 10, 7);
    addSphere(*bear, {-0.5, 26, 0}, 7, 40);
    for (double z : {-5.2, 5.2}) {
        addSphere(*bear, {-0.5, 32.2, z}, 2.6, 20);                                       // ears
        addCylinder(*bear, -8.5, 0, 3.2, 3.4, 24, translation({0, 4, z}));                 // legs
        addSphere(*bear, {-8.5, 4, z}, 3.2, 20);
        const Placement arm = translation({-1, 18, z * 1.35}).after(rotationAbout({0, 0, 1}, -2.2));
        addCylinder(*bear, 0, 8.5, 2.7, 2.4, 24, arm);                                    // arms
        addSphere(*bear, arm.point({8.5, 0, 0}), 2.4, 16);
    }
    place(t.scene, bear, brown);
    auto light = mesh();
    addSphere(*light, {-6, 24.5, 0}, 3.2, 24);  // the muzzle
    for (double z : {-5.2, 5.2}) addCylinder(*light, -12, -11.6, 2.6, 2.6, 24, translation({0, 4, z}));  // foot pads
    place(t.scene, light, tan);
    auto features = mesh();
    addSphere(*features, {-9, 25.3, 0}, 1.2, 16);
    for (double z : {-2.6, 2.6}) addSphere(*features, {-5.8, 28.3, z}, 0.9, 12);
    place(t.scene, features, black);
    return t;
}

Model balloon() {
    Model b{{}, 0.3};
    const int latex = add(b.scene, plastic({0.78, 0.03, 0.04}, 0.1));
    const int string = add(b.scene, plastic({0.85, 0.85, 0.8}, 0.8));
    auto body = mesh();
    // A blown balloon's outline: the neck, then a teardrop rounding over the top.
    std::vector<Point2> outline{{0, 0}, {0.5, 1.2}, {2.0, 1.6}};
    for (int i = 0; i <= 20; ++i) {
        const double a = pi * i / 20, bulge = 1 - 0.28 * stableCos(a);
        outline.push_back({19 - 15 * stableCos(a), 14.5 * stableSin(a) * bulge + (i == 0 ? 1.6 : 0)});
    }
    outline.back().y = 0;
    addLathe(*body, outline, 56, translation({0, 24, 0}).after(upright));
    addCylinder(*body, 22.6, 24.2, 1.4, 0.3, 16, upright);  // the knot
    place(b.scene, body, latex);
    auto line = mesh();
    std::vector<Point2> path;
    for (int i = 0; i <= 24; ++i) {
        const double t = i / 24.0;  // down the string, swaying as it trails
        path.push_back({-2.2 * t + 2.0 * stableSin(t * 7), 22.8 * (1 - t)});
    }
    addBar(*line, path, 0.18, 0.18, 2, 8);
    place(b.scene, line, string);
    return b;
}

// The model turned the way it runs.
Scene turned(Model model) {
    const Placement turn = rotationAbout({0, 1, 0}, model.heading);
    for (SceneObject& o : model.scene.objects) o.place = turn.after(o.place);
    return model.scene;
}

// The picture's box: the photograph enlarged onto a board as long, on its longer side,
// as a rabbit at full stretch, so that each is as easy to hit as the rabbit it stands for.
Area photographArea(const Scene& scene) {
    Bounds b;
    for (const Vec3& p : scenePoints(scene)) b.include(p);
    const double w = b.high.x - b.low.x, h = b.high.y - b.low.y;
    const double k = (boardLength - 2 * boardRoom) / std::max(w, h);
    return {0, 0, int(w * k + 2 * boardRoom), int(h * k + 2 * boardRoom)};
}

// The model photographed from a little above and in front, filling the picture.
RgbaImage photograph(Scene scene, const Area& area) {
    Bounds b;
    for (const Vec3& p : scenePoints(scene)) b.include(p);
    scene.camera.orthographic = true;
    scene.camera.target = b.centre();
    scene.camera.eye = b.centre() + Vec3{0, 18, 100};
    fitOrthographic(scene.camera, outermostPoints(scenePoints(scene)), area.width, area.height, boardRoom);
    scene.lights = studioLights(scene.camera);
    scene.surroundings = studioSurroundings();
    return renderScene(scene, {area.width, area.height, 3}).colour;
}

struct Joke {
    int picture;
    Model (*model)();
    int foot;  // rows of the photograph the board's foot is cut straight from
};

const Joke jokes[] = {{1708 + CodeRunningLeft0, rubberDuck, 40},   {1708 + CodeRunningRight0, gardenGnome, 30},
                      {1708 + CodeRunningLeft1, tinCans, 30},      {1708 + CodeRunningLeft2, watermelon, 40},
                      {1708 + CodeRunningLeft3, teddyBear, 40},    {1708 + CodeRunningRight1, balloon, 8}};

}  // namespace

void addCodeModePictures(std::vector<PictureDesign>& out) {
    for (const Joke& joke : jokes) {
        const Area area = photographArea(turned(joke.model()));
        out.push_back({joke.picture, area, {}, [joke, area](const Canvas& canvas) {
                           drawCutOut(canvas, kraftCard, joke.foot, photograph(turned(joke.model()), area));
                       }});
    }
}
