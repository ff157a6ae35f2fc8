// The uninstaller's two stages: the first copies the program to the temporary folder and
// starts the copy; the copy, the working stage, removes the installation.
#pragma once

#include <string>

// The extension of the strings copy in the temporary folder.
inline constexpr const char* StringsCopyExtension = "dat";

int RunFirstStage(const char* commandLine);
int RunWorkingStage(const char* commandLine);

// The full path of the running program.
std::string OwnProgramPath();
// Loads the strings file and its texts; shows the file's error and fails when it is unusable.
bool LoadStrings(const char* path);
