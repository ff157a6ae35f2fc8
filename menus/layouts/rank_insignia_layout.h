// The rank insignia: picture 28 + rank on the map, 87 + rank on the player list, ranks 0
// to 5. Each picture carries its box; the player list moves it down by a row per player.
#pragma once
#include "graphics/screen_geometry.h"

inline constexpr int rankCount = 6;

inline constexpr int mapRankInsignia = 28;
inline constexpr Rect mapRankInsigniaBounds{388, 8, 436, 56};

inline constexpr int playerListRankInsignia = 87;
inline constexpr Rect playerListRankInsigniaBounds{56, 104, 92, 138};
inline constexpr int playerListRowPitch = 38;
