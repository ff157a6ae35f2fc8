// The numbered prefixes: folders that paths in the program's own syntax start from
// ("9:Target.Rez"). Path results are pointer blocks the caller frees with freePointer.
#pragma once
#include <cstdint>

constexpr uint32_t PrefixCount = 35;

// 0 when set; -1 (reported) for a number out of range or a path that cannot be expanded,
// which leaves the prefix unchanged.
int setPrefix(uint32_t number, const char* path);
char* getPrefix(uint32_t number);
void prefixToParent(uint32_t number);
void freeAllPrefixes();
// 8 the current folder, 9 the program's folder, 34 the system folder, 32 its device and
// 33 the Windows folder.
void initStandardPrefixes();
// Prefixes 20 (installed music) and 21 (the music folder of the disc labelled "Dravik"
// when it is present, else the installed one).
void initMusicPrefixes();
