/*
 * Draws a scene in stages that each depend on the one before. Triangles are placed in the world,
 * clipped, projected to a grid of samples and listed per square tile; depth maps are then built
 * for the shadow-casting lights. After that, one job per tile finds the nearest triangle at each
 * sample and shades each pixel once per visible surface. Tile jobs share the prepared data without
 * changing it and write only their own pixels, so the order in which they run does not affect the
 * result. Ground shade is worked out last, from the same triangles.
 */
#include "assets/render3d/renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "assets/draw/noise.h"
#include "assets/render3d/camera_view.h"
#include "assets/render3d/depth_view.h"
#include "assets/render3d/ground_shade.h"
#include "assets/render3d/lighting.h"
#include "assets/render3d/tone_curve.h"
#include "assets/render3d/triangle_raster.h"
#include "assets/stable_math.h"
#include "assets/work/parallel_jobs.h"

namespace {

constexpr int tileSize = 16;  // pixels
// Marks a sample that no triangle has reached; real values are indices into Prepared::triangles.
constexpr uint32_t noTriangle = std::numeric_limits<uint32_t>::max();

// A corner in every space the later steps need. `grid` counts samples, not pixels, and stays zero
// until clipping is finished; `depth` is the camera-space z.
struct RasterVertex {
    Point2 grid;
    double depth;
    Vec3 world, object, normal;
};

// Stores nearness as a plane over the grid, so that the depth test at a sample costs two
// multiplications instead of an interpolation from the corners.
struct RasterTriangle {
    uint32_t v[3];
    uint32_t surface;  // unique over the scene
    uint32_t object;
    double a, b, c;  // nearness (larger is nearer) over the sample grid: a x + b y + c
    Vec3 face;       // unit normal of the triangle in the world
};

// Filled by prepare() and only read afterwards. `tiles` runs row by row and holds indices into
// `triangles`; a triangle is listed in several tiles when its box spans them.
struct Prepared {
    std::vector<RasterVertex> vertices;
    std::vector<RasterTriangle> triangles;
    std::vector<WorldTriangle> world;
    std::vector<WorldTriangle> shadowCasters;  // of the objects that cast shadows
    std::vector<std::vector<uint32_t>> tiles;
    int tilesAcross = 0, tilesDown = 0;
};

// Both forms vary linearly across the picture, which depth itself does not under perspective.
// Midway on screen between depths 2 and 4, 1/depth is 0.375, a depth of about 2.67 rather than 3.
double nearness(const CameraView& view, double depth) { return view.orthographic() ? -depth : 1 / depth; }

// The grid position is left empty because addTriangle projects after clipping. The blended normal
// is not unit length; shadeGroup normalises after its own blend.
RasterVertex between(const RasterVertex& p, const RasterVertex& q, double t) {
    return {{}, p.depth + (q.depth - p.depth) * t, lerp(p.world, q.world, t), lerp(p.object, q.object, t),
            lerp(p.normal, q.normal, t)};
}

// Clips one triangle, projects what remains, splits it into a fan and lists each piece in its
// tiles. Clipping has to come before projection, since perspective divides by depth.
void addTriangle(Prepared& out, const CameraView& view, const RasterVertex (&corner)[3], uint32_t surface,
                 uint32_t object, double nearest, int samples) {
    // Clip against the nearest distance drawn.
    RasterVertex polygon[4];
    int count = 0;
    // Walks the edges, keeping corners at or beyond `nearest` and adding a point where an edge
    // crosses it. Depths 1 and 3 with `nearest` 2 give t = 0.5. One corner cut off leaves four
    // points and two leave three, so four slots are enough. The divisor cannot be zero, as the
    // ends lie on different sides.
    for (int i = 0; i < 3; ++i) {
        const RasterVertex& p = corner[i];
        const RasterVertex& q = corner[(i + 1) % 3];
        if (p.depth >= nearest) polygon[count++] = p;
        if ((p.depth >= nearest) != (q.depth >= nearest))
            polygon[count++] = between(p, q, (nearest - p.depth) / (q.depth - p.depth));
    }
    if (count < 3) return;
    // Taken from the unclipped corners, so both pieces of a clipped triangle share one face
    // normal.
    const Vec3 face = normalised(cross(corner[1].world - corner[0].world, corner[2].world - corner[0].world));
    for (int k = 0; k < count; ++k) {
        RasterVertex& v = polygon[k];
        const Vec3 c = view.toCamera(v.world);
        v.grid = view.toGrid({c.x, c.y, v.depth});
    }
    // Three points make one triangle and four make two, both starting at polygon[0].
    for (int k = 1; k + 1 < count; ++k) {
        const RasterVertex* v[3] = {&polygon[0], &polygon[k], &polygon[k + 1]};
        const double det = (v[1]->grid.x - v[0]->grid.x) * (v[2]->grid.y - v[0]->grid.y) -
                           (v[2]->grid.x - v[0]->grid.x) * (v[1]->grid.y - v[0]->grid.y);
        // Twice the signed area on the grid; zero would divide by zero here and again in
        // shadeGroup. Either sign passes, so surfaces seen from behind are kept and turned round
        // when shaded.
        if (det == 0) continue;
        const double n0 = nearness(view, v[0]->depth), n1 = nearness(view, v[1]->depth), n2 = nearness(view, v[2]->depth);
        RasterTriangle t{};
        // Solves for the plane through the three corners. Corners (0,0), (4,0), (0,4) with
        // nearness 1, 2, 3 have det 16 and give a = 0.25, b = 0.5, c = 1; at (2,2) that makes 2.5,
        // midway between the last two.
        t.a = ((n1 - n0) * (v[2]->grid.y - v[0]->grid.y) - (n2 - n0) * (v[1]->grid.y - v[0]->grid.y)) / det;
        t.b = ((n2 - n0) * (v[1]->grid.x - v[0]->grid.x) - (n1 - n0) * (v[2]->grid.x - v[0]->grid.x)) / det;
        t.c = n0 - t.a * v[0]->grid.x - t.b * v[0]->grid.y;
        t.surface = surface;
        t.object = object;
        t.face = face;
        const uint32_t first = uint32_t(out.vertices.size());
        for (int i = 0; i < 3; ++i) {
            out.vertices.push_back(*v[i]);
            t.v[i] = first + uint32_t(i);
        }
        const uint32_t index = uint32_t(out.triangles.size());
        out.triangles.push_back(t);
        // Into every tile its box touches.
        const double tilePoints = double(tileSize) * samples;
        // Clamping keeps the indices on the picture, and a box wholly outside gives an empty
        // range. At 3 samples per side a tile is 48 grid points wide, so a box from x = 40 to 100
        // goes into columns 0 to 2.
        const double lowX = std::min({v[0]->grid.x, v[1]->grid.x, v[2]->grid.x});
        const double highX = std::max({v[0]->grid.x, v[1]->grid.x, v[2]->grid.x});
        const double lowY = std::min({v[0]->grid.y, v[1]->grid.y, v[2]->grid.y});
        const double highY = std::max({v[0]->grid.y, v[1]->grid.y, v[2]->grid.y});
        const int tx0 = std::max(0, int(std::floor(lowX / tilePoints))), tx1 = std::min(out.tilesAcross - 1, int(std::floor(highX / tilePoints)));
        const int ty0 = std::max(0, int(std::floor(lowY / tilePoints))), ty1 = std::min(out.tilesDown - 1, int(std::floor(highY / tilePoints)));
        for (int ty = ty0; ty <= ty1; ++ty)
            for (int tx = tx0; tx <= tx1; ++tx) out.tiles[size_t(ty * out.tilesAcross + tx)].push_back(index);
    }
}

Prepared prepare(const Scene& scene, const CameraView& view, const RenderSize& size) {
    Prepared out;
    // Rounded up so that a partial tile covers the remainder: a width of 100 needs 7 tiles, the
    // last only 4 pixels wide.
    out.tilesAcross = (size.width + tileSize - 1) / tileSize;
    out.tilesDown = (size.height + tileSize - 1) / tileSize;
    out.tiles.resize(size_t(out.tilesAcross) * size_t(out.tilesDown));
    uint32_t surfaceBase = 0;
    for (size_t o = 0; o < scene.objects.size(); ++o) {
        const SceneObject& object = scene.objects[o];
        if (object.material < 0 || size_t(object.material) >= scene.materials.size())
            throw std::invalid_argument("a scene object names a material the scene does not have");
        const Mesh& mesh = *object.mesh;
        std::vector<RasterVertex> placed;
        placed.reserve(mesh.vertices.size());
        // Vertices are placed once per object, since triangles share them by index.
        for (const MeshVertex& v : mesh.vertices) {
            const Vec3 world = object.place.point(v.position);
            placed.push_back({{}, view.toCamera(world).z, world, v.position, object.place.direction(v.normal)});
        }
        for (const MeshTriangle& t : mesh.triangles) {
            const RasterVertex corner[3] = {placed[t.a], placed[t.b], placed[t.c]};
            // World triangles are stored unclipped, so geometry too close to the eye to be drawn
            // can still cast shadows.
            out.world.push_back({corner[0].world, corner[1].world, corner[2].world});
            if (object.castsShadows) out.shadowCasters.push_back(out.world.back());
            addTriangle(out, view, corner, surfaceBase + t.surface, uint32_t(o), scene.camera.nearest, size.samplesPerSide);
        }
        // Shifts the next object's surface numbers past this one's: after an object with 5
        // surfaces, surface 2 of the next becomes 7. This relies on each mesh numbering its
        // surfaces below surfaceCount.
        surfaceBase += mesh.surfaceCount;
    }
    return out;
}

// The size of a pixel in world units where the camera looks.
double pixelFootprint(const Camera& camera, int height) {
    if (camera.orthographic) return camera.viewHeight / height;
    const double distance = length(camera.target - camera.eye);
    // The focal length is in picture heights, so distance 10, focal length 2 and 500 rows give 10
    // / 1000 = 0.01 units per pixel.
    if (camera.focalLength > 0) return distance / (camera.focalLength * height);
    return 2 * distance * stableTan(camera.fieldOfView / 2) / height;
}

// One pixel's samples sorted into the surfaces they see.
struct SampleGroup {
    uint32_t surface;
    int count;
    // Sums of the sample centres; divided by `count` they give the group's middle on the grid.
    double sumX, sumY;
    double sumNearness;
};

// Its methods are const and keep their working buffers on the call, so one instance serves all the
// tile jobs. It holds references, so everything passed in must outlive it.
class TileRenderer {
public:
    TileRenderer(const Scene& scene, const CameraView& view, const Prepared& prepared, const Lighting& lighting,
                 double pixelLift, const RenderSize& size, Render& out)
        : scene_(scene), view_(view), prepared_(prepared), lighting_(lighting), pixelLift_(pixelLift), size_(size),
          out_(out) {}

    void render(int tileX, int tileY) const {
        const int s = size_.samplesPerSide;
        const int px0 = tileX * tileSize, py0 = tileY * tileSize;
        const int px1 = std::min(size_.width, px0 + tileSize), py1 = std::min(size_.height, py0 + tileSize);
        const int gx0 = px0 * s, gy0 = py0 * s, gw = (px1 - px0) * s, gh = (py1 - py0) * s;
        // Starts at minus infinity because orthographic nearness is negative; zero would hide
        // objects in front of the camera.
        std::vector<float> near(size_t(gw) * size_t(gh), -std::numeric_limits<float>::infinity());
        std::vector<uint32_t> which(near.size(), noTriangle);
        for (uint32_t index : prepared_.tiles[size_t(tileY * prepared_.tilesAcross + tileX)]) {
            const RasterTriangle& t = prepared_.triangles[index];
            const Point2 a = prepared_.vertices[t.v[0]].grid, b = prepared_.vertices[t.v[1]].grid,
                         c = prepared_.vertices[t.v[2]].grid;
            rasteriseTriangle(a, b, c, gx0, gy0, gx0 + gw, gy0 + gh, [&](int x, int y) {
                const float n = float(t.a * (x + 0.5) + t.b * (y + 0.5) + t.c);
                const size_t i = size_t(y - gy0) * size_t(gw) + size_t(x - gx0);
                // On a tie the triangle listed first stays. Lists follow scene order, so the
                // winner does not depend on threads.
                if (n > near[i]) {
                    near[i] = n;
                    which[i] = index;
                }
            });
        }
        for (int py = py0; py < py1; ++py)
            for (int px = px0; px < px1; ++px) resolve(px, py, near, which, gx0, gy0, gw);
    }

private:
    // Groups a pixel's samples by surface, shades each group once and blends the results by sample
    // count; the largest group supplies depth, part and material.
    void resolve(int px, int py, const std::vector<float>& near, const std::vector<uint32_t>& which, int gx0, int gy0,
                 int gw) const {
        const int s = size_.samplesPerSide;
        // Room for 7 x 7 samples that each see a different surface; renderScene's limit on
        // samplesPerSide must stay in step with this.
        SampleGroup groups[49];
        int groupCount = 0, empty = 0;
        for (int j = 0; j < s; ++j)
            for (int i = 0; i < s; ++i) {
                const int gx = px * s + i, gy = py * s + j;
                const size_t at = size_t(gy - gy0) * size_t(gw) + size_t(gx - gx0);
                if (which[at] == noTriangle) {
                    ++empty;
                    continue;
                }
                const uint32_t surface = prepared_.triangles[which[at]].surface;
                int g = 0;
                while (g < groupCount && groups[g].surface != surface) ++g;
                if (g == groupCount) groups[groupCount++] = {surface, 0, 0, 0, 0};
                groups[g].count++;
                groups[g].sumX += gx + 0.5;
                groups[g].sumY += gy + 0.5;
                groups[g].sumNearness += near[at];
            }
        const size_t pixel = size_t(py) * size_t(size_.width) + size_t(px);
        // Depends on the pixel's position alone, so the value is the same whichever thread draws
        // the tile.
        const uint32_t turn = hash32(uint32_t(px) * 73856093u ^ uint32_t(py) * 19349663u);
        Vec3 sum{};
        int covered = 0, most = 0, mostGroup = -1;
        for (int g = 0; g < groupCount; ++g) {
            sum = sum + shadeGroup(groups[g], px, py, s, which, gx0, gy0, gw, turn) * double(groups[g].count);
            covered += groups[g].count;
            // A tie goes to the group met first in scan order.
            if (groups[g].count > most) {
                most = groups[g].count;
                mostGroup = g;
            }
        }
        // The buffers show the surface that covers most of the pixel, where surfaces cover most of it.
        if (covered <= empty) mostGroup = -1;
        const int all = s * s;
        Rgba& c = out_.colour.pixels[pixel];
        if (covered > 0) {
            // The colour averages only the covered samples and is not darkened by empty ones;
            // alpha carries the coverage. With 5 of 9 samples covered, alpha is (1275 + 4) / 9 =
            // 142.
            const Vec3 straight = sum / double(covered);
            c = {toPictureLevel(straight.x), toPictureLevel(straight.y), toPictureLevel(straight.z),
                 uint8_t((covered * 255 + all / 2) / all)};
        }
        if (mostGroup >= 0) {
            const SampleGroup& g = groups[mostGroup];
            const double nearness = g.sumNearness / g.count;
            // Undoes nearness() on the mean, so perspective depth comes from averaged reciprocals.
            out_.depth[pixel] = float(view_.orthographic() ? -nearness : 1 / nearness);
            // Surface numbers are not shared between objects, so any triangle of the group leads
            // to the right object.
            const SceneObject& object = scene_.objects[representative(g, px, py, s, which, gx0, gy0, gw).object];
            out_.part[pixel] = object.part;
            out_.material[pixel] = scene_.materials[size_t(object.material)].gameMaterial;
        }
    }

    // The triangle of the group's sample nearest the group's middle.
    const RasterTriangle& representative(const SampleGroup& g, int px, int py, int s, const std::vector<uint32_t>& which,
                                         int gx0, int gy0, int gw) const {
        // The middle itself may fall on another surface or in a gap, so the closest sample that
        // belongs to the group is chosen. A group has at least one sample, so `chosen` is always
        // set.
        const double mx = g.sumX / g.count, my = g.sumY / g.count;
        double best = 1e300;
        uint32_t chosen = noTriangle;
        for (int j = 0; j < s; ++j)
            for (int i = 0; i < s; ++i) {
                const int gx = px * s + i, gy = py * s + j;
                const uint32_t t = which[size_t(gy - gy0) * size_t(gw) + size_t(gx - gx0)];
                if (t == noTriangle || prepared_.triangles[t].surface != g.surface) continue;
                const double d = (gx + 0.5 - mx) * (gx + 0.5 - mx) + (gy + 0.5 - my) * (gy + 0.5 - my);
                if (d < best) {
                    best = d;
                    chosen = t;
                }
            }
        return prepared_.triangles[chosen];
    }

    // Shades at the middle of the group's samples rather than of the pixel, so a surface covering
    // just a corner is shaded where it is visible.
    Vec3 shadeGroup(const SampleGroup& g, int px, int py, int s, const std::vector<uint32_t>& which, int gx0, int gy0,
                    int gw, uint32_t turn) const {
        const RasterTriangle& t = representative(g, px, py, s, which, gx0, gy0, gw);
        const RasterVertex& a = prepared_.vertices[t.v[0]];
        const RasterVertex& b = prepared_.vertices[t.v[1]];
        const RasterVertex& c = prepared_.vertices[t.v[2]];
        const Point2 p{g.sumX / g.count, g.sumY / g.count};
        const double det = (b.grid.x - a.grid.x) * (c.grid.y - a.grid.y) - (c.grid.x - a.grid.x) * (b.grid.y - a.grid.y);
        // Weights of the corners from ratios of areas on the grid; `det` is nonzero because
        // addTriangle dropped flat triangles.
        double l1 = ((p.x - a.grid.x) * (c.grid.y - a.grid.y) - (c.grid.x - a.grid.x) * (p.y - a.grid.y)) / det;
        double l2 = ((b.grid.x - a.grid.x) * (p.y - a.grid.y) - (p.x - a.grid.x) * (b.grid.y - a.grid.y)) / det;
        double l0 = 1 - l1 - l2;
        // A group can span several triangles, so its middle may lie outside the chosen one.
        // Clamping avoids extrapolating past the corners, and the division by `total` below makes
        // the weights sum to 1 again.
        l0 = std::clamp(l0, 0.0, 1.0);
        l1 = std::clamp(l1, 0.0, 1.0);
        l2 = std::clamp(l2, 0.0, 1.0);
        // Grid weights are not surface weights under perspective. Equal weights at depths 1 and 3
        // become 0.5 and 0.167, or 0.75 and 0.25 once scaled: the nearer corner counts for more.
        if (!view_.orthographic()) {
            l0 /= a.depth;
            l1 /= b.depth;
            l2 /= c.depth;
        }
        const double total = l0 + l1 + l2;
        l0 /= total;
        l1 /= total;
        l2 /= total;
        const Vec3 world = a.world * l0 + b.world * l1 + c.world * l2;
        const Vec3 object = a.object * l0 + b.object * l1 + c.object * l2;
        Vec3 normal = normalised(a.normal * l0 + b.normal * l1 + c.normal * l2);
        const Vec3 eye = view_.towardsEye(world);
        Vec3 face = t.face;
        // Both normals turn together, so that the shadow offset and the shading use the side being
        // seen.
        if (dot(face, eye) < 0) {  // the back of a surface
            face = -face;
            normal = -normal;
        }
        const double facing = dot(normal, eye);
        // A blended normal can lean away from the eye near an outline. This adds just enough of
        // `eye` to bring it back: a facing of -0.1 adds 0.12.
        if (facing < 0.02) normal = normalised(normal + eye * (0.02 - facing));
        const Material& material = scene_.materials[size_t(scene_.objects[t.object].material)];
        // Shadow lookups start a little off the surface, so that it does not shade itself.
        const Vec3 lifted = world + face * pixelLift_;
        // A pixel spans more of a surface seen at a slant.
        const double footprint = view_.gridPointSize(view_.toCamera(world).z) * size_.samplesPerSide / std::max(facing, 0.15);
        // The material is looked up by the mesh's own coordinates, so its pattern stays fixed to
        // the object wherever it is placed.
        return shade(lighting_, surfaceAt(material, object, footprint), lifted, normal, eye, turn);
    }

    const Scene& scene_;
    const CameraView& view_;
    const Prepared& prepared_;
    const Lighting& lighting_;
    double pixelLift_;  // how far shadow lookups start off a surface
    const RenderSize& size_;
    Render& out_;
};

}  // namespace

// Checks the sizes and the light count before any work, and throws std::invalid_argument if they
// do not fit.
Render renderScene(const Scene& scene, const RenderSize& size) {
    // An odd count per side makes the total odd, so covered and empty samples can never be equal
    // in a pixel.
    if (size.width <= 0 || size.height <= 0 || size.samplesPerSide < 1 || size.samplesPerSide > 7 ||
        size.samplesPerSide % 2 == 0)
        throw std::invalid_argument("a render needs a size and an odd number of samples per side up to 7");
    if (scene.lights.size() > maxLights) throw std::invalid_argument("a scene has at most eight lights");
    const CameraView view(scene.camera, size.width, size.height, size.samplesPerSide);
    const Prepared prepared = prepare(scene, view, size);
    const double footprint = pixelFootprint(scene.camera, size.height);

    // Shadow maps of the lights that cast shadows, as fine as the picture's pixels.
    std::vector<std::unique_ptr<DepthView>> maps;
    // Holds plain pointers into `maps`, which must therefore live until the tiles are drawn. Each
    // map is allocated separately, so its address stays put as `maps` grows.
    Lighting lighting{scene, {}};
    GroundLight groundLight{nullptr, 0};
    for (const Light& light : scene.lights) {
        // Every light gets an entry, null when it has no map, so that indices match scene.lights.
        lighting.shadowMaps.push_back(nullptr);
        if (!light.castsShadows || light.atPoint) continue;
        maps.push_back(std::make_unique<DepthView>(prepared.shadowCasters, -light.towards, footprint, 2048));
        lighting.shadowMaps.back() = maps.back().get();
        // The ground takes its shadow from the first light that has a map; without one the view
        // stays null.
        if (!groundLight.view) groundLight = {maps.back().get(), light.size};
    }
    const double lift = footprint * 1.2;

    Render out;
    out.width = size.width;
    out.height = size.height;
    out.colour = RgbaImage(size.width, size.height);
    // These are the values left in pixels that resolve() does not write. The buffers must have
    // their full size before the jobs start, since the jobs write by index.
    out.depth.assign(size_t(size.width) * size_t(size.height), std::numeric_limits<float>::infinity());
    out.part.assign(out.depth.size(), 0);
    out.material.assign(out.depth.size(), 0);
    const TileRenderer tiles(scene, view, prepared, lighting, lift, size, out);
    // Job numbers run along the rows: with 7 tiles across, job 9 is column 2, row 1.
    runJobs(size_t(prepared.tilesAcross) * size_t(prepared.tilesDown), [&](size_t i) {
        tiles.render(int(i % size_t(prepared.tilesAcross)), int(i / size_t(prepared.tilesAcross)));
    });
    if (scene.ground) {
        // Looks down on all objects against the ground's normal, including those left out of the
        // shadow maps.
        const DepthView heights(prepared.world, -scene.ground->normal, footprint, 2048);
        out.groundShade = groundShade(*scene.ground, view, heights, groundLight, lift, size.width, size.height, size.samplesPerSide);
    }
    return out;
}
