// Volume labels of the drives.
#pragma once
#include <cstdint>

// ":Label:" of drive number `drive` (A = 0), a pointer block; null when it has none.
char* volumeName(uint32_t drive);
// The drive number of the volume named ":Label:" (case ignored, drives C to Z), or -1.
int32_t findVolume(const char* name);