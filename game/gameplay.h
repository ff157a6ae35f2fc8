// The doors of the firing line that the menus open.
#pragma once

// Builds the firing line of the current player's last range and opens its range menu
// over it; everything on the stack is closed first.
void openGameplay();
