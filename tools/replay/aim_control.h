// Steers the firing line's shot point to a world point the way a player does, by moving
// the mouse frame after frame, for `aim` in replay scripts.
#pragma once
#include <cstdint>
#include <string>

#include "tools/replay/range_targets.h"

class AimControl {
public:
    enum class Progress { Steering, Reached, Failed };

    // World units, as the firing line's scene is laid out.
    void begin(double x, double y, double within);
    // The range's target, wherever it stands or flies (rangeTargetPoint): steel plates,
    // pigeons and field targets come up at places of their own choosing, and move.
    void beginAtTarget(TargetChoice choice, double within);
    // Called once a frame: looks where the last frame left the shot point and moves the
    // mouse for the next. Reached when the shot point lies within the distance asked on
    // both axes, or as near as a whole pixel of mouse movement can bring it.
    Progress step();
    // Why steering failed.
    const std::string& failure() const { return failure_; }

private:
    int32_t x_ = 0, y_ = 0, within_ = 0;  // 16.16
    bool atTarget_ = false;
    TargetChoice choice_ = TargetChoice::Any;
    uint32_t frames_ = 0;
    std::string failure_;
};
