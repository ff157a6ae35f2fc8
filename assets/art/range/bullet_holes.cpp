// The marks shots leave in the Indoor face (1672 to 1675): a single bullet hole, and
// three patterns of shot from tight to open. They are drawn as squares scaled with the
// face; the dark of each hole is large within its square so that it still shows when
// the face is far and the square is a few pixels wide.
#include <cmath>
#include <vector>

#include "assets/art/props.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "assets/draw/noise.h"
#include "assets/stable_math.h"

namespace {

constexpr int singleHole = 1672, firstShotPattern = 1673;
constexpr int singleSide = 24, patternSide = 80;

// The torn paper round a hole: the sheet's tone, ragged at its edge.
constexpr double paperTone[] = {0.90, 0.87, 0.77};

struct Hole {
    double x, y, radius;
    uint32_t seed;
};

// Holes with their fringes of torn paper, a fringe about twice its hole's radius. The
// fringes go first, so that holes close together tear into each other.
void tornHoles(cairo_t* cr, const std::vector<Hole>& holes) {
    for (const Hole& h : holes) {
        Dice dice(h.seed);
        radialPolygon(cr, h.x, h.y, 13, dice.range(0, 1), [&](int) { return h.radius * dice.range(1.8, 2.25); });
        cairo_set_source_rgb(cr, paperTone[0], paperTone[1], paperTone[2]);
        cairo_fill(cr);
    }
    for (const Hole& h : holes) bulletHole(cr, h.x, h.y, h.radius, h.seed + 1);
}

void drawSingleHole(const Canvas& canvas) {
    tornHoles(canvas.cr(), {{singleSide / 2.0, singleSide / 2.0, 5.4, 1672}});
}

// Pellets spread round the point of aim, denser at the middle; the tightest pattern also
// tears a ragged hole where the shot column struck whole.
struct ShotPattern {
    double spread;
    int pellets;
    double coreHole;  // 0 for none
};
constexpr ShotPattern patterns[] = {{17, 16, 7.5}, {26, 20, 0}, {36, 24, 0}};

void drawShotPattern(const Canvas& canvas, int which) {
    const ShotPattern& p = patterns[which];
    const double c = patternSide / 2.0;
    Dice dice(uint32_t(1673 + which));
    std::vector<Hole> holes;
    if (p.coreHole > 0) holes.push_back({c, c, p.coreHole, dice.next()});
    for (int i = 0; i < p.pellets; ++i) {
        const double a = dice.range(0, 2 * M_PI), d = p.spread * stablePow(dice.range(0.02, 1), 0.7);
        const double radius = dice.range(2.2, 2.8);
        holes.push_back({c + stableCos(a) * d, c + stableSin(a) * d, radius, dice.next()});
    }
    tornHoles(canvas.cr(), holes);
}

}  // namespace

void addBulletHolePictures(std::vector<PictureDesign>& out) {
    out.push_back({singleHole, {0, 0, singleSide, singleSide}, {}, drawSingleHole});
    for (int i = 0; i < 3; ++i)
        out.push_back({firstShotPattern + i, {0, 0, patternSide, patternSide}, {},
                       [i](const Canvas& canvas) { drawShotPattern(canvas, i); }});
}
