// Which folder the game takes as its own, and where its data is read from.
//
// The data folder is --data DIR when given; else the program's own folder when Target.Rez
// lies beside the program (a build or an unpacked game); else PREFIX/share/ranzer beside
// the PREFIX/bin the program lives in; else the data folder of the install this program
// was built for. The game's own folder (where Target.Cfg, LogFile.Txt and Targets are
// kept) is the data folder itself when that is the program's folder or DIR and the player
// may write there: the game is portable. Otherwise the game is installed, and its folder
// is the player's data folder, $XDG_DATA_HOME/ranzer (~/.local/share/ranzer when the
// variable is not an absolute path), one for each player of the machine.
#pragma once
#include <functional>
#include <string>

// The machine as the rule sees it.
struct FolderSurroundings {
    std::string programFolder;        // the folder of the program's file
    std::string installedDataFolder;  // where an install of this build puts the data
    std::string home;                 // $HOME
    std::string xdgDataHome;          // $XDG_DATA_HOME as set, maybe empty
    std::function<bool(const std::string& folder)> writable;
};

struct GameFolders {
    std::string data;    // Target.Rez, Music, Movies and the sample Targets
    std::string player;  // the game's own folder
    std::string error;   // why there are none: no data, or no place for the player's files
};

GameFolders chooseGameFolders(const FolderSurroundings& machine, const std::string& dataOption);

// Makes the player's folder and, when it has none yet, its Targets folder holding the
// samples of the data folder. An empty result, or why it could not.
std::string preparePlayerFolder(const GameFolders& folders);

// This process's surroundings, given the program's folder: the environment, the install
// folder it was built for, and a folder's writability tried with a file.
FolderSurroundings surroundingsOf(const std::string& programFolder);
