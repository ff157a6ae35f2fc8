// Where things stand on the Indoor range, in world units: the scene art puts its lanes,
// stands and steel places here, and the firing line hangs and pops up its targets here.
#pragma once
#include <cstdint>

struct SteelPlace {
    int32_t x, y;           // centre of the plate
    uint32_t distanceCode;  // shown as distanceCode - 15 feet
};

constexpr uint32_t SteelPlaceCount = 25;

// Five rows of five, from the back wall forward.
inline constexpr SteelPlace steelPlaces[SteelPlaceCount] = {
    {497, 341, 204}, {553, 341, 204}, {606, 341, 204}, {659, 341, 204}, {714, 341, 204},
    {475, 353, 170}, {543, 353, 170}, {606, 353, 170}, {669, 353, 170}, {736, 353, 170},
    {433, 375, 139}, {525, 375, 139}, {603, 375, 139}, {685, 375, 139}, {781, 375, 139},
    {383, 401, 102}, {504, 401, 102}, {606, 401, 102}, {705, 401, 102}, {832, 401, 102},
    {306, 442, 48},  {471, 442, 48},  {606, 442, 48},  {737, 442, 48},  {914, 442, 48},
};

// The paper face hangs here, and a moving face travels between the two limits.
constexpr int32_t PaperCentreX = 605, PaperCentreY = 280;
constexpr int32_t PaperLeftLimit = 450, PaperRightLimit = 750;

// The distance of the paper face: 20 to 200, starting at 100 feet.
constexpr uint32_t NearestDistance = 20, FarthestDistance = 200, StartingDistance = 115;
constexpr uint32_t DistanceStep = 5;
constexpr uint32_t FeetOffset = 15;
