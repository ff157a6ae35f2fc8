// Turns picture designs into the game's indexed pictures, in order, so that a
// picture can be drawn over those already made beneath it.
#pragma once
#include <map>
#include <vector>

#include "assets/art/picture_design.h"
#include "assets/image/indexed_picture.h"

using PictureSet = std::map<int, IndexedPicture>;

// The screen as the game composes it from the given pictures, bottom first, cut to area.
RgbaImage composeScreen(const PictureSet& pictures, const std::vector<int>& order, const Area& area);

IndexedPicture renderPicture(const PictureDesign& design, const PictureSet& done);
