/*
 * Translates the binding of a pad action into the mouse button or key press that the pad should
 * produce.
 */
#include "app/pad_bindings.h"

#include "input/key_codes.h"
#include "menus/configuration.h"

// boundPress uses the action's number directly as an index into controlBindings, so both
// enumerations must keep the same values.
static_assert(static_cast<int>(platform::PadAction::Trigger) == TriggerBinding &&
              static_cast<int>(platform::PadAction::SwitchAim) == SwitchAimBinding &&
              static_cast<int>(platform::PadAction::Reload) == ReloadBinding &&
              static_cast<int>(platform::PadAction::FireRate) == FireRateBinding &&
              static_cast<int>(platform::PadAction::Breath) == BreathBinding);

platform::PadPress boundPress(platform::PadAction action) {
    const int32_t code = controlBindings[static_cast<int>(action)];
    // Mouse buttons are numbered from 1: MouseButton1 gives 1, with no scan code.
    if (code >= MouseButton1 && code <= MouseButton3) return {static_cast<uint32_t>(code - MouseButton1 + 1), 0, false};
    uint32_t scanCode = 0;
    bool extended = false;
    // A negative code must be caught before the cast to unsigned; it and a code without a key
    // position give an empty press.
    if (code < 0 || !keyPositionOf(static_cast<uint32_t>(code), &scanCode, &extended)) return {};
    return {0, static_cast<uint8_t>(scanCode), extended};
}
