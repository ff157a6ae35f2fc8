// The firing line's own parts of a composed screen: the scene at the view's offset and
// zoom (or a plain stand-in where no scene is made), the weapon in hand, and the
// head-up display's cartridge, rounds, score and counter.
#pragma once
#include <string>

#include "assets/review/composed_screen.h"

inline constexpr int largeFont = 6, smallFont = 8;
// The view the firing line opens on, and the held weapon's frames for aiming straight
// ahead and for looking through the telescope.
inline constexpr int startViewX = -280, startViewY = -60;
inline constexpr int centrePose = 12, telescopePose = 25;

// The scene beneath everything else on the screen.
void sceneBeneath(ComposedScreen& screen, const PictureSet& pictures, int scene, bool indoor, int zoom = 1,
                  int vx = startViewX, int vy = startViewY);
// A world rectangle on the screen at the zoom and view offset.
Rect onScreen(const Rect& world, int zoom, int vx, int vy);
// The weapon in hand, when its pictures are made: the frame's own offset places it.
void heldWeapon(ComposedScreen& s, const PictureSet& pictures, int gun, int frame);
void activeDisplay(ComposedScreen& s, int gun, int loaded, int score, const std::string& counter);
