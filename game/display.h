// What the firing line shows over the scene: the head-up display while a round runs, the
// result panel and its buttons between rounds.
#pragma once

void drawDisplay();
// The buttons between rounds, made when no round runs and none exist.
void createInGameButtons();
void destroyInGameButtons();
// The held farther and nearer buttons repeat on a timer that starts over with each screen.
void resetDistanceRepeat();
