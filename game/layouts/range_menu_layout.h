// The four range menus that open over their firing line: the pictures of each, and the
// places of the texts they draw, which the menu art leaves clear. Every picture carries its
// own screen position. Picture k of a menu is resource base + k.
#pragma once
#include "graphics/screen_geometry.h"

// Indoor, Skeet and Distance: two background pieces at (0, 0), then three game buttons
// (hot keys 1 to 3) with their pressed pictures; the selected game's pressed picture is
// drawn again after the buttons, so the chosen game stays marked. The description of the
// selected game follows in font 8 (its rows are in the catalogue).
struct GameMenuPictures {
    int base;
    int count;
    int background;        // drawn first
    int secondBackground;  // drawn over it
    int firstGameButton;   // normal and highlighted picture of game 0; games 1 and 2 follow
    int firstGamePressed;  // pressed picture of game 0; games 1 and 2 follow
};
inline constexpr GameMenuPictures indoorMenuPictures{1512, 10, 0, 5, 1, 6};
inline constexpr GameMenuPictures distanceMenuPictures{1590, 10, 0, 5, 1, 6};
inline constexpr GameMenuPictures skeetMenuPictures{1619, 12, 0, 6, 1, 7};
inline constexpr int descriptionFont = 8;

// The Simulator: two background pieces, then the scene steppers.
inline constexpr int simulatorMenuBase = 1600;
inline constexpr int simulatorMenuCount = 6;
inline constexpr int simulatorBackground = 0, simulatorSecondBackground = 1;
inline constexpr int previousSceneButton = 2, previousScenePressed = 4;
inline constexpr int nextSceneButton = 3, nextScenePressed = 5;
// Centred on x = 320: the scene name in font 6, the level name in font 8, and in font 8 the
// airplane warning and the progress line ("... points needed to advance." or "Range
// completed.").
inline constexpr int simulatorTextCentreX = 320;
inline constexpr int sceneNameY = 220, sceneNameFont = 6;
inline constexpr int levelNameY = 250, levelNameFont = 8;
inline constexpr int airplaneWarningY = 20, progressY = 34, simulatorNoteFont = 8;

// The three buttons every menu shares (shared pictures, normal / pressed; the normal one is
// also the highlighted one): style 1 on Skeet and Distance, style 2 on Indoor and the
// Simulator.
struct SharedMenuButtons {
    int toFiringLine, toFiringLinePressed;  // Enter
    int highScores, highScoresPressed;      // H
    int toMap, toMapPressed;                // Q
};
inline constexpr SharedMenuButtons menuButtonsStyle1{10, 11, 14, 15, 18, 19};
inline constexpr SharedMenuButtons menuButtonsStyle2{12, 13, 16, 17, 20, 21};

// ---- Where the art puts its pieces ----
// A panel in the middle of the scene holds the range's name, the game buttons and the
// window of the description; the shared buttons sit on a rail along the bottom; the
// result band stays in view above the panel.
inline constexpr Rect rangeMenuPanelBounds{150, 76, 490, 394};
inline constexpr Rect rangeMenuHeading{178, 88, 462, 130};
inline constexpr Rect rangeMenuRailBounds{10, 416, 630, 478};

struct GameMenuArt {
    const GameMenuPictures& pictures;
    Rect gameButtons[3];  // game 0, 1, 2: each button's normal and pressed picture
    Rect descriptionWindow;
    int spares[4];  // pictures in the menu's array that no screen draws; 0 past the last
};
inline constexpr GameMenuArt indoorMenuArt{indoorMenuPictures,
                                           {{178, 144, 462, 182}, {178, 190, 462, 228}, {178, 236, 462, 274}},
                                           {166, 290, 474, 378}, {4, 9}};
inline constexpr GameMenuArt distanceMenuArt{distanceMenuPictures,
                                             {{178, 144, 462, 182}, {178, 190, 462, 228}, {178, 236, 462, 274}},
                                             {166, 290, 474, 378}, {4, 9}};
// The Skeet menu's descriptions are two lines from row 335, so its buttons stand apart.
inline constexpr GameMenuArt skeetMenuArt{skeetMenuPictures,
                                          {{178, 146, 462, 186}, {178, 198, 462, 238}, {178, 250, 462, 290}},
                                          {166, 320, 474, 378}, {4, 5, 10, 11}};
// The range's emblem on its own: the pictures no screen draws.
inline constexpr Rect rangeEmblemBounds{80, 190, 140, 250};

// The Simulator's panel with the scene stepper, the message window at the top for its
// notes, and the scene's window between the two steppers.
inline constexpr Rect simulatorPanelBounds{144, 140, 496, 290};
inline constexpr Rect simulatorMessageWindow{196, 14, 444, 52};
inline constexpr Rect simulatorSceneWindow{220, 210, 420, 272};
inline constexpr Rect previousSceneBounds{154, 214, 214, 268};
inline constexpr Rect nextSceneBounds{426, 214, 486, 268};
