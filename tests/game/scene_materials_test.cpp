// The materials of the scenery, cell by cell against the table of the firing line: the
// impact sounds each value plays, its ricochet chance and the class a miss on it reports.
#include <gtest/gtest.h>

#include "game/layouts/scene_materials.h"

namespace {

TEST(SceneMaterials, EveryValueHasItsSoundsChanceAndClass) {
    const struct {
        uint32_t first, count, chance, impactClass;
    } expected[10] = {{0, 0, 0, 0},      {198, 4, 30, 1}, {181, 5, 0, 2},  {213, 3, 10, 3}, {198, 4, 30, 1},
                      {244, 4, 10, 5},   {164, 4, 30, 6}, {227, 2, 10, 7}, {198, 4, 30, 1}, {168, 2, 0, 9}};
    for (int m = 0; m < 10; ++m) {
        EXPECT_EQ(materialImpacts[m].sounds.first, expected[m].first) << "material " << m;
        EXPECT_EQ(materialImpacts[m].sounds.count, expected[m].count) << "material " << m;
        EXPECT_EQ(materialImpacts[m].ricochetChance, expected[m].chance) << "material " << m;
        EXPECT_EQ(materialImpacts[m].impactClass, expected[m].impactClass) << "material " << m;
    }
}

}  // namespace
