// The pieces firearms are built of, in the weapon's coordinates (centimetres, x along the
// bore, y up, z to the right), and a builder that gathers them by material.
#pragma once
#include <vector>

#include "assets/render3d/primitives.h"
#include "assets/weapons/weapon_model.h"

class WeaponParts {
public:
    Mesh& operator[](WeaponMaterial material) { return meshes_[size_t(material)]; }
    WeaponModel finish(Vec3 muzzle, Vec3 grip, Vec3 support) const;

private:
    std::array<Mesh, weaponMaterialCount> meshes_;
};

// A barrel from x0 to its muzzle at x1 on the line y, tapering from rearRadius to
// muzzleRadius, its muzzle crowned round a bore that shows dark.
void addBarrel(Mesh& mesh, double x0, double x1, double rearRadius, double muzzleRadius, double boreRadius, double y = 0);
// A round rod along x: gas and magazine tubes, rods, pins (z: sideways from the middle).
void addRod(Mesh& mesh, double x0, double x1, double y, double radius, double z = 0);
// A flat piece given by its side outline (x, y), ±halfWidth thick about z, its rims
// rounded with radius `round`.
void addSidePiece(Mesh& mesh, const std::vector<Point2>& outline, double halfWidth, double round, double z = 0);
// A grip hanging from `top`, leaning back from the vertical by `lean` radians, from
// fore-to-aft depths depthTop to depthBottom, ±halfWidth thick.
void addGrip(Mesh& mesh, Point2 top, double lean, double length, double depthTop, double depthBottom, double halfWidth);
// A trigger guard from xBack to xFront hanging `depth` below yTop, and the trigger in it.
void addTriggerGuard(Mesh& mesh, double xBack, double xFront, double yTop, double depth, double thickness);
void addTrigger(Mesh& mesh, double x, double yTop, double length);
// A telescopic sight on the line y from its eyepiece at xEye to its objective at
// xFront, on two rings down to the receiver top at yMount.
void addScope(WeaponParts& parts, double xEye, double xFront, double y, double tubeRadius, double objectiveRadius,
              double yMount);
// A small sphere (sight beads, bolt knobs).
void addKnob(Mesh& mesh, Vec3 centre, double radius);
// A rifle cartridge: a brass case with its rim and neck, and a copper bullet; its base at
// `base`, pointing along `direction`.
void addCartridge(WeaponParts& parts, Vec3 base, Vec3 direction, double length, double radius);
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
// A ventilated rib along the top of a barrel at yBarrelTop, from x0 to x1.
void addVentRib(Mesh& mesh, double x0, double x1, double yBarrelTop, double halfWidth);
// A bolt handle on the right of a bolt at (x, y), bent down and back, with its knob.
void addBoltHandle(Mesh& stem, Mesh& knob, double x, double y, double reach);
// A revolver's cylinder on the axis at y from x0 to x1: fluted (or plain) between its
// chambers, whose mouths show dark at the front.
void addRevolverCylinder(Mesh& steel, Mesh& dark, double x0, double x1, double y, double radius, int chambers, bool fluted);
// A bipod folded forward under the barrel from its clamp at (x, y).
void addFoldedBipod(Mesh& mesh, double x, double y, double length);
// A belt of `count` linked cartridges hanging from the left of the feed at (x, y).
void addHangingBelt(WeaponParts& parts, double x, double y, int count);
// The side outline of a handgun's grip: its top edge from frontTop back to backTop, its
// front and back edges `length` long, leaning back so that they end `reach` behind where
// they start, the back swelling by `swell` into the palm and flaring back by `flare` at
// the butt.
std::vector<Point2> gripOutline(Point2 frontTop, Point2 backTop, double reach, double length, double swell,
                                double flare = 0);
