// Writes Windows icon files: one square picture per size, each as a 32-bit bitmap with
// alpha and the one-bit mask older readers use.
#pragma once
#include <vector>

#include "tools/authoring/byte_writer.h"
#include "tools/authoring/picture.h"

namespace authoring {

// Pictures must be square, 1 to 256 pixels a side, and of sizes different from each other.
Bytes encodeIco(const std::vector<RgbaPicture>& pictures);

}  // namespace authoring
