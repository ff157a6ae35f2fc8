// Where no scene is made yet: a plain indoor hall or an open field, so that what the
// firing line draws over its scene can be judged over something of the right light.
#pragma once
#include "assets/image/rgba_image.h"

RgbaImage standInScene(bool indoor);
