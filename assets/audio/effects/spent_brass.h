// A fired case falling on the concrete of the stand: bright brass that rings, bounces
// ever closer together and rolls to rest.
#pragma once
#include <cstdint>

#include "assets/audio/synth.h"

// `size` 0.5 to 1.5 scales the case: larger rings lower and longer and falls from higher.
Samples spentBrass(uint64_t seed, double size);
