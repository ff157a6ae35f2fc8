#include "assets/image/game_palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "assets/image/eight_bit_match.h"
#include "assets/image/oklab.h"
#include "assets/image/quantise.h"
#include "assets/work/parallel_jobs.h"

namespace {

// A picture's opaque colours with the number of pixels of each; for the frames of a run,
// all of theirs together.
struct PictureColours {
    std::vector<std::pair<Rgb, double>> counts;
    double total = 0;
    int frames = 1;
};

std::vector<PictureColours> coloursOf(const PictureSet& pictures, const std::vector<FrameRun>& frameRuns) {
    std::vector<PictureColours> out;
    std::map<size_t, size_t> runEntries;  // by run, its entry of out
    for (const auto& [number, picture] : pictures) {
        std::map<int, double> counts;
        for (uint8_t index : picture.indices)
            if (index != 0) counts[index] += 1;
        if (counts.empty()) continue;
        const auto run = std::find_if(frameRuns.begin(), frameRuns.end(),
                                      [n = number](const FrameRun& r) { return n >= r.first && n < r.first + r.count; });
        PictureColours* p = nullptr;
        if (run == frameRuns.end()) {
            p = &out.emplace_back();
        } else {
            const auto [entry, fresh] = runEntries.emplace(size_t(run - frameRuns.begin()), out.size());
            if (fresh) out.push_back({{}, 0, run->count});
            p = &out[entry->second];
        }
        for (const auto& [index, n] : counts) {
            p->counts.push_back({picture.palette[size_t(index)], n});
            p->total += n;
        }
    }
    return out;
}

// Entries kept whatever the art asks: ramps of greys and of warm greys at fine steps.
// Walls, floors, paper and concrete are wide smooth neutrals; with only fitted entries
// near them, neighbouring shades of a grey land on entries of different tints and the
// surface breaks into brown, pink and blue blotches.
std::vector<Rgb> heldColours() {
    std::vector<Rgb> held;
    auto hold = [&](Rgb c) {
        if (std::find(held.begin(), held.end(), c) == held.end()) held.push_back(c);
    };
    for (int level = 0; level < 256; level += 8) hold({uint8_t(level), uint8_t(level), uint8_t(level)});
    constexpr double warmChroma = 0.022, warmHue = 1.3;  // radians: towards yellow-orange
    for (double l = 0.30; l < 0.97; l += 0.035) {
        Rgb c;
        fromLab({float(l), float(warmChroma * std::cos(warmHue)), float(warmChroma * std::sin(warmHue))}, c.r, c.g, c.b);
        hold(c);
    }
    return held;
}

// Moves each free entry to the centre (in OKLab) of the colours the engine sends to it, so
// that the entries fitted are the ones 8-bit colour will actually pick.
void fitToEngineMatching(Palette& palette, const std::array<bool, 256>& free, const std::vector<WeightedColour>& colours) {
    std::vector<Lab> lab;
    for (const WeightedColour& c : colours) lab.push_back(toLab(c.colour.r, c.colour.g, c.colour.b));
    std::vector<int> entry(colours.size());
    constexpr size_t chunk = 4096;
    for (int iteration = 0; iteration < 6; ++iteration) {
        runJobs((colours.size() + chunk - 1) / chunk, [&](size_t job) {
            for (size_t i = job * chunk; i < std::min(colours.size(), (job + 1) * chunk); ++i)
                entry[i] = eightBitEntry(palette, colours[i].colour);
        });
        std::array<std::array<double, 4>, 256> sums{};
        for (size_t i = 0; i < colours.size(); ++i) {
            auto& sum = sums[size_t(entry[i])];
            sum[0] += lab[i].l * colours[i].weight;
            sum[1] += lab[i].a * colours[i].weight;
            sum[2] += lab[i].b * colours[i].weight;
            sum[3] += colours[i].weight;
        }
        for (size_t e = 1; e <= 254; ++e)
            if (free[e] && sums[e][3] > 0)
                fromLab({float(sums[e][0] / sums[e][3]), float(sums[e][1] / sums[e][3]), float(sums[e][2] / sums[e][3])},
                        palette[e].r, palette[e].g, palette[e].b);
    }
}

Palette paletteFor(const std::vector<PictureColours>& pictures, const std::vector<double>& emphasis,
                   const std::vector<GameFont>& fonts) {
    // Each picture weighs in by the square root of its size, so that small pictures seen
    // all the time (buttons, cursor, insignia) keep their colours next to full screens; a
    // run of frames by that of one of its frames.
    std::map<uint32_t, double> weights;
    auto add = [&](Rgb c, double w) { weights[uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b] += w; };
    for (size_t p = 0; p < pictures.size(); ++p) {
        const double scale = emphasis[p] * std::sqrt(pictures[p].total / pictures[p].frames) / pictures[p].total;
        for (const auto& [colour, n] : pictures[p].counts) add(colour, n * scale);
    }
    for (const GameFont& font : fonts)
        for (size_t level = 1; level < font.colours.size(); ++level) add(font.colours[level], 40);
    std::vector<WeightedColour> colours;
    for (const auto& [key, w] : weights)
        colours.push_back({{uint8_t(key >> 16), uint8_t(key >> 8), uint8_t(key)}, w});

    Palette palette{};
    palette[0] = {0, 0, 0};
    palette[255] = {255, 255, 255};
    palette[caretEntry] = caretColour;
    palette[yellowEntry] = {255, 255, 0};
    palette[whiteEntry] = {255, 255, 255};
    std::array<bool, 256> free{};
    const std::vector<Rgb> held = heldColours();
    const int fitted = 254 - 3 - int(held.size());
    std::vector<Rgb> taken = held;
    for (int e : {caretEntry, yellowEntry, whiteEntry}) taken.push_back(palette[size_t(e)]);
    // Chosen twice: the second time every colour weighs more the further it lay from the
    // first choice and the held entries, so that colours few pixels use but that stand
    // out (a crosshair's red, a patch of sky) get entries of their own rather than the
    // nearest crowd's.
    std::vector<Rgb> first = choosePalette(colours, fitted);
    first.insert(first.end(), taken.begin(), taken.end());
    for (WeightedColour& c : colours) {
        int nearest = 1 << 30;
        for (const Rgb& e : first) nearest = std::min(nearest, rgbDistance(c.colour, e));
        c.weight *= 1 + nearest / (12.0 * 12.0);
    }
    const std::vector<Rgb> chosen = choosePalette(colours, fitted);
    size_t next = 0, nextHeld = 0;
    for (int i = 1; i <= 253; ++i) {
        if (i == caretEntry || i == yellowEntry) continue;
        if (nextHeld < held.size()) {
            palette[size_t(i)] = held[nextHeld++];
        } else {
            palette[size_t(i)] = next < chosen.size() ? chosen[next++] : Rgb{0, 0, 0};
            free[size_t(i)] = true;
        }
    }
    fitToEngineMatching(palette, free, colours);
    return palette;
}

// How far, on average over its pixels, a picture's colours lie from the entries 8-bit
// colour can match them to (1 to 254), in plain RGB.
double meanError(const PictureColours& picture, const Palette& palette) {
    double sum = 0;
    for (const auto& [c, n] : picture.counts)
        sum += std::sqrt(double(rgbDistance(c, palette[size_t(eightBitEntry(palette, c))]))) * n;
    return sum / picture.total;
}

// The error a picture may keep before it weighs in again, and how often it may.
constexpr double tolerated = 7.0;
constexpr int reweighings = 4;

}  // namespace

Palette buildGamePalette(const PictureSet& pictures, const std::vector<GameFont>& fonts,
                         const std::vector<FrameRun>& frameRuns) {
    const std::vector<PictureColours> colours = coloursOf(pictures, frameRuns);
    std::vector<double> emphasis(colours.size(), 1.0);
    Palette palette = paletteFor(colours, emphasis, fonts);
    // A picture whose few colours the crowd outweighs (a saturated crosshair among
    // thousands of scenery tones) weighs in again, more heavily, until it keeps them.
    // Helping some can cost others, so the palette kept is the one whose worst-served
    // picture fares best.
    Palette best = palette;
    double bestWorst = std::numeric_limits<double>::infinity();
    for (int round = 0;; ++round) {
        double worst = 0;
        bool changed = false;
        for (size_t p = 0; p < colours.size(); ++p) {
            const double e = meanError(colours[p], palette);
            worst = std::max(worst, e);
            if (e <= tolerated || round == reweighings) continue;
            emphasis[p] *= (e / tolerated) * (e / tolerated);
            changed = true;
        }
        if (worst < bestWorst) {
            bestWorst = worst;
            best = palette;
        }
        if (!changed) break;
        palette = paletteFor(colours, emphasis, fonts);
    }
    return best;
}
