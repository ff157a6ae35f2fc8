// The four fonts of the game, each sized and coloured for where it is drawn.
#pragma once
#include <vector>

#include "assets/type/game_font.h"

std::vector<FontDesign> stageFonts();
