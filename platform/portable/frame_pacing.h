// Presents never run faster than the display refreshes: where the present itself waits for
// the display (vsync) this waits for nothing; where it comes back early (a software
// renderer, vsync refused, a server without vertical blanks, plain GDI) the wait happens here.
#pragma once

namespace platform {

// Called after each present, with the display's refresh rate (0 when unknown: 60 Hz).
void paceToDisplay(int hertz);

}  // namespace platform
