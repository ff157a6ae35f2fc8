// What a display that keeps its surfaces in memory and shows them on a real screen offers:
// every step succeeds, every mode is there (full screen is the desktop, scaled into), and
// 16-bit surfaces are laid out 5-6-5.
#include "platform/software/display_backend.h"

namespace platform::backend {

bool displayStepSucceeds(DisplayStep) { return true; }
bool displayModeAvailable(uint32_t, uint32_t, uint32_t) { return true; }
bool fullScreenIs565() { return true; }

}  // namespace platform::backend
