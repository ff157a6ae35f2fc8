// The player list: background, the list box whose bounds are the rows' hit area, where
// each row's name goes, and the delete-mode notice. The rank insignia of each row are in
// rank_insignia_layout.h.
#pragma once
#include "graphics/screen_geometry.h"
#include "menus/layouts/rank_insignia_layout.h"

inline constexpr int playerListBackground = 85;
inline constexpr int playerListBoxPicture = 86;
inline constexpr int playerListRows = 8;
// Row i is (pointer y - top) / playerListRowPitch, so the box is exactly eight rows tall.
inline constexpr Rect playerListBox{48, 101, 496, 101 + playerListRows * playerListRowPitch};

// Row i's name in font 9 at (x, y + playerListRowPitch * i), clipped to x < nameClipRight.
inline constexpr Point playerListNameAt{99, 109};
inline constexpr int playerListNameClipRight = 488;

// In delete mode, two lines of font 8 centred on x.
inline constexpr int deleteNoticeCentreX = 320;
inline constexpr int deleteNoticeFirstY = 440;
inline constexpr int deleteNoticeSecondY = 454;
