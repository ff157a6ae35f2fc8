// Movies: FLC and FLI files of a few frames for the player, and their frame chunks, after
// the two size bytes, for the frame decoder.
#include "files/byte_order.h"
#include "sample_pictures.h"
#include "seed_folder.h"
#include "tools/authoring/flc_writer.h"

namespace {

using namespace authoring;

constexpr uint32_t FlicHeaderSize = 128;
constexpr uint32_t FrameHeaderSize = 6;

std::vector<IndexedPicture> sampleFrames(uint32_t width, uint32_t height, uint32_t count) {
    std::vector<IndexedPicture> frames;
    for (uint32_t k = 0; k < count; ++k) frames.push_back(seeds::samplePicture(width, height, k * 3));
    frames.back().palette[30] ^= 0x55;  // a colour that changes on the last frame
    return frames;
}

// Each frame chunk of an encoded movie, after its six-byte head, for a picture of the
// movie's size.
void frameChunks(const SeedFolder& out, const std::string& name, const Bytes& movie, uint32_t width, uint32_t height) {
    int n = 0;
    for (uint32_t at = FlicHeaderSize; at + FrameHeaderSize <= movie.size(); ++n) {
        const uint32_t size = le32(movie.data() + at);
        if (size < FrameHeaderSize || at + size > movie.size()) break;
        Bytes seed{static_cast<uint8_t>(width - 1), static_cast<uint8_t>(height - 1)};
        seed.insert(seed.end(), movie.begin() + at + FrameHeaderSize, movie.begin() + at + size);
        out.add("flic-frame", name + "-" + std::to_string(n), seed);
        at += size;
    }
}

}  // namespace

void makeMovieSeeds(const SeedFolder& seeds) {
    FlicOptions fli;
    fli.magic = 0xAF11;
    fli.colours = FlicColours::Levels64;
    fli.delta = FlicDelta::Byte;
    const struct {
        const char* name;
        uint32_t width, height, frames;
        FlicOptions options;
    } movies[] = {
        {"small.flc", 16, 12, 4, {}},
        {"one.flc", 9, 5, 1, {}},
        {"small.fli", 20, 10, 3, fli},
    };
    for (const auto& m : movies) {
        const Bytes movie = encodeFlic(sampleFrames(m.width, m.height, m.frames), m.options);
        seeds.add("flic", m.name, movie);
        frameChunks(seeds, m.name, movie, m.width, m.height);
    }
}
