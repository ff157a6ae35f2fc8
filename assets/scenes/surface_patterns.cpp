/*
 * Computes the colour and finish of a surface at one point, from its position and the width of the
 * pixel seen there. Each factory at the bottom fills a Material with colours, a seed and, glass
 * and lamps apart, one of the pattern functions above. A pattern takes that Material back with the
 * point `p` and footprint `fp`, mixes filtered lines, noise and per-cell values, and returns a
 * SurfacePoint. `grain` is the second colour, whatever the pattern needs it for: mortar, stones,
 * dry grass, rust or thread. Nothing here keeps state, so equal arguments give equal results.
 */
#include "assets/scenes/surface_patterns.h"

#include <algorithm>
#include <cmath>

#include "assets/draw/noise.h"
#include "assets/render3d/solid_noise.h"
#include "assets/stable_math.h"
#include "game/layouts/scene_materials.h"

namespace {

// How much of the span `footprint` wide round t lies on lines `width` wide centred on
// every multiple of `period`: the lines box-filtered by the pixel.
double lines(double t, double period, double width, double footprint) {
    // Length of line lying between the middle of gap and line bookkeeping's start, -width/2, and
    // x: k whole lines plus the part of the current one. The difference of two such lengths over
    // the footprint is the coverage. With period 0.2, width 0.01 and footprint 0.02 at t = 0 the
    // lengths are 0.01 and 0, so coverage is 0.5.
    auto integral = [&](double x) {
        x += width / 2;
        const double k = std::floor(x / period);
        return k * width + std::min(x - k * period, width);
    };
    // Over two periods or more the coverage hardly departs from its mean, so the mean is returned
    // and no moiré is left.
    if (footprint >= period * 2) return width / period;
    // A footprint near zero would make the division below 0 / 0 or lose it to rounding, so the
    // point itself is tested: on a line or off it.
    if (footprint < period * 1e-3) {
        const double f = t + width / 2 - std::floor((t + width / 2) / period) * period;
        return f < width ? 1 : 0;
    }
    return (integral(t + footprint / 2) - integral(t - footprint / 2)) / footprint;
}

// Octaves of solid noise from features of `size` down to about a pixel, each finer one
// faded out as it nears the pixel's size; 0.5 on average.
double fractal(Vec3 p, double size, int octaves, uint32_t seed, double footprint) {
    // An octave counts in full while its feature is at least three footprints wide and not at all
    // at one. For size 0.5 and footprint 0.1 the features 0.5, 0.25 and 0.125 keep 1, 0.75 and
    // 0.125. `weight` grows by the whole amplitude even for a faded octave, which then adds a flat
    // 0.5, so brightness does not drift with distance.
    double sum = 0, weight = 0, amplitude = 1, scale = 1 / size;
    for (int o = 0; o < octaves; ++o) {
        const double feature = 1 / scale;
        const double keep = std::clamp((feature / std::max(footprint, 1e-9) - 1) / 2, 0.0, 1.0);
        const double n = solidNoise(p * scale, seed + uint32_t(o) * 1013u);
        sum += (0.5 + (n - 0.5) * keep) * amplitude;
        weight += amplitude;
        amplitude *= 0.55;
        scale *= 2;
    }
    return sum / weight;
}

// How strongly a feature of `size` still shows at this footprint (0 once it is finer than a pixel).
double shows(double size, double footprint) { return std::clamp((size / std::max(footprint, 1e-9) - 1) / 2, 0.0, 1.0); }

// A value in [0, 1) for one cell of a lattice (a brick, a board, a tile).
double cellValue(int a, int b, uint32_t seed) {
    // The top 24 bits of the hash over 2^24 stay below 1. Negative cells wrap to large unsigned
    // numbers, which is well defined, so cells left of or below the origin work too.
    return double(hash32(uint32_t(a) * 0x27D4EB2Du ^ hash32(uint32_t(b) * 0x165667B1u + seed)) >> 8) / 16777216.0;
}

// Moves metre for metre along a wall that runs along x or along z. On a wall at 45 degrees it
// would stretch by 1.41 one way and stand still the other.
double wallAlong(Vec3 p) { return p.x + p.z; }

// Lets the pattern change the colour alone; the finish stays as the factory set it.
SurfacePoint plain(const Material& m, Vec3 colour) { return {colour, m.metallic, m.roughness, m.clearcoat}; }

SurfacePoint concreteAt(const Material& m, Vec3 p, double fp) {
    const double blotch = fractal(p, 1.6, 3, m.seed, fp);
    const double speck = fractal(p, 0.012, 2, m.seed + 7, fp);
    // Noise fades to 0.5 with distance, under the 0.58 threshold, so stains vanish far off instead
    // of greying the whole floor. A reading of 0.7 gives stain 0.3 and darkens by about a tenth.
    // The shifted point and other seed keep stains from following the blotches.
    const double stain = std::max(0.0, fractal(p + Vec3{3, 1, 7}, 0.9, 2, m.seed + 9, fp) - 0.58) * 2.5;
    // The first two brackets are 1 at the noise's mean of 0.5, so the material's colour is kept on
    // average wherever there is no stain.
    const double tone = (0.8 + 0.4 * blotch) * (0.9 + 0.2 * speck) * (1 - 0.35 * stain);
    return {m.colour * tone, 0, m.roughness, 0};
}

// Rectangular units in courses, each course shifted by half a unit, with joints between.
struct Courses {
    double along, up;           // where on the wall
    double unitLength, course;  // a unit's length with its joint, a course's height
    double joint;
};

// Joint coverage and which unit the point lies on.
double jointsOf(const Courses& c, double fp, int& unit, int& row) {
    // Comparing with != 0 matters below y = 0, where an odd row gives -1 as its remainder. For
    // brick, up 0.1 is row 1, so along 0.15 shifts to 0.2625 and falls in unit 1 instead of unit
    // 0.
    row = int(std::floor(c.up / c.course));
    const double shifted = c.along + (row % 2 != 0 ? c.unitLength / 2 : 0);
    unit = int(std::floor(shifted / c.unitLength));
    const double across = lines(c.up, c.course, c.joint, fp);
    const double between = lines(shifted, c.unitLength, c.joint, fp);
    // The product is taken off so that the crossing of two joints is not counted twice. Lines are
    // centred on the unit boundaries, so the change of tone from one unit to the next lies hidden
    // under the joint.
    return std::clamp(across + between - across * between, 0.0, 1.0);
}

SurfacePoint coursedAt(const Material& m, Vec3 p, double fp, double length, double height, double variation) {
    int unit = 0, row = 0;
    const double joint = jointsOf({wallAlong(p), p.y, length, height, 0.01}, fp, unit, row);
    // The unit's own tone is centred on 1 and fades out as units shrink to a pixel. With variation
    // 0.45 it runs from 0.775 to 1.225.
    const double own = 1 + (cellValue(unit, row, m.seed) - 0.5) * variation * shows(length, fp);
    const double grime = fractal(p, 0.8, 3, m.seed + 3, fp);
    const Vec3 face = m.colour * (own * (0.85 + 0.3 * grime));
    return plain(m, lerp(face, m.grain, joint));
}

// Lengths and heights include the 1 cm joint. Blocks differ by up to 6 percent either way, bricks
// by up to 22.5.
SurfacePoint blockAt(const Material& m, Vec3 p, double fp) { return coursedAt(m, p, fp, 0.4, 0.2, 0.12); }
SurfacePoint brickAt(const Material& m, Vec3 p, double fp) { return coursedAt(m, p, fp, 0.225, 0.075, 0.45); }

SurfacePoint asphaltAt(const Material& m, Vec3 p, double fp) {
    const double stones = fractal(p, 0.008, 2, m.seed, fp);
    const double wear = fractal(p, 2.5, 3, m.seed + 5, fp);
    // A hard threshold gives the patches crisp edges. It lies above the noise's mean, so no patch
    // is left once the noise has faded.
    const double patch = fractal(p, 3.0, 2, m.seed + 11, fp) > 0.62 ? 0.82 : 1.0;
    return {m.colour * ((0.75 + 0.5 * stones) * (0.85 + 0.3 * wear) * patch), 0, m.roughness, 0};
}

SurfacePoint earthAt(const Material& m, Vec3 p, double fp) {
    const double clods = fractal(p, 0.5, 4, m.seed, fp);
    // Stones start at 0.55, just above the mean, and take over gradually: a reading of 0.75 mixes
    // in 0.6 of the stone colour.
    const double stones = std::max(0.0, fractal(p, 0.03, 2, m.seed + 3, fp) - 0.55) * 3;
    return plain(m, lerp(m.colour * (0.75 + 0.5 * clods), m.grain, std::min(1.0, stones)));
}

// Blades seen from standing height: a grain finer than a pixel wherever the ground lies,
// so that each pixel shows a shade of its own and grass looks grainy however far off.
double bladesAt(Vec3 p, uint32_t seed) { return solidNoise({p.x / 0.006, p.y / 0.0006, p.z / 0.0006}, seed); }

SurfacePoint grassAt(const Material& m, Vec3 p, double fp) {
    const double patches = fractal(p, 3.5, 3, m.seed, fp);
    const double tufts = fractal(p, 0.06, 3, m.seed + 4, fp);
    // Ramps from green at 0.52 to fully dry at 0.77. The offsets here and below move each layer to
    // another part of the noise, so that dry spots, clover and flowers do not coincide.
    const double dry = std::clamp((fractal(p + Vec3{11, 0, 5}, 5.0, 3, m.seed + 8, fp) - 0.52) * 4, 0.0, 1.0);
    // Clover and weeds in dark clumps, buttercups yellowing the grass in drifts.
    const double clover = std::clamp((fractal(p + Vec3{3, 0, 9}, 0.45, 3, m.seed + 12, fp) - 0.6) * 5, 0.0, 1.0);
    const double flowers = std::clamp((fractal(p + Vec3{7, 0, 2}, 2.2, 3, m.seed + 16, fp) - 0.62) * 4, 0.0, 1.0);
    // The layers go on in order, so clover covers dry grass and flowers tint both. Their weights
    // stay below 1 to let the blades under them show. Clover and flower colours are fixed,
    // whatever colours the material has.
    Vec3 blade = lerp(m.colour, m.grain, dry * 0.8);
    blade = lerp(blade, Vec3{0.04, 0.1, 0.045}, clover * 0.6);
    blade = lerp(blade, Vec3{0.3, 0.26, 0.04}, flowers * 0.22);
    // The one layer not filtered by the footprint, on purpose: fading it would leave distant grass
    // smooth.
    const double grain = 0.8 + 0.4 * bladesAt(p, m.seed + 20);
    return plain(m, blade * ((0.7 + 0.6 * patches) * (0.75 + 0.5 * tufts) * grain));
}

SurfacePoint mownGrassAt(const Material& m, Vec3 p, double fp) {
    const SurfacePoint g = grassAt(m, p, fp);
    // Half of each period is stripe, so the factor is 1.12 on it, 0.88 off it and 1 once the
    // stripes blur together. `featureSize` has to be above zero, as the period is divided by.
    const double stripe = lines(p.x, m.featureSize * 2, m.featureSize, fp);
    return {g.colour * (0.88 + 0.24 * stripe), g.metallic, g.roughness, g.clearcoat};
}

SurfacePoint snowAt(const Material& m, Vec3 p, double fp) {
    const double drift = fractal(p, 1.2, 3, m.seed, fp);
    const double sparkle = fractal(p, 0.004, 1, m.seed + 2, fp);
    const Vec3 hollow{0.55, 0.65, 0.85};
    // Even the middle of the drift noise, 0.5, gives 0.775 of the snow's own colour, so the blue
    // stays a tint.
    return plain(m, lerp(hollow, m.colour, 0.55 + 0.45 * drift) * (0.95 + 0.1 * sparkle));
}

SurfacePoint foliageAt(const Material& m, Vec3 p, double fp) {
    const double clumps = fractal(p, 0.35, 3, m.seed, fp);
    const double leaves = fractal(p, 0.04, 2, m.seed + 6, fp);
    // Gaps open where clumps fall below 0.45 and are full at 0.2, where they take off three
    // quarters of the light.
    const double gap = std::clamp((0.45 - clumps) * 4, 0.0, 1.0) * shows(0.2, fp);
    return plain(m, m.colour * ((0.6 + 0.8 * leaves) * (1 - 0.75 * gap)));
}

// Wood grain along `along`, with the board's own tone and dark seams every `width` across.
SurfacePoint boardAt(const Material& m, double along, double across, Vec3 p, double fp) {
    // Board edges fall on multiples of `featureSize`, where the seams are centred too, so the jump
    // in tone and grain is covered by a seam.
    const int board = int(std::floor(across / m.featureSize));
    const double seam = lines(across, m.featureSize, 0.006, fp);
    const double own = 0.8 + 0.4 * cellValue(board, 0, m.seed) * shows(m.featureSize, fp);
    // Scaling the coordinates draws the noise out into grain: features of 0.05 become about 0.6 m
    // long and 2 cm across. Adding the board number to the seed stops the grain from running on
    // into the next board.
    const double grain = fractal({along * 0.08, across * 2.5, p.y + p.x * 0.01}, 0.05, 3, m.seed + uint32_t(board), fp);
    const Vec3 wood = lerp(m.colour, m.grain, std::clamp((grain - 0.35) * 1.6, 0.0, 1.0)) * own;
    return plain(m, lerp(wood, m.grain * 0.4, seam));
}

// The same board routine serves walls and floors; only the axes handed to it differ.
SurfacePoint boardsAt(const Material& m, Vec3 p, double fp) { return boardAt(m, wallAlong(p), p.y, p, fp); }
SurfacePoint floorBoardsAt(const Material& m, Vec3 p, double fp) { return boardAt(m, p.x, p.z, p, fp); }

SurfacePoint timberAt(const Material& m, Vec3 p, double fp) {
    // Features come out about 0.67 m long in x and 1.3 cm in y and z, so a piece shows its grain
    // lengthwise only if it is built along x.
    const double grain = fractal({p.x * 0.06, p.y * 3, p.z * 3}, 0.04, 3, m.seed, fp);
    const double weather = fractal(p, 0.7, 2, m.seed + 2, fp);
    return plain(m, lerp(m.colour, m.grain, std::clamp((grain - 0.3) * 1.5, 0.0, 1.0)) * (0.85 + 0.3 * weather));
}

SurfacePoint tilesAt(const Material& m, Vec3 p, double fp) {
    const double size = m.featureSize;
    // Where two grout lines cross the sum reaches 2, so it is clamped before it serves as a mixing
    // weight.
    const double grout = std::clamp(lines(p.x, size, 0.006, fp) + lines(p.z, size, 0.006, fp), 0.0, 1.0);
    const double own = 0.9 + 0.2 * cellValue(int(std::floor(p.x / size)), int(std::floor(p.z / size)), m.seed) * shows(size, fp);
    const double scuff = fractal(p, 1.0, 3, m.seed + 4, fp);
    return plain(m, lerp(m.colour * (own * (0.88 + 0.24 * scuff)), m.grain, grout));
}

SurfacePoint ceilingTilesAt(const Material& m, Vec3 p, double fp) {
    const double grid = std::clamp(lines(p.x, 0.6, 0.024, fp) + lines(p.z, 0.6, 0.024, fp), 0.0, 1.0);
    const double fissures = fractal(p, 0.01, 2, m.seed, fp);
    const double own = 0.94 + 0.12 * cellValue(int(std::floor(p.x / 0.6)), int(std::floor(p.z / 0.6)), m.seed) * shows(0.6, fp);
    const Vec3 tile = m.colour * (own * (0.85 + 0.3 * fissures));
    // The grid lines turn partly metallic and smoother as well as changing colour: roughness 0.95
    // falls to 0.38 on a line.
    return {lerp(tile, m.grain, grid), grid * 0.6, m.roughness * (1 - 0.6 * grid), 0};
}

SurfacePoint paintedMetalAt(const Material& m, Vec3 p, double fp) {
    const double mottle = fractal(p, 0.5, 3, m.seed, fp);
    // Grime is strongest at y = 0 and below, and gone from y = 1.2 up, so heights must be measured
    // from the ground for it to sit low down.
    const double grime = std::clamp(0.6 - p.y * 0.5, 0.0, 0.6) * fractal(p, 0.15, 3, m.seed + 3, fp);
    return {m.colour * ((0.92 + 0.16 * mottle) * (1 - grime)), m.metallic, m.roughness, m.clearcoat};
}

SurfacePoint corrugatedAt(const Material& m, Vec3 p, double fp) {
    // The ridges as light and shade across the profile, averaged when they are finer than a pixel.
    const double period = 0.076, t = wallAlong(p) / period;
    // The ridges show in full up to a footprint of a third of the 7.6 cm period and are flat at a
    // whole one, where sampling the cosine would give false bands.
    const double profile = shows(period, fp) * stableCos(t * 6.283185307179586);
    const double rust = std::max(0.0, fractal(p, 0.6, 3, m.seed, fp) - 0.6) * 2;
    // Rust comes in patches and also as a band near the ground: 0.3 up to about y = 0.67, thinning
    // to nothing at 1.67.
    const Vec3 sheet = lerp(m.colour, m.grain, std::min(1.0, rust + std::clamp(0.5 - p.y * 0.3, 0.0, 0.3)));
    return {sheet * (0.85 + 0.22 * profile), m.metallic, m.roughness, 0};
}

SurfacePoint rubberAt(const Material& m, Vec3 p, double fp) {
    const double crumb = fractal(p, 0.006, 2, m.seed, fp);
    const double heap = fractal(p, 0.6, 3, m.seed + 2, fp);
    return plain(m, m.colour * ((0.6 + 0.8 * crumb) * (0.8 + 0.4 * heap)));
}

SurfacePoint upholsteryAt(const Material& m, Vec3 p, double fp) {
    const double repeat = 0.05;
    // Multiplying the two sets of lines keeps only their crossings, which leaves small spots every
    // 5 cm instead of a grid.
    const double figure = lines(p.x + p.z, repeat, 0.008, fp) * lines(p.y, repeat, 0.008, fp);
    const double weave = fractal(p, 0.003, 1, m.seed, fp);
    return plain(m, lerp(m.colour * (0.9 + 0.2 * weave), m.grain, figure * 0.8));
}

SurfacePoint carpetAt(const Material& m, Vec3 p, double fp) {
    const double repeat = 0.18;
    // Both sets run diagonally over the floor, so their crossings are small diamonds, 18 cm apart
    // along x and z with another in the middle of each square.
    const double diamonds = lines(p.x + p.z, repeat, 0.02, fp) * lines(p.x - p.z, repeat, 0.02, fp);
    const double pile = fractal(p, 0.004, 1, m.seed, fp);
    const double wear = fractal(p, 0.8, 3, m.seed + 4, fp);
    return plain(m, lerp(m.colour, m.grain, diamonds * 0.9) * ((0.85 + 0.3 * pile) * (0.85 + 0.25 * wear)));
}

SurfacePoint stripedCanvasAt(const Material& m, Vec3 p, double fp) {
    const double stripe = lines(wallAlong(p), m.featureSize * 2, m.featureSize, fp);
    const double weather = fractal(p, 0.4, 3, m.seed, fp);
    return plain(m, lerp(m.colour, m.grain, stripe) * (0.85 + 0.25 * weather));
}

SurfacePoint mouldedAt(const Material& m, Vec3 p, double fp) {
    const double pebble = fractal(p, 0.004, 1, m.seed, fp);
    const double scuff = fractal(p, 0.3, 2, m.seed + 1, fp);
    return {m.colour * ((0.94 + 0.12 * pebble) * (0.92 + 0.16 * scuff)), 0, m.roughness, m.clearcoat};
}

}  // namespace

// Fields a factory leaves out keep Material's defaults, and those it names must follow the order
// in which Material declares them.
Material concrete(Vec3 colour, uint32_t seed) {
    return {.colour = colour, .roughness = 0.85, .seed = seed, .gameMaterial = Stone, .pattern = concreteAt};
}

Material blockWall(Vec3 colour, Vec3 mortar, uint32_t seed) {
    return {.colour = colour, .grain = mortar, .roughness = 0.75, .seed = seed, .gameMaterial = Stone, .pattern = blockAt};
}

Material brickWall(Vec3 colour, Vec3 mortar, uint32_t seed) {
    return {.colour = colour, .grain = mortar, .roughness = 0.85, .seed = seed, .gameMaterial = Stone, .pattern = brickAt};
}

Material asphalt(Vec3 colour, uint32_t seed) {
    return {.colour = colour, .roughness = 0.8, .seed = seed, .gameMaterial = Stone, .pattern = asphaltAt};
}

Material earth(Vec3 colour, Vec3 stones, uint32_t seed) {
    return {.colour = colour, .grain = stones, .roughness = 0.95, .seed = seed, .gameMaterial = Earth, .pattern = earthAt};
}

Material grass(Vec3 colour, Vec3 dry, uint32_t seed) {
    return {.colour = colour, .grain = dry, .roughness = 0.9, .seed = seed, .gameMaterial = Earth, .pattern = grassAt};
}

Material mownGrass(Vec3 colour, Vec3 dry, double width, uint32_t seed) {
    return {.colour = colour, .grain = dry, .roughness = 0.9, .featureSize = width, .seed = seed, .gameMaterial = Earth,
            .pattern = mownGrassAt};
}

Material snow(uint32_t seed) {
    return {.colour = {0.86, 0.88, 0.92}, .roughness = 0.7, .seed = seed, .gameMaterial = Earth, .pattern = snowAt};
}

Material foliage(Vec3 colour, uint32_t seed) {
    return {.colour = colour, .roughness = 0.8, .seed = seed, .gameMaterial = Fabric, .pattern = foliageAt};
}

Material boards(Vec3 colour, Vec3 grain, double width, uint32_t seed) {
    return {.colour = colour, .grain = grain, .roughness = 0.7, .featureSize = width, .seed = seed, .gameMaterial = Wood,
            .pattern = boardsAt};
}

Material floorBoards(Vec3 colour, Vec3 grain, double width, uint32_t seed) {
    return {.colour = colour, .grain = grain, .roughness = 0.6, .clearcoat = 0.2, .featureSize = width, .seed = seed,
            .gameMaterial = Wood, .pattern = floorBoardsAt};
}

Material timber(Vec3 colour, Vec3 grain, uint32_t seed) {
    return {.colour = colour, .grain = grain, .roughness = 0.8, .seed = seed, .gameMaterial = Wood, .pattern = timberAt};
}

Material floorTiles(Vec3 colour, Vec3 grout, double size, uint32_t seed) {
    return {.colour = colour, .grain = grout, .roughness = 0.4, .clearcoat = 0.3, .featureSize = size, .seed = seed,
            .gameMaterial = Stone, .pattern = tilesAt};
}

Material ceilingTiles(Vec3 colour, uint32_t seed) {
    return {.colour = colour, .grain = {0.55, 0.55, 0.55}, .roughness = 0.95, .seed = seed, .gameMaterial = Fabric,
            .pattern = ceilingTilesAt};
}

// The caller chooses the game material, because the same paint goes on solid steel, thin sheet and
// plastic, which a shot should tell apart.
Material paintedMetal(Vec3 colour, double roughness, uint8_t gameMaterial, uint32_t seed) {
    return {.colour = colour, .metallic = 0, .roughness = roughness, .clearcoat = 0.15, .seed = seed,
            .gameMaterial = gameMaterial, .pattern = paintedMetalAt};
}

Material corrugatedSheet(Vec3 colour, uint32_t seed) {
    return {.colour = colour, .grain = {0.22, 0.09, 0.03}, .metallic = 0.3, .roughness = 0.55, .seed = seed,
            .gameMaterial = SheetMetal, .pattern = corrugatedAt};
}

Material rubberCrumb(uint32_t seed) {
    return {.colour = {0.025, 0.024, 0.022}, .roughness = 0.9, .seed = seed, .gameMaterial = Earth, .pattern = rubberAt};
}

Material upholstery(Vec3 colour, Vec3 thread, uint32_t seed) {
    return {.colour = colour, .grain = thread, .roughness = 0.95, .seed = seed, .gameMaterial = Fabric, .pattern = upholsteryAt};
}

Material carpet(Vec3 colour, Vec3 figure, uint32_t seed) {
    return {.colour = colour, .grain = figure, .roughness = 1, .seed = seed, .gameMaterial = Fabric, .pattern = carpetAt};
}

Material stripedCanvas(Vec3 colour, Vec3 stripe, double width, uint32_t seed) {
    return {.colour = colour, .grain = stripe, .roughness = 0.9, .featureSize = width, .seed = seed, .gameMaterial = Fabric,
            .pattern = stripedCanvasAt};
}

Material mouldedPlastic(Vec3 colour, uint32_t seed) {
    return {.colour = colour, .roughness = 0.45, .clearcoat = 0.1, .seed = seed, .gameMaterial = Plastic, .pattern = mouldedAt};
}

// Sets no pattern, seed or second colour: the look comes from the tint, low roughness and full
// clearcoat.
Material windowGlass(Vec3 tint) { return {.colour = tint, .roughness = 0.05, .clearcoat = 1, .gameMaterial = Glass}; }

// `light` may go above 1 for a bright lamp; the grey colour is only the reflectance of the
// diffuser.
Material lampGlow(Vec3 light) {
    return {.colour = {0.8, 0.8, 0.8}, .roughness = 0.6, .gameMaterial = Glass, .glow = light};
}
