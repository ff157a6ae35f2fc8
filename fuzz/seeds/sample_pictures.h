// Small pictures for the image and movie seeds: flat areas, gradients and fine detail, so
// that every kind of run and code the encoders write turns up.
#pragma once
#include <cstdint>

#include "tools/authoring/picture.h"

namespace seeds {

// A palette ramp with a few saturated colours, and a picture of bands, a gradient and a
// speckled corner, moved across by shift pixels.
authoring::IndexedPicture samplePicture(uint32_t width, uint32_t height, uint32_t shift = 0);

}  // namespace seeds
