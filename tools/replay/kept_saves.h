// Copies of every Target.Cfg the game saves, each taken the moment the save renames the
// new file into place, so that none is missed however many saves a frame makes.
#pragma once
#include <string>

// From now on every save is copied into the folder as save-NNNN.cfg, numbered in order.
// Under Windows, where saves do not go through the C library's rename, nothing is kept.
void keepSavedConfigsIn(const std::string& folder);
