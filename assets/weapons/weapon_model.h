// A firearm of the catalogue as a 3D model: its meshes by material, in the weapon's own
// coordinates, in centimetres: x along the bore towards the muzzle, y up, z towards the
// weapon's right side, the bore on the x axis and the breech face at x 0. Every picture
// and movie of a weapon, and its pictures in the shooter's hands, are rendered from it.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/render3d/scene.h"

enum class WeaponMaterial : uint8_t {
    Blued,
    Stainless,
    MatteBlack,  // phosphated or anodised steel and alloy
    Walnut,
    BlackSynthetic,
    OliveSynthetic,
    Brass,
    Copper,
    Rubber,
    Glass,
};
inline constexpr size_t weaponMaterialCount = 10;

struct WeaponModel {
    std::array<std::shared_ptr<const Mesh>, weaponMaterialCount> meshes;  // null where unused
    Vec3 muzzle;   // the middle of the muzzle's face
    Vec3 grip;     // where the firing hand holds it
    Vec3 support;  // where the other hand holds it (the grip again on a handgun)
    Bounds bounds;
};

// The weapon of a catalogue row (0 to 21), proportioned from its Length and BarrelLength;
// built once for the run, on whichever thread asks first.
const WeaponModel& weaponModel(int row);
// The catalogue row of a position of the weapon choice list.
int weaponRow(int listPosition);

// The model's meshes as objects of a scene, placed by `place`, with the weapon materials
// added to the scene's materials; each material is its own part, numbered from `firstPart`.
void addWeaponToScene(Scene& scene, const WeaponModel& model, const Placement& place, uint16_t firstPart = 1);
