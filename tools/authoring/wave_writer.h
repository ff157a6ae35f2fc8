// Writes RIFF WAVE files of PCM samples: the format chunk first, the data chunk directly
// after it, as the game's sound parser expects.
#pragma once
#include "tools/authoring/byte_writer.h"
#include "tools/authoring/pcm_sound.h"

namespace authoring {

Bytes encodeWave(const PcmSound& sound);

}  // namespace authoring
