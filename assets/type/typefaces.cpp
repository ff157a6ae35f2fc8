/*
 * Opens typeface files on first request and hands out the same face afterwards. A request takes
 * the lock, looks in the cache and, on a miss, starts FreeType if needed and opens the file.
 * Failure of either ends the program, so callers need no null check.
 */
#include "assets/type/typefaces.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace {

const char* fileName(Typeface t) {
    switch (t) {
        case Typeface::Sans: return "DejaVuSans.ttf";
        case Typeface::SansBold: return "DejaVuSans-Bold.ttf";
        case Typeface::SansCondensedBold: return "DejaVuSansCondensed-Bold.ttf";
        case Typeface::SerifBold: return "DejaVuSerif-Bold.ttf";
        case Typeface::SerifCondensedBold: return "DejaVuSerifCondensed-Bold.ttf";
        case Typeface::SerifItalic: return "DejaVuSerif-Italic.ttf";
        case Typeface::MonoBold: return "DejaVuSansMono-Bold.ttf";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

FT_Library library() {
    // A static local is initialised once, on the first call, so FreeType starts only when a face
    // is first opened.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            std::fprintf(stderr, "FreeType cannot be started\n");
            std::exit(1);
        }
        return l;
    }();
    return lib;
}

}  // namespace

FT_Face typefaceFace(Typeface typeface) {
    // Pictures are drawn on several threads at once.
    static std::mutex guard;
    // Held across both lookup and insertion, so two threads cannot open the same face twice or
    // change the map together.
    const std::lock_guard<std::mutex> hold(guard);
    static std::map<Typeface, FT_Face> faces;
    auto found = faces.find(typeface);
    if (found != faces.end()) return found->second;
    const std::string path = std::string(RANZER_ASSET_FONT_DIR) + "/" + fileName(typeface);
    FT_Face face = nullptr;
    if (FT_New_Face(library(), path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "cannot open the typeface %s (package fonts-dejavu-core)\n", path.c_str());
        std::exit(1);
    }
    // Stored only after a successful open and never removed, so the handle stays cached until the
    // program ends.
    faces[typeface] = face;
    return face;
}
