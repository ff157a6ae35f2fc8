// Review sheets: every picture as a PNG, and the screens of the asset set composed as
// the game draws them, in 16-bit colour and in 8-bit colour through the game palette.
#pragma once
#include <string>
#include <vector>

#include "assets/art/picture_pipeline.h"
#include "assets/scenes/range_scene.h"
#include "assets/type/game_font.h"

// `samples` are the sample Targets folder's pictures, shown on the custom-target screen;
// the scenes' depth maps hide the Simulator's figures behind nearer scenery.
void writeReviewSheets(const std::string& folder, const PictureSet& pictures, const Palette& gamePalette,
                       const std::vector<GameFont>& fonts, const std::vector<RgbaImage>& samples,
                       const std::vector<SceneArt>& scenes);
// The screens of those names, as their review sheets show them in 16-bit colour, each as
// folder/NAME.png; a name that is no screen is an error.
void writeScreens(const std::string& folder, const std::vector<std::string>& names, const PictureSet& pictures,
                  const std::vector<GameFont>& fonts, const std::vector<RgbaImage>& samples,
                  const std::vector<SceneArt>& scenes);
