// Writes AIFF files: a COMM chunk and an SSND chunk of big-endian signed samples.
#pragma once
#include "tools/authoring/byte_writer.h"
#include "tools/authoring/pcm_sound.h"

namespace authoring {

Bytes encodeAiff(const PcmSound& sound);

}  // namespace authoring
