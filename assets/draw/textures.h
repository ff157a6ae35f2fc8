// Procedural surface textures of the art direction, each made for one screen area and
// returned as a cairo source placed on that area.
#pragma once
#include <cairo.h>
#include <cstdint>

#include "assets/draw/area.h"

// Owns a cairo pattern.
class Pattern {
public:
    explicit Pattern(cairo_pattern_t* p) : p_(p) {}
    ~Pattern() { cairo_pattern_destroy(p_); }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;
    cairo_pattern_t* get() const { return p_; }

private:
    cairo_pattern_t* p_;
};

struct Tone {
    double r, g, b;  // 0..1
};

inline Tone scaled(Tone t, double k) { return {t.r * k, t.g * k, t.b * k}; }
inline Tone mix(Tone a, Tone b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Steel brushed along x: fine streaks and a slow sheen, around the tone given.
Pattern brushedSteel(const Area& area, Tone tone, uint32_t seed);
// Oiled walnut with its grain running along x.
Pattern walnut(const Area& area, uint32_t seed);
// Olive-drab enamel on sheet metal: faint mottling and grain.
Pattern oliveDrab(const Area& area, Tone tone, uint32_t seed);
// Target paper: warm off-white with fibres.
Pattern paper(const Area& area, uint32_t seed);
// Lawn seen from above: cool and warm greens in slow patches, with a fine grain.
Pattern grass(const Area& area, uint32_t seed);
// Polished brass as a linear gradient across the area, top-left light to bottom-right dark.
Pattern brass(const Area& area);
// An animal's coat: fine strands running along x, `strand` pixels thick, in tufts.
Pattern fur(const Area& area, Tone base, double strand, uint32_t seed);
