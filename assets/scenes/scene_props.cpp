/*
 * Adds furnishings straight to a finished Scene, in metres. Each function appends to the world's
 * lists, and those that bring their own materials take the index right after the push, while it is
 * still the last one.
 */
#include "assets/scenes/scene_props.h"

#include <memory>

#include "assets/render3d/primitives.h"
#include "assets/scenes/surface_patterns.h"

namespace {

// The weapons are modelled in centimetres: a placement whose axes are a hundredth long
// takes them into the scenes' metres.
Placement centimetresToMetres(const Placement& p) { return {p.xAxis * 0.01, p.yAxis * 0.01, p.zAxis * 0.01, p.origin * 0.01}; }

}  // namespace

void addWeaponResting(Scene& world, int listPosition, const WeaponPose& pose, double across, double surface, double ahead) {
    const WeaponModel& model = weaponModel(weaponRow(listPosition));
    // Scaling comes before measuring, so that the lowest point found below is in metres like
    // `surface`.
    const Placement turned = centimetresToMetres(posed(model, pose));
    double lowest = 1e300;
    for (const std::shared_ptr<const Mesh>& mesh : model.meshes)
        if (mesh) lowest = std::min(lowest, boundsOf(*mesh, turned).low.y);
    // The lift cancels the lowest point: one at -0.04 over a surface at 0.8 raises the weapon by
    // 0.84.
    addWeaponToScene(world, model, translation(at(across, surface - lowest, ahead)).after(turned), 200);
}

void addTable(Scene& world, double across, double ahead, double width, double depth, double height, double turn) {
    world.materials.push_back(timber({0.22, 0.12, 0.06}, {0.1, 0.05, 0.02}, 77));
    world.materials.back().clearcoat = 0.4;
    const int wood = int(world.materials.size() - 1);
    auto mesh = std::make_shared<Mesh>();
    addBox(*mesh, {-width / 2, height - 0.05, -depth / 2}, {width / 2, height, depth / 2}, 0.01);
    for (double x : {-width / 2 + 0.06, width / 2 - 0.1})
        for (double z : {-depth / 2 + 0.06, depth / 2 - 0.1}) addBox(*mesh, {x, 0, z}, {x + 0.05, height - 0.05, z + 0.05}, 0.005);
    // The turn is applied first, about the table's own middle, and the move after it; the other
    // way round would swing the table about the shooter.
    world.objects.push_back({mesh, translation(at(across, 0, ahead)).after(rotationAbout({0, 1, 0}, turn)), wood, 199});
}

void addDeck(Scene& world, double left, double right, double near, double far) {
    world.materials.push_back(floorBoards({0.3, 0.24, 0.17}, {0.14, 0.11, 0.08}, 0.14, 78));
    const int planks = int(world.materials.size() - 1);
    world.materials.push_back(timber({0.16, 0.11, 0.07}, {0.08, 0.05, 0.03}, 79));
    const int beam = int(world.materials.size() - 1);
    auto deck = std::make_shared<Mesh>();
    addBox(*deck, at(left, -0.3, far), at(right, 0, near), 0.005);
    world.objects.push_back({deck, {}, planks, 198});
    auto front = std::make_shared<Mesh>();
    // The beam overlaps the deck's far end by 2 cm, leaving no gap, and stands 6 cm above the
    // planks.
    addBox(*front, at(left, -0.3, far + 0.12), at(right, 0.06, far - 0.02), 0.01);
    world.objects.push_back({front, {}, beam, 197});
}
