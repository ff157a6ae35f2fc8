// The fixed start-up sequence, and the shut-down that undoes it. Each facility registers
// its own exit handler as it starts.
#pragma once

// startFullScreen: the display opens full screen, else in a window.
void startUp(bool startFullScreen = true);
// Releases what the screens and the start-up hold; the first exit handler runs it (with
// closeDisplay), so it may run more than once.
void shutDown();
