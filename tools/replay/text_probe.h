// Finds a text in the last frame shown: the game's own font code draws it off screen, and
// every pixel it sets must show, in place, somewhere in the frame.
#pragma once
#include <cstdint>
#include <string>

enum class TextSearch { Found, NotFound, NoFont };

// font is a game font's resource number (6 to 9).
TextSearch findShownText(uint32_t font, const std::string& text);
