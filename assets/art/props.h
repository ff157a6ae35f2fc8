// Objects of the shooting range drawn into several pictures: the scoring rings, the paper
// target, the thumbtack, the bullet hole, and the still life of the title's bench.
#pragma once
#include <cstdint>
#include <vector>

#include "assets/draw/area.h"
#include "assets/draw/canvas.h"
#include "assets/render3d/primitives.h"

// A sheet of paper lying flat, casting a shadow `shadowBlur` pixels soft.
void paperSheet(const Canvas& canvas, const Area& area, uint32_t seed, double shadowBlur);
// The scoring rings of a target centred at (cx, cy): zone z (1 to 10) lies within
// ringStep × (11 − z) of the centre, zones 7 and in on the black aiming mark.
void bullseye(cairo_t* cr, double cx, double cy, double ringStep, double lineWidth);
// A bullseye target card centred at (cx, cy), `size` pixels wide, turned by `angle`,
// with `holes` shots grouped near the centre and a shadow on what lies beneath.
void paperTarget(const Canvas& canvas, double cx, double cy, double size, double angle, int holes, uint32_t seed);
// A brass thumbtack seen from above.
void thumbtack(const Canvas& canvas, double x, double y, double radius);
// A shot hole torn through paper: a ragged dark hole with short tears, a grey wipe round
// it and a lit lip; the seed shapes the tearing.
void bulletHole(cairo_t* cr, double x, double y, double radius, uint32_t seed);
// Loose cartridges and the scoped bolt-action rifle of the catalogue lying on its left side
// on the bench, seen from above and rendered in 3D with their shadows over what the
// canvas holds: the butt at `butt`, the muzzle to the right turned up by `angle`
// (radians), at `pixelsPerCentimetre`; each cartridge's base at (x, y) pointing along its
// angle.
struct LooseCartridge {
    double x, y, angle;
};
void benchStillLife(const Canvas& canvas, Point2 butt, double angle, double pixelsPerCentimetre,
                    const std::vector<LooseCartridge>& cartridges);
