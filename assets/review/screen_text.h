// Text on the review sheets, drawn as the game draws it: glyphs of the game's own fonts
// at the pen's top-left, centred by halving the width, clipped at the right.
#pragma once
#include <string>
#include <vector>

#include "assets/image/rgba_image.h"
#include "assets/type/game_font.h"

struct ScreenText {
    int font;
    int x, y;  // the pen, or for centred text the centre's x and the top
    std::string text;
    bool centred = false;
    int clipRight = 640;
};

const GameFont& gameFont(const std::vector<GameFont>& fonts, int number);
int gameTextWidth(const GameFont& font, const std::string& text);
void drawScreenText(RgbaImage& image, const std::vector<GameFont>& fonts, const ScreenText& text);
