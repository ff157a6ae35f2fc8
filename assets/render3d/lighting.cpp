/*
 * Works out the colour of one surface point by adding up its lights, their highlights, the
 * surroundings and the surface's own glow. shade first gathers each light's direction and
 * strength, then dims the strengths by the shadow maps. The diffuse sum and the highlights read
 * that same reach array, so a light's shadow is looked up once per point. The per-light arrays
 * follow the scene's light order and hold maxLights entries, so a scene must not have more lights
 * than that.
 */
#include "assets/render3d/lighting.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/stable_math.h"

namespace {


// The light of the surroundings arriving from direction d.
Vec3 surroundingsTowards(const Surroundings& s, Vec3 d) {
    // The weights of the horizon and of the sky or ground add up to 1: a d.y of 0.25 gives 0.75
    // horizon and 0.25 sky. The clamp keeps rounding just past 1 from making the horizon's weight
    // negative.
    const double up = std::clamp(d.y, -1.0, 1.0);
    const Vec3 side = s.horizon * (1 - std::abs(up));
    return side + (up > 0 ? s.sky * up : s.ground * -up);
}

// A highlight's falloff: 1 at its centre, 0 from twice its width out (cosine in,
// width in radians), shaped like a bell.
double lobe(double cosine, double width) {
    // For small angles 1 - cosine is about half the angle squared, so t is about (angle / width)
    // squared and reaches 4 at twice the width. One width out, t is 1 and the result is 0.75 to
    // the fourth power, about 0.32.
    const double t = (1 - cosine) / (width * width / 2);
    if (t >= 4) return 0;
    const double k = 1 - t / 4;
    return (k * k) * (k * k);
}

double fifthPower(double x) { return (x * x) * (x * x) * x; }

using LightReach = std::array<double, maxLights>;

// Where each light comes from at a point and how strong it is there.
struct Incoming {
    Vec3 direction[maxLights];
    double strength[maxLights];
};

Incoming incomingAt(const Scene& scene, Vec3 position) {
    Incoming in;
    for (size_t i = 0; i < scene.lights.size(); ++i) {
        const Light& light = scene.lights[i];
        if (!light.atPoint) {
            in.direction[i] = normalised(light.towards);
            in.strength[i] = 1;
            continue;
        }
        const Vec3 d = light.position - position;
        const double squared = std::max(dot(d, d), 1e-6);
        in.direction[i] = d / std::sqrt(squared);
        double strength = 1 / squared;
        if (light.focus > 0) {
            const double c = -dot(in.direction[i], normalised(light.aim));
            strength *= c > 0 ? stablePow(c, light.focus) : 0;
        }
        in.strength[i] = strength;
    }
    return in;
}

// The reflection of every light in a layer of the given roughness and reflectance.
Vec3 highlights(const Lighting& lighting, const Incoming& in, Vec3 normal, Vec3 reflected, double roughness,
                Vec3 reflectance, const LightReach& reach) {
    Vec3 sum{};
    for (size_t i = 0; i < lighting.scene.lights.size(); ++i) {
        const Light& light = lighting.scene.lights[i];
        const Vec3 l = in.direction[i];
        const double facing = dot(normal, l);
        if (facing <= 0 || reach[i] <= 0) continue;
        const double width = std::sqrt(light.size * light.size + roughness * roughness * 0.36);
        // For widths up to 1 the divisor is the lobe's integral over all directions, so a wider
        // highlight gets dimmer instead of adding light.
        const double strength = lobe(dot(reflected, l), width) / (0.8 * pi * width * width);
        // The highlight fades in until facing reaches 0.125, so it does not stop abruptly where
        // the surface turns away from the light.
        sum = sum + times(light.colour, reflectance) * (strength * reach[i] * std::min(1.0, facing * 8));
    }
    return sum;
}

}  // namespace

Vec3 shade(const Lighting& lighting, const SurfacePoint& surface, Vec3 position, Vec3 normal, Vec3 towardsEye,
           uint32_t turn) {
    const Scene& scene = lighting.scene;
    const double nv = std::max(dot(normal, towardsEye), 1e-4);
    const Vec3 reflected = normal * (2 * nv) - towardsEye;
    const Vec3 diffuse = surface.colour * (1 - surface.metallic);
    const Vec3 f0 = lerp({0.04, 0.04, 0.04}, surface.colour, surface.metallic);
    const double grazing = fifthPower(1 - nv) * (1 - surface.roughness);
    const Vec3 fresnel = f0 + (Vec3{1, 1, 1} - f0) * grazing;
    // How much of each light reaches the point.
    const Incoming in = incomingAt(scene, position);
    LightReach reach;
    for (size_t i = 0; i < scene.lights.size(); ++i) {
        const Light& light = scene.lights[i];
        reach[i] = in.strength[i];
        if (light.castsShadows && lighting.shadowMaps[i] && reach[i] > 0)
            reach[i] *= lighting.shadowMaps[i]->lightReaching(position, light.size, turn);
    }
    Vec3 colour = times(diffuse, surroundingsTowards(scene.surroundings, normal) * 0.6 +
                                     surroundingsTowards(scene.surroundings, {0, 1, 0}) * 0.4);
    for (size_t i = 0; i < scene.lights.size(); ++i) {
        const Light& light = scene.lights[i];
        const double facing = dot(normal, in.direction[i]);
        if (facing > 0) colour = colour + times(diffuse, light.colour) * (facing * reach[i]);
    }
    colour = colour + times(fresnel, surroundingsTowards(scene.surroundings, reflected));
    colour = colour + highlights(lighting, in, normal, reflected, surface.roughness, fresnel, reach);
    if (surface.clearcoat > 0) {
        // Seen head-on a full coat reflects 4%, rising towards 1 at grazing angles, and what it
        // reflects is taken from the colour below. Glow is added afterwards, so the coat does not
        // dim it.
        const double coat = surface.clearcoat * (0.04 + 0.96 * fifthPower(1 - nv));
        colour = colour * (1 - coat) + surroundingsTowards(scene.surroundings, reflected) * coat +
                 highlights(lighting, in, normal, reflected, 0.08, {1, 1, 1}, reach) * coat;
    }
    return colour + surface.glow;
}
