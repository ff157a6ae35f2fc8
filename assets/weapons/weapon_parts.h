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
// A small sphere (sight beads, bolt knobs).
void addKnob(Mesh& mesh, Vec3 centre, double radius);
// A rifle cartridge: a brass case with its rim and neck, and a copper bullet; its base at
// `base`, pointing along `direction`.
void addCartridge(WeaponParts& parts, Vec3 base, Vec3 direction, double length, double radius);

// The side outline of a handgun's grip: its top edge from frontTop back to backTop, its
// front and back edges `length` long, leaning back so that they end `reach` behind where
// they start, the back swelling by `swell` into the palm and flaring back by `flare` at
// the butt.
std::vector<Point2> gripOutline(Point2 frontTop, Point2 backTop, double reach, double length, double swell,
                                double flare = 0);
