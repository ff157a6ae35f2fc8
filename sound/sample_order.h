// AIFF samples are big-endian and signed; the device takes 16-bit samples little-endian
// and 8-bit samples unsigned.
#pragma once
#include <cstdint>

// Converts bytes of samples of the format (SoundFormat bits) in place; WAVE data and
// silence are left as they are. A 16-bit run must start on a sample.
void convertAiffSamples(uint8_t* samples, uint32_t bytes, uint32_t format);
