/*
 * Lists the scenes in number order and renders them one after another, so that each picture stands
 * at its scene's position.
 */
#include "assets/scenes/range_scenes.h"

std::vector<RangeScene> rangeScenes() {
    return {indoorRange(), distanceRange(), storeFront(), alleyway(), warehouse(), cityStreet(), airplaneCabin(), skeetField(), plinkingRange(), nightRange(), winterField()};
}

std::vector<SceneArt> renderRangeScenes(const std::vector<RangeScene>& scenes) {
    std::vector<SceneArt> art;
    for (const RangeScene& scene : scenes) art.push_back(renderRangeScene(scene));
    return art;
}
