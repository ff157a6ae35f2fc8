// The generator's 3D renderer: draws a scene into a picture with anti-aliased edges,
// and the depth, part and material of every pixel from the same samples, so that what is made
// from the buffers agrees with the picture pixel for pixel. It uses only the generator's
// own arithmetic and gives the same bytes on every machine and for any number of threads.
#pragma once
#include <cstdint>
#include <vector>

#include "assets/image/rgba_image.h"
#include "assets/render3d/scene.h"

struct RenderSize {
    int width = 0, height = 0;
    // Samples along each side of a pixel; odd, so that the part buffer's "most of the
    // pixel" agrees with the colour's coverage at one half.
    int samplesPerSide = 3;
};

struct Render {
    int width = 0, height = 0;
    RgbaImage colour;            // the objects; alpha is how much of the pixel they cover
    std::vector<float> depth;    // mean depth of what covers most of the pixel; +inf where nothing does
    std::vector<uint16_t> part;  // the part of what covers most of the pixel; 0 where nothing does
    std::vector<uint8_t> material;  // the game material of what covers most of the pixel; 0 where nothing does
    std::vector<uint8_t> groundShade;  // darkness of the scene's shadow ground (0-255), if it has one
};

Render renderScene(const Scene& scene, const RenderSize& size);
