// Colour reduction: choosing a palette for a set of weighted colours, and mapping a
// picture onto a palette with error diffusion where its gradients need it.
#pragma once
#include <vector>

#include "assets/image/indexed_picture.h"
#include "assets/image/rgba_image.h"

struct WeightedColour {
    Rgb colour;
    double weight = 0;
};

// At most `count` colours that represent `colours` well: a variance-driven median cut
// in OKLab refined by weighted k-means. Fewer distinct colours come back unchanged.
std::vector<Rgb> choosePalette(const std::vector<WeightedColour>& colours, int count);

// The opaque colours of an image, binned and weighted by how many pixels use them.
std::vector<WeightedColour> colourHistogram(const RgbaImage& image);

// Index 0 for clear pixels (alpha 0), the nearest of entries 1..count for the others.
// `dither` diffuses the remaining error (serpentine Floyd-Steinberg in OKLab, damped,
// and never across transparent pixels).
std::vector<uint8_t> mapToPalette(const RgbaImage& image, const Palette& palette, int count, bool dither);

// A palette for the colours, entry 0 reserved, every entry on the high-colour lattice;
// `used` tells how many entries after 0 hold chosen colours (the rest repeat the last).
Palette highColourPalette(const std::vector<WeightedColour>& colours, int& used);

// The picture's own palette (entry 0 reserved), every entry on the high-colour lattice,
// and its indices.
IndexedPicture quantisePicture(const RgbaImage& image, bool dither);
