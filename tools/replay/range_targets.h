// Where a shot must go to strike the range's target, for `aim-target` in replay scripts:
// the Indoor target, a clay pigeon in flight, or a field target standing up.
#pragma once
#include <cstdint>

#include "game/gameplay.h"

enum class TargetChoice { Any, Innocent, Opponent };

// The world point at which a shot fired in `framesAhead` frames' time (one tick each)
// strikes the target: the Indoor target's centre; the first pigeon in flight, where it
// will have been drawn; the best-scoring spot of the nearest field target of that choice
// that stands whole for a while yet, where no nearer target or scenery is in front of it.
// False while there is none.
bool rangeTargetPoint(TargetChoice choice, uint32_t framesAhead, FixPoint* point);
