// The telescope's view of the firing line (frame 25 of the held weapon, and its firing
// twin 51): the scope's round field, clear so that the magnified scene shows through,
// black round it, with the reticle crossing at the aim point (SightX, SightY).
#pragma once
#include "assets/draw/canvas.h"

// In the instant of firing the scope jolts: its field and reticle are thrown up and aside.
void drawTelescopeView(const Canvas& canvas, bool firing);
