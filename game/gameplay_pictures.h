// The picture sets of the firing line, bound at start-up to their resources and loaded
// when first drawn. A picture that is missing from the resource file draws nothing.
#pragma once
#include <cstdint>

struct Shape;

enum GameplayPictureSet : uint32_t {
    CrosshairPictures,     // 1: the crosshair
    HitEffectPictures,     // 12: bullet holes 0 to 3, then two four-frame hit effects
    ScenePictures,         // 11: the scenes 0 to 10, 1200 x 600 each
    MuzzleFlashPictures,   // 20: flashes 1 to 20 at indices 0 to 19
    CartridgeIconPictures, // 14: by the weapon's CartridgeIcon
    PigeonPictures,        // 56: two series of flying and breaking clay pigeons
    IndoorFacePictures,    // 2: the paper face and the steel plate
    PanelPictures,         // 2 x 15: panel set A, then panel set B
    FieldTargetPictures,   // 21: by field target kind
    BannerPictures,        // 2: the new-high-score banner of panel set A, then of B
    GameplayPictureSetCount
};

constexpr uint32_t PanelPicturesPerSet = 15;

// Null beyond the set.
Shape* gameplayPicture(GameplayPictureSet set, uint32_t index);
// Picture n (0 to 14) of the panel set the display uses now.
Shape* panelPicture(uint32_t n);
