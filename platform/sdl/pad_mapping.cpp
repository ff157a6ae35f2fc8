/*
 * Compares each pad reading with what was held after the last one and returns only the changes, as
 * pointer moves, presses and releases. Sticks give a speed whose fractions of a pixel carry over
 * between calls; buttons and triggers run through one table whose index also picks their slot in
 * `held`. Controls may share a press, so it is sent when the first goes down and released when the
 * last comes up.
 */
#include "platform/sdl/pad_mapping.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {

namespace {

enum class Source { Button, LeftTrigger, RightTrigger };

struct Control {
    Source source;
    uint32_t button;  // for Source::Button
    bool bound;       // presses what its action is bound to, else `fixed`
    PadAction action;
    PadPress fixed;
};

constexpr PadPress key(uint8_t scanCode, bool extended = false) { return PadPress{0, scanCode, extended}; }
constexpr PadPress ReturnKey = key(0x1C), EscapeKey = key(0x01);

constexpr Control controls[] = {
    {Source::RightTrigger, 0, true, PadAction::Trigger, {}},
    {Source::LeftTrigger, 0, true, PadAction::SwitchAim, {}},
    {Source::Button, PadRightShoulder, true, PadAction::Reload, {}},
    {Source::Button, PadX, true, PadAction::Reload, {}},
    {Source::Button, PadLeftShoulder, true, PadAction::Breath, {}},
    {Source::Button, PadY, true, PadAction::FireRate, {}},
    {Source::Button, PadA, false, {}, ReturnKey},
    {Source::Button, PadStart, false, {}, ReturnKey},
    {Source::Button, PadB, false, {}, EscapeKey},
    {Source::Button, PadBack, false, {}, EscapeKey},
    {Source::Button, PadUp, false, {}, key(0x48, true)},
    {Source::Button, PadDown, false, {}, key(0x50, true)},
    {Source::Button, PadLeft, false, {}, key(0x4B, true)},
    {Source::Button, PadRight, false, {}, key(0x4D, true)},
};

constexpr int32_t StickFull = 32767;
constexpr double FineAimShare = 1.0 / 3;
constexpr uint32_t LongestStepMs = 100;  // a stall never throws the pointer across the frame

// A trigger at 12000 stays down if it was down but does not go down if it was up, so small
// wavering near one threshold sends no string of presses.
bool isDown(const Control& c, const PadReading& r, bool wasDown) {
    if (c.source == Source::Button) return (r.buttons >> c.button & 1) != 0;
    const int32_t travel = c.source == Source::LeftTrigger ? r.leftTrigger : r.rightTrigger;
    return wasDown ? travel >= TriggerLetGo : travel > TriggerPulled;
}

// Adds a stick's move over that time to (x, y); false when it rests in its dead zone.
bool addStick(int32_t sx, int32_t sy, double speed, double seconds, double& x, double& y) {
    const double push = std::hypot(double(sx), double(sy));
    if (push <= PadDeadZone) return false;
    // Counting from the edge of the dead zone makes the move start at zero there: a push of 20000
    // gives t of about 0.48, and squared about 23% of full speed. A diagonal can exceed StickFull,
    // hence the cap.
    const double t = std::min(1.0, (push - PadDeadZone) / (StickFull - PadDeadZone));
    const double distance = speed * t * t * seconds;
    x += distance * sx / push;
    y += distance * sy / push;
    return true;
}

}  // namespace

static_assert(std::size(controls) == PadMapping::ControlCount);

bool PadMapping::pressing(const PadPress& press) const {
    return std::any_of(std::begin(held), std::end(held), [&](const Held& h) { return h.down && h.press == press; });
}

void PadMapping::let(int control, std::vector<PadEvent>& events) {
    Held& h = held[control];
    // Cleared before pressing() is asked, which would otherwise find this control itself and hold
    // back the release.
    h.down = false;
    if (h.press != PadPress{} && !pressing(h.press)) events.push_back({PadEvent::Kind::Release, h.press});
}

std::vector<PadEvent> PadMapping::update(const PadReading& reading, uint32_t elapsedMs, PadBindings bindings) {
    std::vector<PadEvent> events;
    const double seconds = std::min(elapsedMs, LongestStepMs) / 1000.0;
    const bool left = addStick(reading.leftX, reading.leftY, PadPointerSpeed, seconds, restX, restY);
    const bool right = addStick(reading.rightX, reading.rightY, PadPointerSpeed * FineAimShare, seconds, restX, restY);
    const int32_t dx = static_cast<int32_t>(restX), dy = static_cast<int32_t>(restY);
    // A full left push over 16 ms is worth 12.8 pixels: 12 are sent and 0.8 waits for the next
    // call.
    restX -= dx;
    restY -= dy;
    if (!left && !right) restX = restY = 0;
    if (dx != 0 || dy != 0) events.push_back({PadEvent::Kind::Move, {}, dx, dy});

    // Releases go first: if A comes up as Start goes down, the other order would find Return still
    // pressed and send neither event.
    for (int c = 0; c < ControlCount; ++c)
        if (held[c].down && !isDown(controls[c], reading, true)) let(c, events);
    for (int c = 0; c < ControlCount; ++c) {
        if (held[c].down || !isDown(controls[c], reading, false)) continue;
        const Control& control = controls[c];
        const PadPress press = control.bound ? (bindings ? bindings(control.action) : PadPress{}) : control.fixed;
        if (press != PadPress{} && !pressing(press)) events.push_back({PadEvent::Kind::Press, press});
        // Marked held even when the press is empty, so the binding is asked for once per pull and
        // let() later sends nothing.
        held[c] = {true, press};
    }
    return events;
}

// A control still down at the next update is pressed anew.
std::vector<PadEvent> PadMapping::releaseAll() {
    std::vector<PadEvent> events;
    for (int c = 0; c < ControlCount; ++c)
        if (held[c].down) let(c, events);
    restX = restY = 0;
    return events;
}

}  // namespace platform
