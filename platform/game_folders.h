// Where the game's folders are, as the application decides before start-up. The engine
// only ever names the program's folder (its prefix 9); an installed game makes that the
// player's own folder and reads its data from the installed one through it.
#pragma once

namespace platform {

// Native paths. programFolder becomes the folder of the program's file; its Target.Rez,
// Music and Movies are those of dataFolder (nothing is read from a folder of its own of
// those names while the two differ).
void setGameFolders(const char* programFolder, const char* dataFolder);

}  // namespace platform
