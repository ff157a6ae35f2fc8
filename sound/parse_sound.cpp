// WAVE: the format chunk is taken to be the first chunk and the data chunk to follow it
// directly. AIFF: the COMM and SSND chunks wherever they lie in the FORM.
#include <cstring>

#include "files/byte_order.h"
#include "files/iff_chunks.h"
#include "sound/sound_info.h"

namespace {

// An 80-bit IEEE 754 extended value, truncated to an integer (0 below one, saturated
// above 32 bits).
uint32_t extendedToInteger(const uint8_t* p) {
    uint32_t exponent = be16(p) & 0x7FFF;
    uint64_t mantissa = static_cast<uint64_t>(be32(p + 2)) << 32 | be32(p + 6);
    if ((p[0] & 0x80) || exponent < 16383) return 0;
    uint32_t shift = exponent - 16383;  // value = mantissa x 2^(shift - 63)
    if (shift >= 32) return 0xFFFFFFFF;
    return static_cast<uint32_t>(mantissa >> (63 - shift));
}

bool parseWave(SoundInfo* info, const uint8_t* image, uint32_t size) {
    uint64_t formatLength = le32(image + 16);
    uint64_t samplesAt = 28 + formatLength;
    if (samplesAt > size) return false;
    info->samples = const_cast<uint8_t*>(image) + samplesAt;
    info->length = le32(image + samplesAt - 4);
    info->rate = le32(image + 24);
    info->format = le16(image + 34) == 8 ? 0u : Sound16Bit;
    if (le16(image + 22) == 2) info->format |= SoundStereo;
    return true;
}

bool parseAiff(SoundInfo* info, const uint8_t* image, uint32_t size) {
    const uint8_t* end = image + size;
    const uint8_t* comm = findChunk(image, 0x434F4D4D, size);  // 'COMM'
    const uint8_t* ssnd = findChunk(image, 0x53534E44, size);  // 'SSND'
    if (!comm || !ssnd || end - comm < 8 + 18 || end - ssnd < 16) return false;
    const uint8_t* common = comm + 8;
    info->samples = const_cast<uint8_t*>(ssnd) + 16;
    uint32_t chunkLength = be32(ssnd + 4);
    info->length = chunkLength > 8 ? chunkLength - 8 : 0;
    info->rate = extendedToInteger(common + 8);
    info->format = be16(common + 6) == 8 ? SoundAiff : SoundAiff | Sound16Bit;
    if (be16(common) == 2) info->format |= SoundStereo;
    return true;
}

}  // namespace

int parseSoundHeader(SoundInfo* info, const void* image, uint32_t size) {
    std::memset(info, 0, sizeof *info);
    const auto* p = static_cast<const uint8_t*>(image);
    bool parsed = false;
    if (p && size >= 44 && std::memcmp(p, "RIFF", 4) == 0 && std::memcmp(p + 8, "WAVE", 4) == 0)
        parsed = parseWave(info, p, size);
    else if (p && size >= 12 && std::memcmp(p, "FORM", 4) == 0 && std::memcmp(p + 8, "AIFF", 4) == 0)
        parsed = parseAiff(info, p, size);
    if (parsed) return 0;
    std::memset(info, 0, sizeof *info);
    return 1;
}

int parseSound(SoundInfo* info, const void* image, uint32_t size) {
    if (parseSoundHeader(info, image, size)) return 1;
    uint32_t available = size - static_cast<uint32_t>(info->samples - static_cast<const uint8_t*>(image));
    if (info->length > available) info->length = available;
    return 0;
}
