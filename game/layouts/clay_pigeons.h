// The clay pigeons' pictures and the perspective they are drawn in. A pigeon at distance
// z (16.16 world units from the shooter) is drawn stretched to its box times
// s = 70 / (2.0833335 z) about the field's centre, so the art is drawn to these boxes:
// a flying pigeon 70 x 19, a breaking one 220 x 220.
#pragma once
#include <cstdint>

constexpr uint32_t FlyingPigeonWidth = 70, FlyingPigeonHeight = 19;
constexpr uint32_t BreakingPigeonSize = 220;
constexpr float PerspectiveScale = 70.0f, PerspectiveDepth = 2.0833335f;
constexpr int32_t FieldCentreX = 600, FieldCentreY = 300;

// Each series: 16 frames of the spinning pigeon, then 12 of it breaking; the second series
// (another colour) follows the first.
constexpr uint32_t FlyingPigeonFrames = 16, BreakingPigeonFrames = 12;
constexpr uint32_t PigeonSeriesFrames = FlyingPigeonFrames + BreakingPigeonFrames;
constexpr uint32_t PigeonSeriesCount = 2;
constexpr uint32_t PigeonPictureCount = PigeonSeriesFrames * PigeonSeriesCount;

// Where the throws come from: the trap in front of the shooter and the skeet houses at
// both edges of the field, all at about y = 500; the pigeons come down on y = 600.
constexpr int32_t TrapX = 600, LeftHouseX = 0, RightHouseX = 1200, LaunchY = 500;
constexpr int32_t PigeonGroundY = 600;

// How a throw leaves, in 16.16 units and units per tick: at distance LaunchZ, rising at
// LaunchVy and going away at LaunchVz, sideways at HouseVx from a house (towards the
// field's middle) or TrapSideVx from the trap when it throws to a side; gravity pulls it
// down each tick. The launch point and distance vary by ThrowSpread units either way, a
// house's sideways speed by ThrowSpread too and the trap's by TrapAimSpread.
constexpr int32_t LaunchZ = 20 << 16;
constexpr int32_t LaunchVy = -(30 << 16);
constexpr int32_t LaunchVz = 183500;  // 2.8
constexpr int32_t HouseVx = 20 << 16;
constexpr int32_t TrapSideVx = 8 << 16;
constexpr int32_t Gravity = 26214;  // 0.4
constexpr int32_t ThrowSpread = 8, TrapAimSpread = 4;
