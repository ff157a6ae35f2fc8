// The field targets of the Distance range and the Simulator: what each kind of picture is
// (picture 1708 + kind; kinds below 12 also have a score mask, 1729 + kind, whose bytes are
// the points of each spot, 0 off the target), how a target comes into view, and the
// record a target is spawned from. The target art and the scene art are made to these.
#pragma once
#include <cstdint>

enum FieldTargetKind : uint32_t {
    FirstOpponent = 0,  // 0 to 5: the Simulator's armed figures
    OpponentKinds = 6,
    FirstInnocent = 6,  // 6 to 8: bystanders, whose hit costs points
    InnocentKinds = 3,
    OneShotRunningRight = 9,
    OneShotRunningLeft = 10,
    SpareTarget = 11,   // bound and masked, but never spawned
    PrairieDog = 12,
    RabbitRunningLeft = 13,
    RabbitRunningRight = 14,
    // The code mode's other pictures for the rabbits.
    CodeRunningLeft0 = 15,
    CodeRunningRight0 = 16,
    CodeRunningLeft1 = 17,
    CodeRunningLeft2 = 18,
    CodeRunningLeft3 = 19,
    CodeRunningRight1 = 20,
    FieldTargetKindCount = 21,
};

// One measure for every field target's picture: at scale 1.0 (65536) a metre spans
// FieldTargetPixelsPerMetre pixels, so a lane's or spawn point's scale is the world units
// a metre spans where the target stands, divided by that. A Simulator figure's board is
// FigurePictureHeight pixels from its foot to its top (a grown person with a little board
// round the head). The one-shot target is drawn at 4/5 of its lane's scale, prairie dogs
// at 1/2 and the code mode's pictures at 1/4, so their pictures are drawn at 5/4, 2 and 4
// times the measure to stand at their true size.
constexpr int32_t FieldTargetPixelsPerMetre = 250;
constexpr int32_t FigurePictureHeight = 480;

constexpr uint32_t MaskedKindCount = 12;  // kinds 0 to 11; the rest count any opaque pixel 1
constexpr uint32_t ScoreMaskHeader = 8;

constexpr bool isInnocent(uint32_t kind) { return kind >= FirstInnocent && kind < FirstInnocent + InnocentKinds; }
constexpr bool isCodeModeKind(uint32_t kind) { return kind >= CodeRunningLeft0; }

enum FieldMotion : uint32_t {
    FreeSlot = 0,
    RiseUp = 1,         // comes up from behind cover, feet on y
    SlideOutRight = 2,  // slides out to the right from behind cover whose edge is at x
    SlideOutLeft = 3,   // slides out to the left
    RunLeft = 4,        // comes up, then runs left along its lane
    RunRight = 5,
    PopUp = 6,          // the prairie dog: comes up out of its hole and stays
};

// {x, y, depth, scale, motion kind, fixed points, no occlusion}: where a target comes up
// (rising: x is its middle and y its feet; sliding: x the edge it slides out from), how far
// away it stands (compared with the scenery's depth map and the range limits), its 16.16
// scale, the points of any hit (0: the score mask decides) and whether scenery never hides
// it.
struct SpawnRecord {
    int32_t x, y;
    int32_t depth;
    int32_t scale;
    uint32_t motionKind;  // FieldMotion
    int32_t fixedPoints;
    int32_t noOcclusion;
};
