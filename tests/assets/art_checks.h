// Checks the art tests share: the screen composed from generated pictures as the game
// draws them, the ground under a line of the game's text, and where that text lands.
#pragma once
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "generated_set.h"

namespace assets_test {

inline constexpr Rect fullScreen{0, 0, 640, 480};

struct Rgb {
    int r, g, b;
};

// The screen as the game composes it from pictures drawn at their own positions (the
// 16-bit screen's colours before packing).
class Screen {
public:
    void draw(const Picture& p, int dx = 0, int dy = 0) {
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const int index = p.index(x, y), sx = p.x + dx + x, sy = p.y + dy + y;
                if (index == 0 || sx < 0 || sy < 0 || sx >= 640 || sy >= 480) continue;
                const uint8_t* c = p.palette + 3 * index;
                pixels_[size_t(sy * 640 + sx)] = {c[0], c[1], c[2]};
            }
    }
    Rgb at(int x, int y) const { return pixels_[size_t(y * 640 + x)]; }

private:
    std::vector<Rgb> pixels_ = std::vector<Rgb>(640 * 480, Rgb{0, 0, 0});
};

inline double luma(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

struct Ground {
    double mean, spread;  // of the luma, spread as the standard deviation
};

inline Ground groundUnder(const Screen& screen, const Rect& r) {
    double sum = 0, squares = 0;
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x, ++n) {
            const double l = luma(screen.at(x, y));
            sum += l;
            squares += l * l;
        }
    const double mean = sum / n;
    return {mean, std::sqrt(std::max(0.0, squares / n - mean * mean))};
}

// The letters of the game's fonts are light with a dark rim: the ground under a line of
// them must be dark and calm (no texture competing with the glyphs).
inline void expectCalmDarkGround(const Screen& screen, const Rect& text, const std::string& what, double darkest = 110) {
    const Ground g = groundUnder(screen, text);
    EXPECT_LT(g.mean, darkest) << what << " is drawn on ground too light for light letters";
    EXPECT_LT(g.spread, 6.0) << what << " is drawn over a busy texture";
}

inline bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

class ArtTest : public GeneratedSet {
protected:
    // The width of a text in one of the game's fonts, and the font's height.
    static int textWidth(int font, const std::string& text) {
        const Bytes& f = data(font);
        const int count = int(le16(f, 2)), first = int(le16(f, 4));
        int w = 0;
        for (char ch : text) {
            const int i = int(uint8_t(ch)) - first;
            if (i >= 0 && i < count) w += f[size_t(6 + i)];
        }
        return w;
    }
    static int fontHeight(int font) { return int(le16(data(font), 0)); }
    // Where a text lands: at x, or centred on it.
    static Rect textBox(int font, int x, int y, const std::string& text, bool centred) {
        const int w = textWidth(font, text), left = centred ? x - int(unsigned(w) >> 1) : x;
        return {left, y, left + w, y + fontHeight(font)};
    }

    Screen compose(std::initializer_list<int> numbers) {
        Screen s;
        for (int n : numbers) s.draw(picture(n));
        return s;
    }
    // All but the rounding of its corners.
    void expectFilled(int number) {
        const Picture p = picture(number);
        int clear = 0;
        for (int i = 0; i < p.width * p.height; ++i) clear += p.indices[i] == 0;
        EXPECT_LT(clear, p.width * p.height / 50) << "picture " << number << " leaves " << clear
                                                  << " pixels of its box clear";
    }
};

}  // namespace assets_test
