// Cartridges standing on their bases, seen from the side: the shape of each from its real
// dimensions in millimetres, and the drawing of it, lit from the left.
#pragma once
#include <cairo.h>

#include "assets/draw/textures.h"

enum class BulletShape { Spitzer, RoundNose, FlatNose, SemiWadcutter, HollowPoint };
enum class CaseMetal { Brass, Nickel };

// A metallic cartridge. Diameters and heights in mm, heights from the base up.
struct MetallicCartridge {
    double overallLength, caseLength;
    double baseDiameter, rimDiameter;
    bool rimmed;      // a rim wider than the case, no extractor groove
    bool belted;      // a raised belt just above the groove
    double shoulderHeight, shoulderDiameter;  // shoulderHeight 0: a straight case
    double neckHeight, neckDiameter;
    BulletShape bullet;
    Tone jacket;      // copper, or lead for a bare lead bullet
    double tipLength;  // painted or exposed lead tip; 0 for none
    Tone tip;
    CaseMetal metal;
};

// A shotgun shell: a plastic hull on a brass head, closed by a folded crimp.
struct ShotgunShell {
    double length, diameter, rimDiameter, headHeight;
    Tone hull;
};

// Drawn with the base's middle at (x, baseY), `scale` pixels per millimetre, every
// diameter widened by `widen` so that a slim cartridge still reads when small.
void drawCartridge(cairo_t* cr, const MetallicCartridge& c, double x, double baseY, double scale, double widen);
void drawShell(cairo_t* cr, const ShotgunShell& s, double x, double baseY, double scale, double widen);
