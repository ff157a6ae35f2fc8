// Trees for the outdoor scenes.
#pragma once
#include "assets/scenes/scene_builder.h"

// A broadleaf tree or bush of crown radius `size` standing at (across, ahead) on ground
// at `ground`: a trunk and a crown of three overlapping masses.
void broadleafTree(SceneBuilder& b, int leaves, int bark, double across, double ahead, double ground, double size);
// A fir `height` tall: cones of branches up a trunk, each capped with `cap` (snow) when
// `cap` is not negative.
void firTree(SceneBuilder& b, int needles, int bark, int cap, double across, double ahead, double ground, double height);
