// Whether the game starts full screen or in a window: the player's preference, kept in a
// small file of its own in the game's folder (Target.Cfg keeps the engine's settings only).
#pragma once
#include <string>

// The file the preference is kept in from now on; until this is called nothing is kept.
void keepStartPreferenceIn(const std::string& folder);
// The kept preference; full screen when none is kept or the file cannot be read.
bool startsFullScreen();
// Keeps the preference (replacing the file whole); false when it cannot be written.
bool keepStartMode(bool fullScreen);
