// The eleven range scenes, each designed in its own file, and their renders.
#pragma once
#include <vector>

#include "assets/scenes/range_scene.h"

RangeScene indoorRange();    // 0
RangeScene distanceRange();  // 1
RangeScene storeFront();     // 2
RangeScene alleyway();       // 3
RangeScene warehouse();      // 4
RangeScene cityStreet();     // 5
RangeScene airplaneCabin();  // 6
RangeScene skeetField();     // 7
RangeScene plinkingRange();  // 8
RangeScene nightRange();     // 9
RangeScene winterField();    // 10

// Scenes 0 to 10, in order.
std::vector<RangeScene> rangeScenes();
// Each scene's picture and maps, in scene order; every render works on all threads.
std::vector<SceneArt> renderRangeScenes(const std::vector<RangeScene>& scenes);
