// Review sheets of the weapon in the shooter's hands, one per list position in 16-bit and
// 8-bit colour: the 25 aiming poses over the Indoor range with the catalogue's muzzle
// point of each marked (red) beside the aim point it answers (cyan), then the telescope's
// view and firing frames with their muzzle flashes; and the twenty flashes side by side.
#pragma once
#include <string>
#include <vector>

#include "assets/art/picture_pipeline.h"
#include "assets/type/game_font.h"

void writeHeldWeaponSheets(const std::string& folder, const PictureSet& pictures, const Palette& gamePalette,
                           const std::vector<GameFont>& fonts);
