// Player creation: the form's pictures, the three name fields (their boxes are the
// click areas that give a field the focus), the height and weight steppers (pressed
// pictures only, so each is an invisible hot spot until held) and where the figures go.
#pragma once
#include "graphics/screen_geometry.h"
#include "menus/layouts/button_layout.h"

// Drawn in this order: 131, the three field boxes, 135, 136.
inline constexpr int playerFormPicture = 131;
// The form with the shadow it casts on the title background.
inline constexpr Rect playerFormBounds{0, 0, 640, 480};
inline constexpr int heightDisplayPicture = 135;
inline constexpr Rect heightDisplayBounds{186, 266, 352, 308};
inline constexpr int weightDisplayPicture = 136;
inline constexpr Rect weightDisplayBounds{464, 266, 610, 308};

struct NameFieldLayout {
    int boxPicture;
    Rect box;
    int x, y;  // where font 6 draws the text
    int maxLength;
};

// FirstName, LastName, NickName.
inline constexpr NameFieldLayout playerNameFields[] = {
    {132, {190, 114, 576, 148}, 200, 121, 12},
    {133, {190, 165, 576, 199}, 200, 172, 14},
    {134, {190, 217, 576, 251}, 200, 224, 17},
};

// Height in feet and inches, weight followed by "lb", in font 6.
inline constexpr Point heightTextAt{200, 277};
inline constexpr Point weightTextAt{478, 277};

inline constexpr ButtonLayout heightUpStepper{0, 0, 137, {318, 270, 348, 304}};
inline constexpr ButtonLayout heightDownStepper{0, 0, 138, {286, 270, 316, 304}};
inline constexpr ButtonLayout weightUpStepper{0, 0, 139, {576, 270, 606, 304}};
inline constexpr ButtonLayout weightDownStepper{0, 0, 140, {544, 270, 574, 304}};
