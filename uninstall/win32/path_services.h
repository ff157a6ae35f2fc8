// The file-system services of the uninstaller: deletion at the next restart on both Windows
// families, the removability test, long names, roots and drive types, empty folders,
// temporary names and starting a program.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

inline constexpr DWORD PlatformNT = VER_PLATFORM_WIN32_NT;

// The platform id of the system's version query; 2 is Windows NT, anything else 95/98.
DWORD GetPlatform();

void DeleteAtRestart(const char* path);

enum Removability { NotRemovable = 0, Removable = 1, InUse = 3 };
Removability GetRemovability(const char* path);

// Rewrites the path in place into its long form. Returns the length of the result, the size
// needed when it would not fit the capacity (the path is kept then), or 0 when a component
// cannot be found (the path is kept).
DWORD GetLongPath(char* path, DWORD capacity);
// The same for a path held in a string, which keeps its text when it cannot be converted.
void GetLongPath(std::string& path);

UINT GetRootDriveType(const char* path);
bool IsEmptyFolder(const char* path);
// Calls visit with the name of every entry of the folder but "." and "..", until it returns
// false; false then.
bool EveryFolderEntry(const char* folder, const std::function<bool(const char* name)>& visit);

// Creates a new empty file with a unique name in the folder (the temporary folder when null)
// and returns its path; empty when none could be made.
std::string MakeTempName(const char* folder, const char* extension);

// Starts the program in its own folder; null when it could not be started.
HANDLE LaunchProgram(const char* program, const char* arguments);

bool PathExists(const char* path);
bool IsFolder(const char* path);
