// The art of the Skeet, Distance and Simulator ranges in the firing-line fixture, with
// known shapes: field targets whose mask is a head worth 5 over a body worth 2 with an
// unscored strip down their left side, unmasked targets opaque on their right half only,
// a counter standing in front of everything below y = 400 in the Distance and Simulator
// scenes (the Distance range's targets stand in front of whatever scenery there is), and
// an airplane cabin made wholly of the airplane's material.
#pragma once
#include <algorithm>
#include <cstdint>

#include "game/gameplay.h"
#include "tests/support/spread_palette.h"
#include "tools/authoring/game_resources.h"
#include "tools/authoring/pcm_sound.h"
#include "tools/authoring/resource_writer.h"
#include "tools/authoring/wave_writer.h"

namespace firing_line_test {

// Masked kinds 0 to 10 (kind 11 has its picture but no mask): 20 x 40.
constexpr uint32_t MaskedWidth = 20, MaskedHeight = 40;
constexpr int32_t HeadZone = 5, BodyZone = 2;
inline uint32_t targetZone(uint32_t u, uint32_t v) { return u < 4 ? 0u : v < 10 ? uint32_t{HeadZone} : uint32_t{BodyZone}; }
// Kinds 11 to 20: 20 x 20, opaque where u >= 10.
constexpr uint32_t PlainSize = 20;
inline bool plainOpaque(uint32_t u) { return u >= 10; }

// The Simulator scenes' counter: nearer than any target below this row.
constexpr int32_t CounterTop = 400;
constexpr uint8_t CounterDepth = 40;

inline authoring::Bytes targetPicture(uint32_t width, uint32_t height, uint8_t colour, bool (*opaque)(uint32_t, uint32_t)) {
    authoring::Bytes pixels;
    for (uint32_t v = 0; v < height; ++v)
        for (uint32_t u = 0; u < width; ++u) pixels.push_back(opaque(u, v) ? colour : 0);
    return authoring::encodePictureResource(spreadPalette().data(), 0, 0, width, height, pixels);
}

inline authoring::Bytes solidPicture(uint32_t width, uint32_t height, uint8_t colour) {
    return authoring::encodePictureResource(spreadPalette().data(), 0, 0, width, height,
                                            authoring::Bytes(size_t{width} * height, colour));
}

inline authoring::Bytes targetMask() {
    authoring::Bytes m(8, 0);
    for (uint32_t v = 0; v < MaskedHeight; ++v)
        for (uint32_t u = 0; u < MaskedWidth; ++u) m.push_back(static_cast<uint8_t>(targetZone(u, v)));
    return m;
}

// Far away above `fromRow`, at `depth` from there down.
inline authoring::Bytes depthMapFrom(int32_t fromRow, uint8_t depth) {
    authoring::Bytes m(8 + WorldWidth * WorldHeight, 255);
    std::fill(m.begin(), m.begin() + 8, 0);
    std::fill(m.begin() + 8 + fromRow * WorldWidth, m.end(), depth);
    return m;
}

inline authoring::Bytes materialMapOf(uint8_t material) {
    authoring::Bytes m(4 + WorldWidth / 2 * WorldHeight, static_cast<uint8_t>(material << 4 | material));
    std::fill(m.begin(), m.begin() + 4, 0);
    return m;
}

// The sounds of the targets, a tenth of a second each: a pigeon broken, an innocent hit, the
// round's end, the reactions of the code mode, the hits, a pigeon thrown and a target gone.
constexpr uint32_t targetSounds[][2] = {{157, 2}, {160, 1}, {161, 3}, {205, 8}, {237, 1}, {239, 1}};

inline void addRangeTargetArt(authoring::ResourceWriter& w) {
    authoring::PcmSound tenth;
    tenth.samples.assign(2205, 3000);
    for (const auto& series : targetSounds) {
        w.beginGroup(0, series[0]);
        for (uint32_t k = 0; k < series[1]; ++k) w.addCompressed(authoring::encodeWave(tenth));
    }
    // The Distance range and the five Simulator scenes: pictures, depth and material maps.
    w.beginGroup(0, 286);
    for (uint32_t s = 1; s <= 6; ++s) w.addCompressed(solidPicture(WorldWidth, WorldHeight, static_cast<uint8_t>(20 + s)));
    w.beginGroup(0, 297);
    authoring::Bytes counter = depthMapFrom(CounterTop, CounterDepth);
    for (uint32_t s = 1; s <= 6; ++s) w.addCompressed(counter);
    w.beginGroup(0, 308);
    w.addCompressed(materialMapOf(2));                      // the Distance range's earth
    for (uint32_t s = 2; s <= 5; ++s) w.addCompressed(materialMapOf(3));  // wood
    w.addCompressed(materialMapOf(1));                      // the airplane's shell
    // The hit effects after the bullet holes.
    w.beginGroup(0, 1676);
    for (uint32_t k = 0; k < 8; ++k) w.addCompressed(solidPicture(10, 10, static_cast<uint8_t>(40 + k)));
    // The field targets and their masks.
    w.beginGroup(0, 1708);
    for (uint32_t kind = 0; kind < 11; ++kind)
        w.addCompressed(targetPicture(MaskedWidth, MaskedHeight, static_cast<uint8_t>(60 + kind),
                                      [](uint32_t u, uint32_t v) { return targetZone(u, v) != 0; }));
    for (uint32_t kind = 11; kind < 21; ++kind)
        w.addCompressed(targetPicture(PlainSize, PlainSize, static_cast<uint8_t>(60 + kind),
                                      [](uint32_t u, uint32_t) { return plainOpaque(u); }));
    w.beginGroup(0, 1729);
    for (uint32_t kind = 0; kind < 11; ++kind) w.addCompressed(targetMask());
    // The clay pigeons: each picture a colour of its own.
    w.beginGroup(0, 1741);
    for (uint32_t k = 0; k < 56; ++k) w.addCompressed(solidPicture(14, 4, static_cast<uint8_t>(100 + k)));
}

}  // namespace firing_line_test
