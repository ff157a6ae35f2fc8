// The generator's 3D renderer: solids that are closed and face outwards, pictures that
// are the same for any number of threads, depth and part buffers that agree with the
// picture's own coverage, edges shared by triangles that leave no cracks, shadows
// that fall away from the light, lenses given by focal length and shifted axis, and
// lamps and glowing surfaces.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "assets/render3d/camera_view.h"
#include "assets/render3d/primitives.h"
#include "assets/render3d/renderer.h"
#include "assets/render3d/studio_lights.h"
#include "assets/work/parallel_jobs.h"

namespace {


// Volume enclosed by a mesh and the size of the vector sum of its faces (0 for a closed
// surface), from its triangles' windings.
struct Closure {
    double volume = 0, openness = 0;
};

Closure closureOf(const Mesh& m) {
    double volume = 0;
    Vec3 area{};
    for (const MeshTriangle& t : m.triangles) {
        const Vec3 a = m.vertices[t.a].position, b = m.vertices[t.b].position, c = m.vertices[t.c].position;
        volume += dot(a, cross(b, c)) / 6;
        area = area + cross(b - a, c - a) / 2;
    }
    return {volume, length(area)};
}

TEST(Render3dSolids, AreClosedFaceOutwardsAndHoldTheirVolume) {
    struct Case {
        const char* name;
        std::function<void(Mesh&)> build;
        double volume, tolerance;  // relative
    };
    const Case cases[] = {
        {"box", [](Mesh& m) { addBox(m, {-1, -2, -3}, {1, 2, 3}, 0); }, 48, 1e-9},
        // Less its twelve edge prisms and, at each corner, all but a small tetrahedron.
        {"bevelled box", [](Mesh& m) { addBox(m, {-1, -1, -1}, {1, 1, 1}, 0.2); }, 8 - 12 * 0.02 * 1.6 - 8 * 0.008 * 5 / 6, 1e-9},
        {"cylinder", [](Mesh& m) { addCylinder(m, 0, 4, 1, 1, 96); }, pi * 4, 0.01},
        {"cone", [](Mesh& m) { addCylinder(m, 0, 3, 1, 0, 96); }, pi, 0.01},
        {"sphere", [](Mesh& m) { addSphere(m, {1, 2, 3}, 2, 96); }, 4 * pi * 8 / 3, 0.01},
        {"lathe with creases", [](Mesh& m) { addLathe(m, {{0, 0}, {0, 1}, {2, 1}, {2, 0.5}, {3, 0.5}, {3, 0}}, 96); },
         pi * (2 + 0.25), 0.01},
        // Pappus: the turned angle times the outline's area times its centroid's radius.
        {"lathe sector", [](Mesh& m) { addLatheSector(m, {{0, 1}, {2, 1}, {2, 3}, {0, 3}}, 0.3, 0.3 + pi / 2, 48); },
         pi / 2 * 4 * 2, 1e-3},
        {"extrusion", [](Mesh& m) { addExtrusion(m, {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, -1, 1, 0); }, 12, 1e-9},
        {"rounded extrusion", [](Mesh& m) { addExtrusion(m, {{0, 3}, {0, 0}, {4, 0}, {4, 3}}, 0, 2, 0.3); }, 24, 0.06},
        {"loft", [](Mesh& m) { addLoft(m, {{0, 1, -1, 1, 2}, {5, 1, -1, 1, 2}}, 96); }, pi * 5, 0.01},
        {"bar", [](Mesh& m) { addBar(m, {{0, 0}, {5, 0}}, 1, 1, 2, 96); }, pi * 5, 0.01},
    };
    for (const Case& c : cases) {
        Mesh m;
        c.build(m);
        const Closure k = closureOf(m);
        EXPECT_NEAR(k.volume, c.volume, c.volume * c.tolerance) << c.name << " (negative: turned inside out)";
        EXPECT_LT(k.openness, 1e-6 * c.volume) << c.name << " has a hole";
        for (const MeshTriangle& t : m.triangles) {
            const Vec3 a = m.vertices[t.a].position, b = m.vertices[t.b].position, cc = m.vertices[t.c].position;
            const Vec3 face = cross(b - a, cc - a);
            const Vec3 n = m.vertices[t.a].normal + m.vertices[t.b].normal + m.vertices[t.c].normal;
            ASSERT_GT(dot(face, n), 0) << c.name << ": a triangle faces against its normals";
        }
    }
}

// A blued sphere behind a walnut box, both on a shadow ground, lit from the top left.
Scene testScene(bool orthographic) {
    Scene s;
    s.materials = {bluedSteel(), walnut(3)};
    s.materials[0].gameMaterial = 4;
    s.materials[1].gameMaterial = 3;
    auto sphere = std::make_shared<Mesh>();
    addSphere(*sphere, {0, 0, 0}, 3, 48);
    auto box = std::make_shared<Mesh>();
    addBox(*box, {-2, -2, -2}, {2, 2, 2}, 0.3);
    s.objects.push_back({sphere, translation({1.5, 0, -2}), 0, 7});
    s.objects.push_back({box, translation({-1.5, -1, 3}), 1, 3});
    s.camera.eye = {0, 4, 30};
    s.camera.target = {0, 0, 0};
    s.camera.orthographic = orthographic;
    s.camera.viewHeight = 14;
    s.camera.fieldOfView = 0.5;
    s.lights = studioLights(s.camera);
    s.surroundings = studioSurroundings();
    ShadowGround ground;
    ground.point = {0, -3, 0};
    s.ground = ground;
    return s;
}

TEST(Render3d, GivesTheSameBytesForAnyNumberOfThreads) {
    const Scene scene = testScene(false);
    setWorkerThreads(1);
    const Render one = renderScene(scene, {160, 120, 3});
    setWorkerThreads(5);
    const Render five = renderScene(scene, {160, 120, 3});
    const Render again = renderScene(scene, {160, 120, 3});
    for (const Render* r : {&five, &again}) {
        ASSERT_EQ(r->colour.pixels.size(), one.colour.pixels.size());
        for (size_t i = 0; i < one.colour.pixels.size(); ++i) {
            const Rgba a = one.colour.pixels[i], b = r->colour.pixels[i];
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << "pixel " << i;
        }
        EXPECT_EQ(r->depth, one.depth);
        EXPECT_EQ(r->part, one.part);
        EXPECT_EQ(r->material, one.material);
        EXPECT_EQ(r->groundShade, one.groundShade);
    }
}

TEST(Render3d, DepthAndPartsAgreeWithThePicturesCoverage) {
    for (bool orthographic : {false, true}) {
        const Scene scene = testScene(orthographic);
        const RenderSize size{200, 150, 3};
        const Render r = renderScene(scene, size);
        const CameraView view(scene.camera, size.width, size.height);
        int sphere = 0, box = 0;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                const size_t i = size_t(y) * size_t(size.width) + size_t(x);
                const uint16_t part = r.part[i];
                // The part buffer says "something" exactly where most of the pixel is covered.
                ASSERT_EQ(part != 0, r.colour.pixels[i].a >= 128) << "pixel " << x << ", " << y << " orthographic " << orthographic;
                ASSERT_EQ(part != 0, std::isfinite(r.depth[i])) << "pixel " << x << ", " << y;
                if (part == 0) {
                    ASSERT_EQ(r.material[i], 0) << "pixel " << x << ", " << y;
                    continue;
                }
                ASSERT_TRUE(part == 7 || part == 3) << "pixel " << x << ", " << y;
                // The material buffer names the same surface's material.
                ASSERT_EQ(r.material[i], part == 7 ? 4 : 3) << "pixel " << x << ", " << y;
                // Where the sphere shows, the depth is that of the sphere along the pixel's ray.
                Vec3 origin, direction;
                view.ray(x + 0.5, y + 0.5, origin, direction);
                if (part != 7) {
                    ++box;
                } else {
                    ++sphere;
                    const Vec3 centre{1.5, 0, -2};
                    const double along = dot(centre - origin, direction);
                    const double miss = length(origin + direction * along - centre);
                    if (miss > 2.6) continue;  // too close to the rim to compare within a pixel
                    const double hit = along - std::sqrt(9 - miss * miss);
                    const double expected = dot(direction * hit + origin - scene.camera.eye, view.forward());
                    EXPECT_NEAR(r.depth[i], expected, 0.05) << "pixel " << x << ", " << y;
                }
            }
        EXPECT_GT(sphere, 500);
        EXPECT_GT(box, 500);
        // The box stands in front of the sphere: where both project, the box shows.
        const Vec3 overlap = view.project({-0.2, 0, 1});
        EXPECT_EQ(r.part[size_t(overlap.y) * size_t(size.width) + size_t(overlap.x)], 3);
    }
}

TEST(Render3d, TrianglesSharingEdgesLeaveNoCracks) {
    // A disc of many thin triangles meeting at its centre, seen face on, fills every
    // pixel inside it completely. Its centre sits on a sample, so that its upright and
    // level edges run exactly through samples.
    Scene s;
    s.materials = {stainlessSteel()};
    auto disc = std::make_shared<Mesh>();
    addCylinder(*disc, 0, 0.5, 5, 5, 256);
    const double halfSample = 0.5 / 24;  // 96 pixels of 3 samples over 12 units
    s.objects.push_back({disc, translation({halfSample, -halfSample, 0}).after(rotationAbout({0, 1, 0}, -pi / 2)), 0, 1});
    s.camera.eye = {0, 0, 20};
    s.camera.orthographic = true;
    s.camera.viewHeight = 12;
    s.lights = studioLights(s.camera);
    const Render r = renderScene(s, {96, 96, 3});
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const double dx = (x + 0.5 - 48) / 8, dy = (y + 0.5 - 48) / 8;
            if (dx * dx + dy * dy < 4.7 * 4.7) {
                ASSERT_EQ(r.colour.pixels[size_t(y) * 96 + size_t(x)].a, 255) << "pixel " << x << ", " << y;
            }
        }
}

TEST(Render3d, ShadowsFallDownAndRightOfWhatCastsThem) {
    const Scene scene = testScene(true);
    const Render r = renderScene(scene, {200, 150, 3});
    double objectX = 0, objectY = 0, objects = 0, shadeX = 0, shadeY = 0, shade = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            const size_t i = size_t(y) * 200 + size_t(x);
            if (r.part[i] != 0) {
                objectX += x;
                objectY += y;
                objects += 1;
            } else {
                shadeX += x * r.groundShade[i];
                shadeY += y * r.groundShade[i];
                shade += r.groundShade[i];
            }
        }
    ASSERT_GT(shade, 0) << "no shadow on the ground";
    EXPECT_GT(shadeX / shade, objectX / objects + 5);
    EXPECT_GT(shadeY / shade, objectY / objects + 5);
}

TEST(Render3d, AFocalLengthAndAShiftedAxisPlaceWorldPointsWhereAPinholeDoes) {
    Camera camera;
    camera.eye = {0, 1.6, 0};
    camera.target = {0, 1.6, -1};
    camera.focalLength = 1.25;  // 750 pixels of a 600-pixel-high picture
    camera.axisX = 0.1;         // 60 pixels right of the middle
    camera.axisY = -0.2;        // 120 pixels above it
    const CameraView view(camera, 1200, 600);
    // A point 6 units in front, 2 to the right and 1.6 below the eye.
    const Vec3 p = view.project({2, 0, -6});
    EXPECT_NEAR(p.x, 600 + 60 + 750 * 2 / 6.0, 1e-9);
    EXPECT_NEAR(p.y, 300 - 120 + 750 * 1.6 / 6.0, 1e-9);
    EXPECT_NEAR(p.z, 6, 1e-12);
}

TEST(Render3d, LampsFallOffWithDistanceAndTheirConeAndGlowingSurfacesShine) {
    // A wide grey floor seen from straight above, a lamp hanging over its left part
    // aimed down, and a glowing tile on its right part.
    Scene s;
    Material grey{.colour = {0.5, 0.5, 0.5}, .roughness = 1};
    Material lit = grey;
    lit.glow = {0.3, 0.3, 0.3};
    s.materials = {grey, lit};
    auto floor = std::make_shared<Mesh>();
    addBox(*floor, {-10, -1, -5}, {10, 0, 5}, 0);
    auto tile = std::make_shared<Mesh>();
    addBox(*tile, {6, 0, -1}, {8, 0.01, 1}, 0);
    s.objects.push_back({floor, {}, 0, 1});
    s.objects.push_back({tile, {}, 1, 2});
    s.camera.eye = {0, 30, 0};
    s.camera.target = {0, 0, 0};
    s.camera.up = {0, 0, -1};
    s.camera.orthographic = true;
    s.camera.viewHeight = 10;
    s.surroundings = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    Light lamp;
    lamp.atPoint = true;
    lamp.position = {-5, 2, 0};
    lamp.colour = {4, 4, 4};
    lamp.focus = 8;
    s.lights = {lamp};
    const Render r = renderScene(s, {200, 100, 1});
    auto level = [&](double worldX) { return int(r.colour.pixels[50 * 200 + size_t((worldX + 10) * 10)].r); };
    // Brightest under the lamp, darker further off, dark outside its cone.
    EXPECT_GT(level(-5), level(-3));
    EXPECT_GT(level(-3), level(-1) + 10);
    EXPECT_LT(level(3), 8);
    // Beside it, only the glowing tile gives light of its own.
    EXPECT_GT(level(7), 100);
    EXPECT_LT(level(4.5), 8);
}

}  // namespace
