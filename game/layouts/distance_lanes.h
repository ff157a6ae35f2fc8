// The Distance range's ground lanes, from the farthest (0) to the nearest (36), in world
// units: a target's feet stand on row y somewhere between x and x + width, on ground at
// that depth, drawn at that 16.16 scale, and a hit there is worth the lane's points. The
// scene art lays its ground to them and the firing line sets its targets on them.
#pragma once
#include <cstdint>

struct DistanceLane {
    int32_t x, y, width;
    int32_t depth;
    int32_t scale;  // 16.16
    int32_t points;
};

constexpr uint32_t DistanceLaneCount = 37;

inline constexpr DistanceLane distanceLanes[DistanceLaneCount] = {
    {393, 120, 400, 203, 3767, 8},   {390, 122, 407, 199, 4748, 8},   {388, 124, 412, 196, 5483, 8},
    {385, 126, 418, 193, 6219, 8},   {383, 128, 423, 189, 7200, 8},   {380, 130, 429, 185, 8180, 8},
    {377, 132, 434, 182, 8916, 8},   {374, 135, 442, 177, 10142, 7},  {370, 138, 451, 172, 11368, 7},
    {365, 142, 462, 168, 12349, 7},  {361, 145, 469, 165, 13084, 7},  {354, 150, 483, 160, 14310, 7},
    {349, 154, 494, 156, 15291, 7},  {344, 158, 504, 152, 16272, 7},  {339, 162, 515, 148, 17253, 7},
    {334, 166, 525, 144, 18234, 6},  {330, 169, 534, 140, 19214, 6},  {325, 173, 545, 136, 20195, 6},
    {318, 178, 559, 132, 21176, 6},  {312, 183, 572, 128, 22157, 6},  {307, 187, 582, 124, 23138, 6},
    {302, 191, 593, 120, 24119, 6},  {295, 196, 607, 117, 24854, 6},  {285, 204, 627, 108, 27061, 6},
    {276, 211, 647, 105, 27797, 5},  {264, 220, 672, 100, 29023, 5},  {256, 226, 688, 97, 29758, 5},
    {244, 236, 715, 92, 30984, 5},   {235, 243, 734, 88, 31965, 5},   {227, 250, 751, 84, 32946, 5},
    {219, 256, 768, 81, 33681, 4},   {199, 270, 807, 76, 34907, 4},   {183, 283, 841, 74, 35398, 4},
    {164, 298, 881, 72, 35888, 4},   {128, 326, 958, 68, 36869, 4},   {87, 358, 1044, 63, 38095, 4},
    {32, 400, 1155, 57, 39566, 4},
};

// The one-shot target comes up on the seven farthest lanes only.
constexpr uint32_t OneShotLaneCount = 7;
