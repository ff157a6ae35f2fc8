#include "assets/movies/weapon_turntables.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "assets/image/quantise.h"
#include "assets/render3d/framing.h"
#include "assets/stable_math.h"
#include "assets/weapons/weapon_views.h"
#include "assets/work/parallel_jobs.h"
#include "game/catalogue.h"
#include "menus/layouts/weapon_info_layout.h"
#include "tools/authoring/flc_writer.h"

namespace {

constexpr double elevation = 0.5;   // how steeply the camera looks down into the case
constexpr double firstYaw = -0.45;  // the first frame shows the right side turned towards the viewer
constexpr double floorGap = 0.4;    // between the weapon's lowest point and the case's floor
// The weapon hangs in the case: its shadow on the floor is faint.
constexpr double caseShadow = 0.35;
// Shadow lighter than this stays clear, so the movie's edge melts into the case.
constexpr int faintestShadow = 12;

double yawOf(int frame) { return firstYaw + 2 * pi * frame / turntableFrameCount; }

// One camera for the whole turn, so the weapon keeps its size: it holds the weapon and
// the shadow it casts on the floor in every frame.
Camera turntableCamera(const WeaponModel& model, int width, int height) {
    Camera camera;
    camera.fieldOfView = 0.42;
    camera.eye = Vec3{0, stableSin(elevation), stableCos(elevation)} * 250;
    camera.target = {0, 0, 0};
    const Light key = weaponScene(model, posed(model, {}), camera, Backing::Floor, floorGap).lights.front();
    const Vec3 towards = normalised(key.towards);
    const double floor = -(model.bounds.high.y - model.bounds.low.y) / 2 - floorGap;
    Scene still;
    addWeaponToScene(still, model, posed(model, {}));
    const std::vector<Vec3> outline = outermostPoints(scenePoints(still));
    std::vector<Vec3> points;
    for (int frame = 0; frame < turntableFrameCount; ++frame) {
        const Placement turn = rotationAbout({0, 1, 0}, yawOf(frame));
        for (const Vec3& q : outline) {
            const Vec3 p = turn.point(q);
            points.push_back(p);
            // Where its shadow falls, and how far the shadow's soft edge spreads there.
            const Vec3 shadow = p - towards * ((p.y - floor) / towards.y);
            const double spread = (p.y - floor) * key.size * 1.5 + 1;
            for (const Vec3& d : {Vec3{spread, 0, 0}, Vec3{-spread, 0, 0}, Vec3{0, 0, spread}, Vec3{0, 0, -spread}})
                points.push_back(shadow + d);
        }
    }
    fitPerspective(camera, points, width, height, 3);
    return camera;
}

std::string movieFileName(int row) {
    const std::string name = weaponRecords[row].MovieName;
    const std::string folder = "Movies:";
    if (name.compare(0, folder.size(), folder) != 0) throw std::logic_error("weapon movie outside the Movies folder: " + name);
    return name.substr(folder.size());
}

Movie encodeTurntable(int row, const std::vector<RgbaImage>& frames, const RgbaImage& beneath) {
    // One palette for the whole movie, from all its frames at once.
    RgbaImage all(frames[0].width, frames[0].height * int(frames.size()));
    for (size_t f = 0; f < frames.size(); ++f)
        std::copy(frames[f].pixels.begin(), frames[f].pixels.end(), all.pixels.begin() + long(f * frames[f].pixels.size()));
    int used = 0;
    const Palette palette = highColourPalette(colourHistogram(all), used);
    std::vector<authoring::IndexedPicture> pictures;
    Movie movie{movieFileName(row), {}, {}};
    for (const RgbaImage& frame : frames) {
        authoring::IndexedPicture picture;
        picture.width = uint32_t(frame.width);
        picture.height = uint32_t(frame.height);
        // Without diffusion, so that still parts stay still from frame to frame.
        picture.pixels = mapToPalette(frame, palette, used, false);
        for (size_t i = 0; i < 256; ++i) {
            picture.palette[3 * i] = palette[i].r;
            picture.palette[3 * i + 1] = palette[i].g;
            picture.palette[3 * i + 2] = palette[i].b;
        }
        if (pictures.size() % turntableReviewStep == 0) {
            RgbaImage shown = beneath;
            for (size_t i = 0; i < shown.pixels.size(); ++i)
                if (const uint8_t index = picture.pixels[i]) shown.pixels[i] = {palette[index].r, palette[index].g, palette[index].b, 255};
            movie.reviewFrames.push_back(std::move(shown));
        }
        pictures.push_back(std::move(picture));
    }
    authoring::FlicOptions options;
    options.speed = turntableFrameMilliseconds;
    movie.bytes = authoring::encodeFlic(pictures, options);
    return movie;
}

RgbaImage artBeneathTheMovie(const PictureSet& pictures) {
    return composeScreen(pictures, {weaponInfoBackground, weaponInfoBackgroundOverlay}, areaOf(weaponMovieBounds));
}

// The turning weapon's frames as they will show on the screen, in true colour: opaque
// where the movie draws, clear elsewhere.
std::vector<RgbaImage> turntableFrames(int row, const RgbaImage& beneath) {
    const Area box = areaOf(weaponMovieBounds);
    const WeaponModel& model = weaponModel(row);
    const Camera camera = turntableCamera(model, box.width, box.height);
    std::vector<RgbaImage> frames;
    for (int frame = 0; frame < turntableFrameCount; ++frame) {
        Scene scene = weaponScene(model, posed(model, {.yaw = yawOf(frame)}), camera, Backing::Floor, floorGap);
        scene.ground->shadowStrength = caseShadow;
        const Render render = renderScene(scene, {box.width, box.height, 3});
        RgbaImage out(box.width, box.height);
        for (size_t i = 0; i < out.pixels.size(); ++i) {
            const Rgba weapon = render.colour.pixels[i];
            const uint8_t shadow = render.groundShade[i];
            if (weapon.a == 0 && shadow < faintestShadow) continue;
            Rgba ground = beneath.pixels[i];
            ground.a = 255;
            out.pixels[i] = blendOver(weapon, blendOver({0, 0, 0, shadow}, ground));
        }
        frames.push_back(std::move(out));
    }
    return frames;
}

}  // namespace

std::vector<Movie> weaponTurntables(const PictureSet& pictures) {
    std::vector<Movie> movies(WeaponCount);
    const RgbaImage beneath = artBeneathTheMovie(pictures);
    runJobs(WeaponCount, [&](size_t row) { movies[row] = encodeTurntable(int(row), turntableFrames(int(row), beneath), beneath); });
    return movies;
}
