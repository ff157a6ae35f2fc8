// The pieces of long guns, in the weapon's coordinates: sporting stocks, pumps'
// fore-ends, round handguards, magazines, telescopes and flash hiders.
#pragma once
#include "assets/weapons/weapon_parts.h"

// A telescopic sight on the line y from its eyepiece at xEye to its objective at
// xFront, on two rings down to the receiver top at yMount.
void addScope(WeaponParts& parts, double xEye, double xFront, double y, double tubeRadius, double objectiveRadius,
              double yMount);

// A box magazine hanging from yTop between xBack and xFront, `length` long, its edges
// curving forward as they go down (curve: the forward shift at the bottom per unit of
// length), ±halfWidth thick, with a floor plate.
void addCurvedMagazine(Mesh& mesh, double xBack, double xFront, double yTop, double length, double curve,
                       double halfWidth);

// A round handguard of `radius` round the barrel from x0 to x1, ringed with grip ribs.
void addHandguard(Mesh& mesh, double x0, double x1, double radius, double y);

// A flash hider of `radius` from x0 to the muzzle at x1.
void addFlashHider(Mesh& mesh, double x0, double x1, double radius);

// A sporting stock: butt, comb, wrist, pistol grip (or a straight grip) and fore-end as one
// rounded piece under a receiver whose bottom is at y 0 minus about 2.
struct SporterStock {
    double butt;           // x of the butt's end
    double heel, toe;      // y of the butt's top and bottom corners
    double comb;           // y of the comb ahead of the heel
    double grip;           // x of the back of the pistol grip, behind the trigger guard
    double gripCap;        // y of the grip's cap; 0 for a straight English grip
    double action;         // y of the stock's underside below the action
    double foreEnd;        // x of the fore-end's tip (at or behind the breech: no fore-end)
    double foreEndBottom;  // y of the fore-end's underside where it starts
    double halfWidth;
};

void addSporterStock(Mesh& mesh, const SporterStock& stock);

// A pump's fore-end round the magazine tube from x0 to x1, its underside at yBottom, its
// top at yTop, ringed with grip grooves.
void addPumpForend(Mesh& mesh, double x0, double x1, double yTop, double yBottom, double halfWidth);
