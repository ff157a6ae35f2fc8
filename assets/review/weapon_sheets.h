// Contact sheets of the weapons: for every position of the choice list, the model in the
// studio, its map button, its two information pictures and frames of its movie, each over
// the art the game draws beneath it, in 16-bit and in 8-bit colour.
#pragma once
#include <string>
#include <vector>

#include "assets/art/picture_pipeline.h"
#include "assets/movies/movie.h"
#include "assets/type/game_font.h"

void writeWeaponSheets(const std::string& folder, const PictureSet& pictures, const std::vector<Movie>& movies,
                       const Palette& gamePalette, const std::vector<GameFont>& fonts);
