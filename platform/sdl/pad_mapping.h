// What a game pad's state does in the game, as plain arithmetic over its readings: the
// sticks move the pointer as a mouse would, the triggers and shoulders press the firing
// line's bound actions, the face buttons and the pad's arrows press keys.
//
//   left stick      the pointer (the aim on the firing line)
//   right stick     the pointer, a third as fast, for fine aiming
//   right trigger   Trigger            left trigger    SwitchAim (the telescope)
//   right shoulder  Reload (and X)     left shoulder   Breath (held)
//   Y               FireRate           A, Start        Return
//   B, Back         Escape             pad arrows      the arrow keys
#pragma once
#include <cstdint>
#include <vector>

#include "platform/gamepad.h"

namespace platform {

// The buttons in the order of SDL's game controllers.
enum PadButton : uint32_t {
    PadA, PadB, PadX, PadY, PadBack, PadGuide, PadStart, PadLeftStick, PadRightStick,
    PadLeftShoulder, PadRightShoulder, PadUp, PadDown, PadLeft, PadRight,
};

// One reading of a pad (or of every pad at once).
struct PadReading {
    int32_t leftX = 0, leftY = 0, rightX = 0, rightY = 0;  // -32768..32767, right and down positive
    int32_t leftTrigger = 0, rightTrigger = 0;             // 0..32767
    uint32_t buttons = 0;                                  // bit n: PadButton n is down
};

struct PadEvent {
    enum class Kind { Move, Press, Release } kind;
    PadPress press{};        // Press and Release
    int32_t dx = 0, dy = 0;  // Move, in frame pixels
    bool operator==(const PadEvent&) const = default;
};

// A stick pushed all the way moves the pointer this many frame pixels a second, about as
// fast as a quick mouse crosses the frame; the response grows with the square of the push
// beyond the dead zone, so small pushes aim finely.
constexpr double PadPointerSpeed = 800;
constexpr int32_t PadDeadZone = 8000;
// A trigger counts as pulled beyond half its travel, and as let go below a quarter.
constexpr int32_t TriggerPulled = 16384, TriggerLetGo = 8192;

class PadMapping {
public:
    // The sticks aside, the controls that press something.
    static constexpr int ControlCount = 14;

    // What happened since the last reading, elapsedMs ago: a pointer move first, then the
    // releases, then the presses.
    std::vector<PadEvent> update(const PadReading& reading, uint32_t elapsedMs, PadBindings bindings);
    // Lets go of everything held (the pad went away, or the window lost the foreground).
    std::vector<PadEvent> releaseAll();

private:
    struct Held {
        bool down = false;
        PadPress press{};  // what it pressed, released as it was whatever the bindings say now
    };
    Held held[ControlCount];
    double restX = 0, restY = 0;  // the part of a pixel not moved yet
    void let(int control, std::vector<PadEvent>& events);
    bool pressing(const PadPress& press) const;
};

}  // namespace platform
