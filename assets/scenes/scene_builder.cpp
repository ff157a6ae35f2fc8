/*
 * Merges boxes and meshes into one mesh per material and keeps whole objects apart, until scene()
 * copies both out. Materials go by the index use() returned, so use() comes first.
 */
#include "assets/scenes/scene_builder.h"

#include <algorithm>

int SceneBuilder::use(const Material& material) {
    // Equal materials are not looked for: a second call gives a second index.
    materials_.push_back(material);
    return int(materials_.size() - 1);
}

void SceneBuilder::box(int material, Vec3 low, Vec3 high, double bevel) { addBox(merged_[material], low, high, bevel); }

void SceneBuilder::add(int material, const Mesh& mesh, const Placement& place) { merged_[material].append(mesh, place); }

void SceneBuilder::addObject(int material, std::shared_ptr<const Mesh> mesh, const Placement& place) {
    objects_.push_back({std::move(mesh), place, material, uint16_t(material + 1)});
}

void SceneBuilder::castsNoShadows(int material) { shadowless_.push_back(material); }

Scene SceneBuilder::scene() const {
    Scene s;
    s.materials = materials_;
    for (const auto& [material, mesh] : merged_) {
        if (mesh.triangles.empty()) continue;
        const bool casts = std::find(shadowless_.begin(), shadowless_.end(), material) == shadowless_.end();
        s.objects.push_back({std::make_shared<Mesh>(mesh), {}, material, uint16_t(material + 1), casts});
    }
    // Whole objects are copied as they are, so castsNoShadows() does not reach them.
    s.objects.insert(s.objects.end(), objects_.begin(), objects_.end());
    return s;
}
