// Writes Windows bitmap files: 8-bit uncompressed or RLE8, and 24-bit.
#pragma once
#include "tools/authoring/byte_writer.h"
#include "tools/authoring/picture.h"

namespace authoring {

enum class BmpCompression { None, Rle8 };

Bytes encodeBmp8(const IndexedPicture& picture, BmpCompression compression = BmpCompression::None);
Bytes encodeBmp24(const RgbPicture& picture);

}  // namespace authoring
