// Writes 8-bit GIF files of the kind the game reads: one full-frame image, a 256-entry
// global colour table, no local table, not interlaced.
#pragma once
#include <string>
#include <vector>

#include "tools/authoring/byte_writer.h"
#include "tools/authoring/picture.h"

namespace authoring {

struct GifOptions {
    // Written as GIF89a with a graphic-control extension and these comment extensions
    // before the image; an empty list writes a plain GIF87a.
    std::vector<std::string> comments;
};

Bytes encodeGif(const IndexedPicture& picture, const GifOptions& options = {});

}  // namespace authoring
