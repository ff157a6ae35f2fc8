// The people printed on the Simulator's cardboard targets, seen from the front: a body's
// proportions and pose as joints, and the shapes of its body, clothes, head and hands,
// each scoring by where it lies on the body (head and centre of mass the most).
#pragma once
#include "assets/art/range/figure_print.h"

// One side of the figure as the viewer sees it.
enum Side { ViewerLeft = 0, ViewerRight = 1 };
constexpr double outward(Side side) { return side == ViewerLeft ? -1 : 1; }

struct FigureBuild {
    double height;            // pixels from the crown to the soles
    double shoulders = 1.05;  // half widths in heads
    double waist = 0.70;
    double hips = 0.80;
};

// An arm's elbow and wrist from its shoulder joint, in heads: x away from the body's
// middle, y down.
struct ArmPose {
    Pt elbow, wrist;
};
struct FigurePose {
    ArmPose arms[2];
    double stance = 0.12;  // the feet's spread beyond the hips, in heads
};
inline constexpr ArmPose armHanging{{0.12, 1.42}, {0.2, 2.7}};

struct Skeleton {
    double head;  // one head's height: the unit of the figure's proportions
    double middle, crown, chin, neckBase, shoulderTop, chest, waist, hip, crotch, sole;
    double halfShoulders, halfWaist, halfHips;
    Pt shoulder[2], elbow[2], wrist[2], hipJoint[2], knee[2], ankle[2];
};
Skeleton skeletonOf(const FigureBuild& build, const FigurePose& pose, double middle, double sole);

// Points by where a hit lands: the head, the centre of mass, the rest of the chest, the
// belly, the limbs, and the hands, feet and what they hold.
struct ZoneValues {
    uint8_t head, centre, chest, belly, limbs, extremities;
};

enum class Garment {
    SuitJacket,     // open over a shirt and tie
    Bomber,         // zipped, with a ribbed waist and collar
    LeatherJacket,  // open, with broad lapels
    TrenchCoat,     // belted, to the knees
    Hoodie,         // with its pouch pocket
    FieldJacket,    // with chest pockets
    Coat,           // buttoned, to mid-thigh
    ShirtAndTie,    // tucked in, with a belt
    PoloShirt,      // with its collar and placket
};

struct Outfit {
    Garment garment;
    Tone top, trousers, shoes;
    Tone shirt{0.92, 0.92, 0.90}, tie{0.45, 0.08, 0.10};
};

enum class Hair { Short, Slicked, Bob, Cropped };
enum class Headwear { None, Cap, Balaclava, Hood, Sunglasses };

struct HeadLook {
    Tone skin, hair;
    Hair style;
    Headwear wear = Headwear::None;
    Tone wearColour{0.1, 0.1, 0.1};
    bool stubble = false;
    bool feminine = false;
};

enum class Hand {
    Gripping,  // closed round something
    Open,      // palm to the viewer, fingers up along the forearm
    Hanging,   // relaxed, fingers together
};

// The shapes bottom first: legs and shoes, the upper arms, the garment over their tops,
// neck and head, the forearms, and the hands after what they hold, closing over it.
void addLegs(FigurePrint& print, const Skeleton& s, const Outfit& outfit, const ZoneValues& z);
void addUpperArm(FigurePrint& print, const Skeleton& s, Side side, Tone sleeve, const ZoneValues& z);
void addGarment(FigurePrint& print, const Skeleton& s, const Outfit& outfit, const ZoneValues& z);
void addHead(FigurePrint& print, const Skeleton& s, const HeadLook& look, const ZoneValues& z);
void addForearm(FigurePrint& print, const Skeleton& s, Side side, Tone sleeve, const ZoneValues& z);
void addHand(FigurePrint& print, const Skeleton& s, Side side, Hand hand, Tone skin, const ZoneValues& z);

// Shading across a limb from a to b: lit on the side towards the top-left light.
Shading acrossLimb(Pt a, Pt b, double halfWidth);
