// The pictures of the firing line's display: the two panel sets with the boxes their
// pictures occupy, the new-high-score banners and the cartridge icons. Every panel
// picture and banner is drawn at (0, 0) and carries its own place; the text they frame
// goes where display_layout.h says.
#pragma once
#include "game/layouts/display_layout.h"
#include "graphics/screen_geometry.h"

inline constexpr int PanelPictureCount = 15;
// Panel picture n of a set is the set's first number + n (PanelPicture).
inline constexpr int outdoorPanelSet = 1642;  // Skeet and Distance: olive drab
inline constexpr int indoorPanelSet = 1657;   // Indoor and Simulator: gunmetal

// Both sets share their boxes except where their buttons stand: the outdoor set has only
// start and quit in use, so they sit where the range menus put "Shoot" and "Back".
struct PanelSetLayout {
    int first;
    Rect boxes[PanelPictureCount];
};

// The result band across the top, with the three boxes mounted on it: each box has a
// sunk window round the pen of its text.
inline constexpr Rect resultBandBounds{0, 0, 640, 68};
inline constexpr Rect previousScoreBounds{34, 4, 162, 64};
inline constexpr Rect roundTimeBounds{392, 4, 502, 64};
inline constexpr Rect bestScoreBounds{508, 4, 630, 64};
inline constexpr Rect previousScoreWindow{50, 34, 150, 58};
inline constexpr Rect roundTimeWindow{404, 34, 490, 58};
inline constexpr Rect bestScoreWindow{520, 34, 618, 58};
// Never drawn: the band's centre plate on its own.
inline constexpr Rect spareBandPieceBounds{174, 4, 386, 64};

// The lower band behind the buttons, and on it the distance box with the target's
// distance in a window and the nearer and farther steppers printed beside it (their
// pictures are pressed ones only).
inline constexpr Rect lowerBandBounds{0, 412, 640, 480};
inline constexpr Rect distanceBoxBounds{10, 418, 198, 476};
inline constexpr Rect distanceWindow{26, 438, 102, 466};
inline constexpr Rect nearerStepperBounds{108, 434, 150, 470};
inline constexpr Rect fartherStepperBounds{154, 434, 196, 470};
inline constexpr Rect chooseTargetBounds{206, 428, 330, 468};
inline constexpr Rect indoorQuitBounds{338, 428, 448, 468};
inline constexpr Rect outdoorQuitBounds{24, 428, 184, 468};
inline constexpr Rect startBounds{456, 428, 616, 468};

inline constexpr PanelSetLayout panelSets[] = {
    {outdoorPanelSet,
     {resultBandBounds, previousScoreBounds, spareBandPieceBounds, roundTimeBounds, bestScoreBounds, lowerBandBounds,
      distanceBoxBounds, startBounds, chooseTargetBounds, outdoorQuitBounds, fartherStepperBounds,
      nearerStepperBounds, startBounds, chooseTargetBounds, outdoorQuitBounds}},
    {indoorPanelSet,
     {resultBandBounds, previousScoreBounds, spareBandPieceBounds, roundTimeBounds, bestScoreBounds, lowerBandBounds,
      distanceBoxBounds, startBounds, chooseTargetBounds, indoorQuitBounds, fartherStepperBounds,
      nearerStepperBounds, startBounds, chooseTargetBounds, indoorQuitBounds}},
};

// Drawn last, over the result panel: hung under the result band, clear of its texts, of
// the buttons and of most of the face the round was shot at.
inline constexpr int outdoorHighScoreBanner = 278;
inline constexpr int indoorHighScoreBanner = 279;
inline constexpr Rect highScoreBannerBounds{150, 66, 490, 206};

// Icon n is cartridgeIcons + the weapon's CartridgeIcon; drawn at cartridgeIconAt, it
// covers this box, with a window round the count of rounds loaded.
inline constexpr int cartridgeIcons = 262;
inline constexpr int cartridgeIconCount = 14;
inline constexpr Rect cartridgeIconBounds{12, 392, 122, 466};
inline constexpr Rect roundsLoadedWindow{64, 424, 116, 456};
