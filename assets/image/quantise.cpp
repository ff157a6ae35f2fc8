/*
 * Turns true-colour pictures into indexed ones. Pixels become a histogram of weighted colours, the
 * histogram is cut into boxes in OKLab and refined into centres, the centres are rounded onto the
 * high-colour lattice, and each opaque pixel then takes the nearest resulting entry. Ties are
 * settled by position or by RGB order, so equal input gives equal output. Entry 0 is kept for
 * clear pixels: lists of entries inside count from 0 while the palette counts its colours from 1,
 * so an index shifts by one on the way between them.
 */
#include "assets/image/quantise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

#include "assets/image/high_colour.h"
#include "assets/image/oklab.h"

namespace {

// A total order over all three channels, so that equal colours end up side by side and std::unique
// can drop them.
bool rgbOrder(Rgb x, Rgb y) { return std::tie(x.r, x.g, x.b) < std::tie(y.r, y.g, y.b); }

struct Sample {
    Lab lab;
    double weight;
};

struct Box {
    // Indices into the sample list shared by all boxes; a split deals out indices and leaves the
    // samples where they are.
    std::vector<size_t> members;
    double error = 0;  // weighted squared distance of the members to their mean
};

Lab weightedMean(const std::vector<Sample>& samples, const std::vector<size_t>& members) {
    double l = 0, a = 0, b = 0, w = 0;
    for (size_t i : members) {
        const Sample& s = samples[i];
        l += s.lab.l * s.weight;
        a += s.lab.a * s.weight;
        b += s.lab.b * s.weight;
        w += s.weight;
    }
    // No members, or none with weight, gives the zero colour instead of a division by zero.
    if (w <= 0) return {};
    return {float(l / w), float(a / w), float(b / w)};
}

double boxError(const std::vector<Sample>& samples, const std::vector<size_t>& members) {
    const Lab mean = weightedMean(samples, members);
    double e = 0;
    for (size_t i : members) e += samples[i].weight * labDistance(samples[i].lab, mean);
    return e;
}

float axis(const Lab& c, int k) { return k == 0 ? c.l : (k == 1 ? c.a : c.b); }

// Splits along the axis of greatest weighted spread, at the weighted median.
std::pair<Box, Box> splitBox(const std::vector<Sample>& samples, Box box) {
    const Lab mean = weightedMean(samples, box.members);
    int best = 0;
    double bestSpread = -1;
    for (int k = 0; k < 3; ++k) {
        double spread = 0;
        for (size_t i : box.members) {
            const double d = axis(samples[i].lab, k) - axis(mean, k);
            spread += samples[i].weight * d * d;
        }
        // Starting from -1, the first axis is taken even when no axis has any spread; on a tie the
        // earlier axis stays.
        if (spread > bestSpread) {
            bestSpread = spread;
            best = k;
        }
    }
    // Equal coordinates fall back to the sample index, because std::sort may otherwise leave them
    // in any order and the cut would not be repeatable.
    std::sort(box.members.begin(), box.members.end(), [&](size_t x, size_t y) {
        const float ax = axis(samples[x].lab, best), ay = axis(samples[y].lab, best);
        return ax != ay ? ax < ay : x < y;
    });
    double total = 0;
    for (size_t i : box.members) total += samples[i].weight;
    double run = 0;
    size_t cut = 1;
    // The loop stops short of the last member, so both halves get at least one. Weights 5, 1, 1
    // total 7 and cut after the first, as 5 reaches 3.5; weights 1, 1, 6 never reach 4 within the
    // loop and cut after the second, leaving the heavy one alone. The box must come in with two
    // members or more.
    for (size_t n = 0; n + 1 < box.members.size(); ++n) {
        run += samples[box.members[n]].weight;
        cut = n + 1;
        if (run >= total / 2) break;
    }
    Box lo, hi;
    lo.members.assign(box.members.begin(), box.members.begin() + long(cut));
    hi.members.assign(box.members.begin() + long(cut), box.members.end());
    lo.error = boxError(samples, lo.members);
    hi.error = boxError(samples, hi.members);
    return {lo, hi};
}

// The nearest of a set of colours, the first of them on a tie. The colours are searched
// outwards from the lightness of the one asked for, and no further than a colour's
// lightness difference alone rules it out.
class NearestColour {
public:
    // Keeps a reference to the colours but its own copy of their sorted lightness, so the vector
    // must outlive this object and must not change while searches are made.
    explicit NearestColour(const std::vector<Lab>& colours) : colours_(colours), order_(colours.size()) {
        std::iota(order_.begin(), order_.end(), size_t(0));
        std::sort(order_.begin(), order_.end(), [&](size_t x, size_t y) {
            return colours[x].l != colours[y].l ? colours[x].l < colours[y].l : x < y;
        });
        for (size_t k : order_) lightness_.push_back(colours[k].l);
    }

    size_t operator()(const Lab& c) const {
        // The first position whose lightness is not below the wanted one: the upward walk begins
        // here and the downward walk just before it.
        const size_t start = size_t(std::lower_bound(lightness_.begin(), lightness_.end(), c.l) - lightness_.begin());
        size_t best = colours_.size();
        float bestDistance = 0;
        auto consider = [&](size_t at) {
            const size_t k = order_[at];
            const float d = labDistance(colours_[k], c);
            // On equal distance the lower index wins whatever the order of the visits, which
            // depends on where the search started.
            if (best == colours_.size() || d < bestDistance || (d == bestDistance && k < best)) {
                best = k;
                bestDistance = d;
            }
        };
        // The squared lightness difference is one term of the full distance, so it can never
        // exceed it. The comparison is strict because a colour at exactly the best distance may
        // still win by its lower index.
        auto ruledOut = [&](size_t at) {
            const float dl = lightness_[at] - c.l;
            return best != colours_.size() && dl * dl > bestDistance;
        };
        // Each round takes one step up and one step down. Lightness is sorted, so once a position
        // is ruled out everything beyond it is too, and setting the cursor to its end closes that
        // direction for good.
        for (size_t up = start, down = start; up < order_.size() || down > 0;) {
            bool searching = false;
            if (up < order_.size() && !ruledOut(up)) {
                consider(up++);
                searching = true;
            } else {
                up = order_.size();
            }
            if (down > 0 && !ruledOut(down - 1)) {
                consider(--down);
                searching = true;
            } else {
                down = 0;
            }
            if (!searching) break;
        }
        // With no colours at all this is 0, which is not a valid index.
        return best;
    }

private:
    const std::vector<Lab>& colours_;
    std::vector<size_t> order_;     // indices by lightness
    std::vector<float> lightness_;  // in that order
};

// toLab for the colours of a picture, remembering the latest few.
class LabCache {
public:
    Lab operator()(const Rgba& p) {
        const uint32_t key = uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b;
        // The product wraps at 32 bits and the shift leaves its top 12, a slot from 0 to 4095. The
        // shift and the size of slots_ must change together.
        Slot& slot = slots_[(key * 2654435761u) >> 20];
        // Colours that share a slot replace one another, so the whole key is compared. The used
        // flag is needed because black has key 0, the same as an empty slot.
        if (!slot.used || slot.key != key) slot = {key, true, toLab(p.r, p.g, p.b)};
        return slot.lab;
    }

private:
    struct Slot {
        uint32_t key = 0;
        bool used = false;
        Lab lab;
    };
    std::vector<Slot> slots_ = std::vector<Slot>(4096);
};

}  // namespace

std::vector<WeightedColour> colourHistogram(const RgbaImage& image) {
    // Bins of 6 bits a channel keep the count of samples small while each bin's mean
    // keeps the full precision of the colours that fall into it.
    std::map<uint32_t, std::array<double, 4>> bins;
    for (const Rgba& p : image.pixels) {
        if (p.a == 0) continue;
        // Dropping two bits puts levels 200 to 203 in one bin: (200, 100, 50) becomes 50, 25, 12
        // and the key 206412.
        const uint32_t key = uint32_t(p.r >> 2) << 12 | uint32_t(p.g >> 2) << 6 | uint32_t(p.b >> 2);
        auto& bin = bins[key];
        bin[0] += p.r;
        bin[1] += p.g;
        bin[2] += p.b;
        bin[3] += 1;
    }
    std::vector<WeightedColour> out;
    out.reserve(bins.size());
    for (const auto& [key, bin] : bins) {
        const double n = bin[3];
        // A mean stays within its bin's range of levels even after rounding, so no two bins yield
        // the same colour. They come out in key order, the same on each run.
        out.push_back({{uint8_t(std::lround(bin[0] / n)), uint8_t(std::lround(bin[1] / n)),
                        uint8_t(std::lround(bin[2] / n))},
                       n});
    }
    return out;
}

std::vector<Rgb> choosePalette(const std::vector<WeightedColour>& colours, int count) {
    std::vector<Rgb> distinct;
    for (const WeightedColour& c : colours) distinct.push_back(c.colour);
    std::sort(distinct.begin(), distinct.end(), rgbOrder);
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // This early return is in RGB order, unlike the brightness order at the end. An empty list
    // also leaves here for a count of zero or more, so the code below has samples to work on.
    if (int(distinct.size()) <= count) return distinct;

    std::vector<Sample> samples;
    samples.reserve(colours.size());
    for (const WeightedColour& c : colours) samples.push_back({toLab(c.colour.r, c.colour.g, c.colour.b), c.weight});

    std::vector<Box> boxes(1);
    boxes[0].members.resize(samples.size());
    std::iota(boxes[0].members.begin(), boxes[0].members.end(), size_t(0));
    boxes[0].error = boxError(samples, boxes[0].members);
    // Each round splits the box with the largest error among those with two members or more, and
    // so adds one box.
    while (int(boxes.size()) < count) {
        size_t worst = boxes.size();
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].members.size() > 1 && (worst == boxes.size() || boxes[i].error > boxes[worst].error))
                worst = i;
        if (worst == boxes.size()) break;
        // The chosen box is emptied by the move and refilled with the lower half at once; the
        // upper half goes to the end.
        auto [lo, hi] = splitBox(samples, std::move(boxes[worst]));
        boxes[worst] = std::move(lo);
        boxes.push_back(std::move(hi));
    }

    std::vector<Lab> centres;
    for (const Box& box : boxes) centres.push_back(weightedMean(samples, box.members));
    for (int iteration = 0; iteration < 6; ++iteration) {
        std::vector<std::array<double, 4>> sums(centres.size(), {0, 0, 0, 0});
        // Built anew in each pass, since the centres move at the end of it and the sorted
        // lightness would be stale.
        const NearestColour nearest(centres);
        for (const Sample& s : samples) {
            auto& sum = sums[nearest(s.lab)];
            sum[0] += s.lab.l * s.weight;
            sum[1] += s.lab.a * s.weight;
            sum[2] += s.lab.b * s.weight;
            sum[3] += s.weight;
        }
        // A centre that drew no weight keeps its place, which also avoids dividing by zero.
        for (size_t k = 0; k < centres.size(); ++k)
            if (sums[k][3] > 0)
                centres[k] = {float(sums[k][0] / sums[k][3]), float(sums[k][1] / sums[k][3]),
                              float(sums[k][2] / sums[k][3])};
    }
    std::vector<Rgb> out;
    for (const Lab& c : centres) {
        Rgb rgb;
        fromLab(c, rgb.r, rgb.g, rgb.b);
        out.push_back(rgb);
    }
    // Darkest first by a weighted sum of the channels: full red scores 76245 and full green
    // 149685, so red comes first. RGB order settles equal scores and brings duplicates together
    // for the removal that follows.
    std::sort(out.begin(), out.end(), [](Rgb x, Rgb y) {
        const int lx = x.r * 299 + x.g * 587 + x.b * 114, ly = y.r * 299 + y.g * 587 + y.b * 114;
        return lx != ly ? lx < ly : rgbOrder(x, y);
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The count must be 1 to 255: with no entries there is nothing to match, and the index k + 1 has
// to fit in a byte. The error travels in OKLab, the space in which the entries are compared.
std::vector<uint8_t> mapToPalette(const RgbaImage& image, const Palette& palette, int count, bool dither) {
    std::vector<Lab> entries;
    for (int i = 1; i <= count; ++i) entries.push_back(toLab(palette[size_t(i)].r, palette[size_t(i)].g, palette[size_t(i)].b));
    const NearestColour nearest(entries);
    LabCache lab;
    const int w = image.width, h = image.height;
    std::vector<uint8_t> out(size_t(w) * size_t(h), 0);
    // Error rows for the current and the next line, one cell of margin on each side.
    std::vector<Lab> current(size_t(w) + 2), next(size_t(w) + 2);
    // Only four fifths of an error is passed on, so it dies away instead of building up where the
    // palette cannot reach a colour.
    constexpr float damping = 0.8f;
    // Errors no bigger than half a step of the high-colour lattice are what flat colours
    // leave when their entry is rounded onto it; carrying those would only sprinkle flat
    // areas with dots of the neighbouring entries.
    constexpr float deadZone = 0.006f;
    // The dead zone is subtracted, not just tested, so the result grows from zero without a jump:
    // 0.005 gives 0, 0.016 gives 0.008 and -0.016 gives -0.008.
    auto carry = [&](float error) {
        const float beyond = error > deadZone ? error - deadZone : error < -deadZone ? error + deadZone : 0.0f;
        return beyond * damping;
    };
    for (int y = 0; y < h; ++y) {
        // After the swap this row still holds the errors of the line just finished, so it is
        // cleared before it collects new ones.
        std::fill(next.begin(), next.end(), Lab{});
        const bool leftToRight = (y % 2) == 0;
        for (int step = 0; step < w; ++step) {
            const int x = leftToRight ? step : w - 1 - step;
            const Rgba p = image.at(x, y);
            if (p.a == 0) continue;
            Lab want = lab(p);
            const Lab& carried = current[size_t(x) + 1];
            want = {want.l + carried.l, want.a + carried.a, want.b + carried.b};
            const size_t k = nearest(want);
            out[size_t(y) * size_t(w) + size_t(x)] = uint8_t(k + 1);
            if (!dither) continue;
            const Lab& got = entries[k];
            const Lab e{carry(want.l - got.l), carry(want.a - got.a), carry(want.b - got.b)};
            const int dir = leftToRight ? 1 : -1;
            auto spread = [&](std::vector<Lab>& row, int px, int py, float f) {
                // Shares that would fall outside the picture or on a clear pixel are dropped, not
                // handed to another neighbour.
                if (px < 0 || px >= w || py >= h || image.at(px, py).a == 0) return;
                Lab& cell = row[size_t(px) + 1];
                cell = {cell.l + e.l * f, cell.a + e.a * f, cell.b + e.b * f};
            };
            // The four shares add up to 16/16. Ahead and behind follow the direction of travel, so
            // the share kept in the current row reaches a pixel not yet visited.
            spread(current, x + dir, y, 7.f / 16);
            spread(next, x - dir, y + 1, 3.f / 16);
            spread(next, x, y + 1, 5.f / 16);
            spread(next, x + dir, y + 1, 1.f / 16);
        }
        std::swap(current, next);
    }
    return out;
}

Palette highColourPalette(const std::vector<WeightedColour>& colours, int& used) {
    // Entries on the high-colour lattice show in 15- and 16-bit colour exactly as chosen;
    // error diffusion makes up the finer shades where it is wanted.
    std::vector<Rgb> chosen = choosePalette(colours, 255);
    for (Rgb& c : chosen) c = onHighColourLattice(c);
    // Rounding onto the lattice can make different colours equal, so duplicates are removed again;
    // sorting first makes them adjacent.
    std::sort(chosen.begin(), chosen.end(), rgbOrder);
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    Palette palette{};
    for (size_t i = 0; i < chosen.size(); ++i) palette[i + 1] = chosen[i];
    // Unused entries repeat the last colour so that no stray black appears in a remap.
    for (size_t i = chosen.size() + 1; i < 256; ++i) palette[i] = chosen.empty() ? Rgb{} : chosen.back();
    // At least 1 even for a picture without opaque pixels, so that mapToPalette has an entry to
    // search; that entry is then black.
    used = int(std::max<size_t>(chosen.size(), 1));
    return palette;
}

IndexedPicture quantisePicture(const RgbaImage& image, bool dither) {
    IndexedPicture picture;
    picture.width = image.width;
    picture.height = image.height;
    int used = 0;
    picture.palette = highColourPalette(colourHistogram(image), used);
    picture.indices = mapToPalette(image, picture.palette, used, dither);
    return picture;
}
