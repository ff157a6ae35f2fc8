// Writes 8-bit FLIC movies: the first frame as colours and a byte run, every further frame
// as the colours that changed and a delta against the frame before, then a ring frame
// that leads from the last frame back to the first for looping.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/authoring/byte_writer.h"
#include "tools/authoring/picture.h"

namespace authoring {

enum class FlicColours { Levels256, Levels64 };  // 64 levels store each component / 4
enum class FlicDelta { Word, Byte };

struct FlicOptions {
    uint16_t magic = 0xAF12;  // 0xAF12 FLC, 0xAF11 FLI
    uint32_t speed = 70;      // milliseconds per frame
    FlicColours colours = FlicColours::Levels256;
    FlicDelta delta = FlicDelta::Word;
};

// Every frame has the size of the first; the movie needs at least one frame.
Bytes encodeFlic(const std::vector<IndexedPicture>& frames, const FlicOptions& options = {});

}  // namespace authoring
