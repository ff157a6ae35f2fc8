// What the renderer's surfaces are made of: a reflectance, how metallic and rough the
// surface is, an optional glossy coat, and a procedural finish that varies them over
// the surface in the object's own coordinates (grain and streaks run along its x axis).
#pragma once
#include <cstdint>

#include "assets/render3d/vector_maths.h"

enum class Finish {
    Plain,
    Walnut,    // growth lines bent by slow figure, open pores, between colour and grain
    Brushed,   // fine streaks along x
    Stippled,  // the fine pebbling of moulded stocks and grips
    Chequered, // crossed grooves cut into a grip
};

struct Material {
    Vec3 colour;                 // linear: a dielectric's diffuse colour, a metal's reflectance
    Vec3 grain{0, 0, 0};         // the finish's second colour (the walnut's dark lines)
    double metallic = 0;         // 0 dielectric, 1 metal
    double roughness = 0.5;      // 0 mirror, 1 matte
    double clearcoat = 0;        // strength of a glossy coat over it (oil, lacquer)
    Finish finish = Finish::Plain;
    double featureSize = 1;      // the finish's scale in scene units
    uint32_t seed = 1;
    uint8_t gameMaterial = 0;    // the class the game's material maps give it (0: none)
    Vec3 glow{0, 0, 0};          // light it gives off itself (linear): lamps, lit signs
    // A finish of its own, in place of `finish`: the values at a point of the object, where
    // a pixel spans `footprint` units (detail finer than that is averaged away).
    struct SurfacePoint (*pattern)(const Material& material, Vec3 objectPosition, double footprint) = nullptr;
};

// The material's values at one point of a surface.
struct SurfacePoint {
    Vec3 colour;
    double metallic, roughness, clearcoat;
    Vec3 glow{0, 0, 0};
};
SurfacePoint surfaceAt(const Material& material, Vec3 objectPosition, double footprint = 0);
// The values of its `finish` alone (without pattern or glow), for patterns built on one.
SurfacePoint finishAt(const Material& material, Vec3 objectPosition);

// The materials of firearms and their fittings, in centimetres.
Material bluedSteel();
Material stainlessSteel();
Material matteBlackMetal();  // phosphated or anodised parts
Material walnut(uint32_t seed);
Material syntheticStock(Vec3 colour);
Material brass();
Material copper();
Material rubber();
Material lensGlass();
