#include "assets/image/game_palette.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "assets/image/quantise.h"

Palette buildGamePalette(const PictureSet& pictures, const std::vector<GameFont>& fonts) {
    // Each picture weighs in by the square root of its size, so that small pictures seen
    // all the time (buttons, cursor, insignia) keep their colours next to full screens.
    std::map<uint32_t, double> weights;
    auto add = [&](Rgb c, double w) { weights[uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b] += w; };
    for (const auto& [number, picture] : pictures) {
        std::map<int, double> counts;
        for (uint8_t index : picture.indices)
            if (index != 0) counts[index] += 1;
        double total = 0;
        for (const auto& [index, n] : counts) total += n;
        if (total == 0) continue;
        const double scale = std::sqrt(total) / total;
        for (const auto& [index, n] : counts) add(picture.palette[size_t(index)], n * scale);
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
        c.weight *= 1 + nearest / (20.0 * 20.0);
    }
    const std::vector<Rgb> chosen = choosePalette(colours, 254 - 3);
    size_t next = 0;
    for (int i = 1; i <= 253; ++i) {
        if (i == caretEntry || i == yellowEntry) continue;
        palette[size_t(i)] = next < chosen.size() ? chosen[next++] : Rgb{0, 0, 0};
    }
    return palette;
}
