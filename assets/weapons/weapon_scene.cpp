/*
 * Adds a weapon to a scene as one object for each material it uses. Each call appends its own
 * materials, so several weapons can share a scene.
 */
#include "assets/render3d/materials.h"
#include "assets/weapons/weapon_model.h"

namespace {

Material materialOf(WeaponMaterial m) {
    switch (m) {
        case WeaponMaterial::Blued: return bluedSteel();
        case WeaponMaterial::Stainless: return stainlessSteel();
        case WeaponMaterial::MatteBlack: return matteBlackMetal();
        case WeaponMaterial::Walnut: return walnut(41);
        case WeaponMaterial::BlackSynthetic: return syntheticStock({0.02, 0.02, 0.022});
        case WeaponMaterial::OliveSynthetic: return syntheticStock({0.075, 0.08, 0.045});
        case WeaponMaterial::Brass: return brass();
        case WeaponMaterial::Copper: return copper();
        case WeaponMaterial::Rubber: return rubber();
        case WeaponMaterial::Glass: return lensGlass();
    }
    return {};
}

}  // namespace

void addWeaponToScene(Scene& scene, const WeaponModel& model, const Placement& place, uint16_t firstPart) {
    for (size_t m = 0; m < weaponMaterialCount; ++m) {
        if (!model.meshes[m]) continue;
        scene.materials.push_back(materialOf(WeaponMaterial(m)));
        // The material index is the place just filled in the scene's list, while the part number
        // follows the enum and skips unused materials: with firstPart 1, walnut is 4 even if it is
        // the only mesh. A second weapon needs a firstPart at least 10 higher to keep its parts
        // distinct.
        scene.objects.push_back({model.meshes[m], place, int(scene.materials.size() - 1), uint16_t(firstPart + m)});
    }
}
