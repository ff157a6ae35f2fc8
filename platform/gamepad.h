// A game pad plays the game through its own controls: the firing line's actions press
// whatever the player bound them to, so the player's own bindings keep working on a pad.
#pragma once
#include <cstdint>

namespace platform {

// The firing line's actions, in the order of the game's bindings.
enum class PadAction : uint32_t { Trigger, SwitchAim, Reload, FireRate, Breath };

// What pressing an action means: a mouse button (1 primary, 2 secondary, 3 third), else a
// key at its place on a PC keyboard; a scan code of 0 with no button is nothing.
struct PadPress {
    uint32_t mouseButton = 0;
    uint8_t scanCode = 0;
    bool extended = false;
    bool operator==(const PadPress&) const = default;
};

// Asked at every press, so a binding changed in the options holds at once.
using PadBindings = PadPress (*)(PadAction action);
void bindPadActions(PadBindings bindings);

}  // namespace platform
