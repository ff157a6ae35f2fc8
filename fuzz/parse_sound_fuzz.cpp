// Parses arbitrary bytes as a sound image; what is accepted must lie inside the image.
#include <cstdlib>
#include <vector>

#include "core/errors.h"
#include "sound/sound_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setErrorsFatal(0);
    std::vector<uint8_t> image(data, data + size);
    const uint8_t* end = image.data() + image.size();
    uint32_t n = static_cast<uint32_t>(image.size());
    SoundInfo info;
    if (parseSound(&info, image.data(), n) == 0 && (info.samples < image.data() || info.samples + info.length > end))
        std::abort();
    if (parseSoundHeader(&info, image.data(), n) == 0 && (info.samples < image.data() || info.samples > end))
        std::abort();
    return 0;
}
