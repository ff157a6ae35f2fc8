// Turns picture designs into the game's indexed pictures; a picture drawn over others
// is made after them, so that its soft edges take their colours.
#pragma once
#include <map>
#include <vector>

#include "assets/art/picture_design.h"
#include "assets/image/indexed_picture.h"

using PictureSet = std::map<int, IndexedPicture>;

// The screen as the game composes it from the given pictures, bottom first, cut to area.
RgbaImage composeScreen(const PictureSet& pictures, const std::vector<int>& order, const Area& area);

// Every design made, on all worker threads: each picture as soon as the pictures beneath
// it are made. A picture drawn over one that no design makes is refused.
PictureSet renderPictures(const std::vector<PictureDesign>& designs);
