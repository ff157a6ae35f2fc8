// Objects of the shooting range drawn into several pictures: the paper target, the
// cartridge, the thumbtack and the bullet hole.
#pragma once
#include <cstdint>

#include "assets/draw/area.h"
#include "assets/draw/canvas.h"

// A sheet of paper lying flat, casting a shadow `shadowBlur` pixels soft.
void paperSheet(const Canvas& canvas, const Area& area, uint32_t seed, double shadowBlur);
// A bullseye target card centred at (cx, cy), `size` pixels wide, turned by `angle`,
// with `holes` shots grouped near the centre and a shadow on what lies beneath.
void paperTarget(const Canvas& canvas, double cx, double cy, double size, double angle, int holes, uint32_t seed);
// A rifle cartridge lying with its base at (x, y), `length` long, pointing along `angle`.
void cartridge(const Canvas& canvas, double x, double y, double length, double angle);
// A brass thumbtack seen from above.
void thumbtack(const Canvas& canvas, double x, double y, double radius);
// A shot hole torn through paper: a ragged dark hole with short tears, a grey wipe round
// it and a lit lip; the seed shapes the tearing.
void bulletHole(cairo_t* cr, double x, double y, double radius, uint32_t seed);
// A scoped bolt-action rifle lying on its side, butt at `buttX`, bore line at `boreY`,
// muzzle to the right (it may run off the picture).
void scopedRifle(const Canvas& canvas, double buttX, double boreY, double length);
