#include "assets/type/stage_fonts.h"

std::vector<FontDesign> stageFonts() {
    return {
        // 6, the large font: the HUD over the scenes, form fields and table headings.
        {6, Typeface::SansBold, 16, {250, 238, 200}, {16, 12, 6}, Rim::Outline},
        // 7 is loaded with the others but drawn nowhere; a plain monospaced face.
        {7, Typeface::MonoBold, 12, {230, 230, 220}, {16, 12, 6}, Rim::Drop},
        // 8, the small font: descriptions, figures and rows, 14 pixels a line at most.
        {8, Typeface::Sans, 11, {240, 232, 205}, {12, 10, 6}, Rim::Drop},
        // 9, the name font: player and weapon names, in brass; a condensed cut, so that the
        // longest weapon name fits its card and long player names their rows.
        {9, Typeface::SerifCondensedBold, 18, {246, 206, 110}, {20, 12, 4}, Rim::Outline},
    };
}
