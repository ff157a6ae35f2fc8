/*
 * Draws faults from one random stream, frame by frame: a display loss is a single event, while a
 * lasting fault is counted down and then cleared.
 */
#include "tools/monkey/machine_trouble.h"

#include "platform/headless/harness.h"

namespace {

// About once in five minutes of play each; the lasting ones hold for five seconds.
constexpr uint64_t DisplayLossChance = 18000;
// Shared by three kinds, so each starts about once in 3 * 6000 = 18000 idle frames.
constexpr uint64_t LastingFaultChance = 6000;
constexpr uint64_t LastingFrames = 300;

}  // namespace

void MachineTrouble::frame() {
    if (random_() % DisplayLossChance == 0) headless::loseSurfaces(random_() % 2 == 0);
    if (framesLeft_) {
        if (--framesLeft_ == 0) end();
        return;
    }
    if (random_() % LastingFaultChance != 0) return;
    framesLeft_ = LastingFrames;
    switch (random_() % 3) {
        case 0: headless::injectFileFault(headless::FileFault::DiskFull, ""); break;
        case 1: headless::injectFileFault(headless::FileFault::ReadOnly, ""); break;
        default: headless::refuseSoundBuffers(true); break;
    }
}

void MachineTrouble::end() {
    // Clears both sorts, whichever was on.
    headless::injectFileFault(headless::FileFault::None, "");
    headless::refuseSoundBuffers(false);
    framesLeft_ = 0;
}
