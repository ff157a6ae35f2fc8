// Gathers the solids of a range scene by material: everything of one material that is
// laid out in the world's own coordinates becomes one mesh (its finish follows the world),
// while a thing placed whole (a turned crate, a car) keeps its own coordinates.
#pragma once
#include <map>
#include <memory>

#include "assets/render3d/primitives.h"
#include "assets/render3d/scene.h"

class SceneBuilder {
public:
    // The index of a material in the scene, added on first use.
    int use(const Material& material);
    // A box from low to high in world coordinates.
    void box(int material, Vec3 low, Vec3 high, double bevel = 0);
    // Solids made in their own coordinates, moved into the world by `place`, their finish
    // following the world.
    void add(int material, const Mesh& mesh, const Placement& place = {});
    // What is made of the material takes shadows but casts none (open ground).
    void castsNoShadows(int material);
    // A thing of its own, whose finish moves with it.
    void addObject(int material, std::shared_ptr<const Mesh> mesh, const Placement& place);

    // The scene so far: its materials and objects (camera, lights and surroundings unset).
    Scene scene() const;

private:
    std::vector<Material> materials_;
    std::map<int, Mesh> merged_;
    std::vector<SceneObject> objects_;
    std::vector<int> shadowless_;
};
