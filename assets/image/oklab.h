// A perceptual colour space for palette work: distances in it follow how different
// two colours look far better than distances in RGB do.
#pragma once
#include <cstdint>

struct Lab {
    float l = 0, a = 0, b = 0;
};

Lab toLab(uint8_t r, uint8_t g, uint8_t b);
// An 8-bit sRGB level as linear light (0 to 1), and the level whose light is nearest a
// linear value: the two undo each other exactly.
float linearOfLevel(uint8_t level);
uint8_t levelOfLinear(double linear);
// Back to 8-bit sRGB, clamped.
void fromLab(const Lab& c, uint8_t& r, uint8_t& g, uint8_t& b);

inline float labDistance(const Lab& x, const Lab& y) {
    const float dl = x.l - y.l, da = x.a - y.a, db = x.b - y.b;
    return dl * dl + da * da + db * db;
}
