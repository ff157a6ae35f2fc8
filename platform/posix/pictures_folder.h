// The folder a desktop keeps the user's pictures in (the XDG user folder PICTURES).
#pragma once
#include <string>

namespace platform {

// As xdg-user-dir tells it (run directly, without a shell), else as the user-dirs.dirs of
// $XDG_CONFIG_HOME (~/.config) sets XDG_PICTURES_DIR. Empty when neither names one, or
// names the home folder itself, which is how a user turns the folder off.
std::string picturesFolder();

// XDG_PICTURES_DIR in the text of a user-dirs.dirs file: "$HOME/..." or an absolute path,
// in double quotes; empty when it is not set there.
std::string picturesFolderInUserDirs(const std::string& text, const std::string& home);

}  // namespace platform
