// The typefaces everything is lettered in: DejaVu files of Debian's fonts-dejavu-core,
// opened by file name so that no font configuration of the machine takes part.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

enum class Typeface {
    Sans,            // DejaVuSans.ttf
    SansBold,        // DejaVuSans-Bold.ttf
    SansCondensedBold,  // DejaVuSansCondensed-Bold.ttf
    SerifBold,       // DejaVuSerif-Bold.ttf
    SerifCondensedBold,  // DejaVuSerifCondensed-Bold.ttf
    SerifItalic,     // DejaVuSerif-Italic.ttf
    MonoBold,        // DejaVuSansMono-Bold.ttf
};

// The face, opened once for the run; the program ends with a message if the file is missing.
FT_Face typefaceFace(Typeface typeface);
