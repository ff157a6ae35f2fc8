#include "assets/image/game_palette.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "assets/image/quantise.h"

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
    // Chosen twice: the second time every colour weighs more the further it lay from the
    // first choice, so that colours few pixels use but that stand out (a crosshair's red, a
    // patch of sky) get entries of their own rather than the nearest crowd's.
    const std::vector<Rgb> first = choosePalette(colours, 254 - 3);
    for (WeightedColour& c : colours) {
        int nearest = 1 << 30;
        for (const Rgb& e : first) {
            const int dr = c.colour.r - e.r, dg = c.colour.g - e.g, db = c.colour.b - e.b;
            nearest = std::min(nearest, dr * dr + dg * dg + db * db);
        }
        c.weight *= 1 + nearest / (12.0 * 12.0);
    }
    const std::vector<Rgb> chosen = choosePalette(colours, 254 - 3);
    size_t next = 0;
    for (int i = 1; i <= 253; ++i) {
        if (i == caretEntry || i == yellowEntry) continue;
        palette[size_t(i)] = next < chosen.size() ? chosen[next++] : Rgb{0, 0, 0};
    }
    return palette;
}

// How far, on average over its pixels, a picture's colours lie from the entries 8-bit
// colour can match them to (1 to 254), in plain RGB.
double meanError(const PictureColours& picture, const Palette& palette) {
    double sum = 0;
    for (const auto& [c, n] : picture.counts) {
        int best = 1 << 30;
        for (int e = 1; e <= 254; ++e) {
            const int dr = c.r - palette[size_t(e)].r, dg = c.g - palette[size_t(e)].g, db = c.b - palette[size_t(e)].b;
            best = std::min(best, dr * dr + dg * dg + db * db);
        }
        sum += std::sqrt(double(best)) * n;
    }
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
