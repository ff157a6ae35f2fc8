// Volume labels of the drives, and the music folders that depend on the disc.
#pragma once
#include <cstdint>

// ":Label:" of drive number `drive` (A = 0), a pointer block; null when it has none.
char* volumeName(uint32_t drive);
// The drive number of the volume named ":Label:" (case ignored, drives C to Z), or -1.
int32_t findVolume(const char* name);
// Prefixes 20 (installed music) and 21 (the music folder of the disc labelled "Dravik"
// when it is present, else the installed one).
void initMusicPrefixes();
