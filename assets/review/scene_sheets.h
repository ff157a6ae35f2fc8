// Review sheets of the range scenes (scene-N.png and scene-N-8bit.png): each scene as
// the game shows it in 16-bit or 8-bit colour, its depth and material maps in false
// colour, and the scene again with what the game places on it drawn over it: the view
// windows at zoom 1, the Indoor range's steel places and paper face, the Distance lanes,
// the Simulator's spawn points, the Skeet trap and houses.
#pragma once
#include <string>
#include <vector>

#include "assets/art/picture_pipeline.h"
#include "assets/scenes/range_scene.h"

void writeSceneSheets(const std::string& folder, const std::vector<SceneArt>& scenes, const PictureSet& pictures,
                      const Palette& gamePalette);
