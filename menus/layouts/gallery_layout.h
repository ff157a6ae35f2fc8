// The picture gallery: an album page with the photograph's frame and three buttons that
// have pressed pictures only, so the page itself shows them at rest.
#pragma once
#include "graphics/screen_geometry.h"
#include "menus/layouts/button_layout.h"

inline constexpr int galleryBackground = 96;
// Picture first + index, index 0 to galleryPictureCount - 1, each filling the frame.
inline constexpr int galleryFirstPicture = 97;
inline constexpr int galleryPictureCount = 19;
inline constexpr Rect galleryPictureBounds{112, 56, 528, 368};

inline constexpr ButtonLayout galleryPreviousButton{0, 0, 93, {40, 404, 184, 456}};
inline constexpr ButtonLayout galleryBackButton{0, 0, 94, {240, 404, 400, 456}};
inline constexpr ButtonLayout galleryNextButton{0, 0, 95, {456, 404, 600, 456}};
