#include "tools/replay/aim_control.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/fixed_point.h"
#include "game/gameplay.h"
#include "game/shooter.h"
#include "platform/platform.h"

namespace {

// Ten seconds of frames: steering that takes longer never gets there.
constexpr uint32_t MaxFrames = 600;

int32_t toFixed(double units) { return static_cast<int32_t>(std::lround(units * 65536)); }

// Whole pixels of mouse movement that cover the error at the rate, within the frame.
int32_t pixelsFor(int32_t error, int32_t perPixel, int32_t half) {
    int32_t pixels = static_cast<int32_t>(std::lround(static_cast<double>(error) / perPixel));
    return pixels < -half ? -half : pixels > half - 1 ? half - 1 : pixels;
}

}  // namespace

void AimControl::begin(double x, double y, double within) {
    x_ = toFixed(x);
    y_ = toFixed(y);
    within_ = toFixed(within);
    atTarget_ = false;
    frames_ = 0;
    failure_.clear();
}

void AimControl::beginAtTarget(TargetChoice choice, double within) {
    begin(0, 0, within);
    atTarget_ = true;
    choice_ = choice;
}

AimControl::Progress AimControl::step() {
    FixPoint shot = shotPoint();
    if (!RoundActive) {
        failure_ = "no round runs";
        return Progress::Failed;
    }
    // A moving target is met where a shot fired now would strike it, and steered for where
    // the next frame's shot must go.
    FixPoint now{x_, y_}, next{x_, y_};
    bool placed = !atTarget_ || (rangeTargetPoint(choice_, 0, &now) && rangeTargetPoint(choice_, 1, &next));
    int32_t body = bodyFactor();
    int32_t perPixelX = fixMul(fixMul(FixOne, AimRateX), body), perPixelY = fixMul(fixMul(FixOne, AimRateY), body);
    auto pixels = [&](FixPoint to, int32_t* dx, int32_t* dy) {
        *dx = perPixelX ? pixelsFor(to.x - shot.x, perPixelX, ScreenWidth / 2) : 0;
        *dy = perPixelY ? pixelsFor(to.y - shot.y, perPixelY, ScreenHeight / 2) : 0;
    };
    int32_t dx = 0, dy = 0;
    pixels(now, &dx, &dy);
    bool close = std::abs(now.x - shot.x) <= within_ && std::abs(now.y - shot.y) <= within_;
    if (placed && (close || (dx == 0 && dy == 0))) return Progress::Reached;
    pixels(next, &dx, &dy);
    if (++frames_ > MaxFrames) {
        char text[120];
        if (placed)
            std::snprintf(text, sizeof text, "the shot point stayed at %.2f, %.2f for %u frames", shot.x / 65536.0,
                          shot.y / 65536.0, MaxFrames);
        else
            std::snprintf(text, sizeof text, "no target came up to aim at in %u frames", MaxFrames);
        failure_ = text;
        return Progress::Failed;
    }
    platform::postMessage(platform::WM_MOUSEMOVE, 0, platform::pointParam(ScreenWidth / 2 + dx, ScreenHeight / 2 + dy));
    return Progress::Steering;
}
