// The shooter's eye on the firing line and the weapon in their hands: the camera through
// which the 640 x 480 screen sees the range, where the aim point of each pose of the
// held-weapon grid lies on it, and how the weapon of a list position is held in a pose,
// turned to point at that aim point with its muzzle on the catalogue's muzzle point.
#pragma once
#include "assets/render3d/primitives.h"
#include "assets/render3d/scene.h"
#include "graphics/screen_geometry.h"

inline constexpr int screenWidth = 640, screenHeight = 480;
// Frames per weapon: the 5 x 5 grid of poses, then the telescope, then all of them firing.
inline constexpr int poseColumns = 5, gridPoses = 25, telescopeFrame = 25, framesPerWeapon = 52;
inline constexpr int firingFrames = 26;  // a frame's firing twin is 26 further on

// The eye, at the origin looking along -z with y up, seeing the whole screen. Centimetres.
Camera shooterCamera();
// The same lens seeing only `box` of the screen, for a picture of that box.
Camera shooterCameraFor(const Rect& box);
// Where a point in front of the eye lands on the screen, and the point of the screen at
// a depth (the distance along the view).
Point2 onScreen(Vec3 eyeSpace);
Vec3 eyeSpaceAt(Point2 screen, double depth);
// The box of the screen that a scene in eye coordinates covers, as far as the eye sees it.
Rect screenBoxOf(const Scene& scene);

// The shot point on the screen for which the firing line shows a pose unshifted.
Point2 poseAimPoint(int column, int row);
// The catalogue's muzzle point of a pose of the weapon at a list position.
Point2 poseMuzzlePoint(int listPosition, int column, int row);

// The weapon at a list position held in a grid pose (0 to 24): from the model's
// coordinates to the eye's.
Placement heldWeaponPlacement(int listPosition, int pose);

// The instant of firing as the screen shows it: the picture of the pose turned and
// enlarged about the muzzle point, so that the weapon jumps back at the shooter and turns
// out towards the screen's edge while its muzzle stays where the flash is drawn.
struct ScreenKick {
    Point2 pivot;
    double cosine, sine;  // of the turn, clockwise on the screen, times the enlargement
    Point2 apply(Point2 p) const;
    Point2 undo(Point2 p) const;
};
ScreenKick firingKick(int listPosition, int pose);
