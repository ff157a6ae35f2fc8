// Where the firing line's display puts its text; the panel art leaves these places clear.
#pragma once
#include "graphics/screen_geometry.h"

// The head-up display of a running round, font 6 unless noted.
inline constexpr Point cartridgeIconAt{25, 400};
inline constexpr Point roundsLoadedAt{70, 430};
inline constexpr Point scoreAt{470, 20};
inline constexpr Point autoFireMessageAt{400, 60};
inline constexpr Point getReadyAt{248, 208};
inline constexpr Point counterAt{20, 20};
inline constexpr Point launchPromptAt{320, 240};  // centred, font 8

// The result panel, font 8; its pictures carry their own places.
inline constexpr Point previousScoreAt{60, 40};
inline constexpr Point roundTimeAt{416, 40};
inline constexpr Point bestScoreAt{530, 40};
inline constexpr Point targetDistanceAt{40, 446};

// The panel pictures by number within a panel set.
enum PanelPicture : int {
    ResultPanel = 0,
    PreviousScoreBox = 1,
    TimeBox = 3,
    BestScoreBox = 4,
    LowerPanel = 5,
    DistanceBox = 6,
    StartButton = 7,
    ChooseTargetButton = 8,
    QuitButton = 9,
    FartherPressed = 10,
    NearerPressed = 11,
    StartPressed = 12,
    ChooseTargetPressed = 13,
    QuitPressed = 14,
};
