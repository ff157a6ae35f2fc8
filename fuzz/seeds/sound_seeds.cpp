// Sounds: WAVE and AIFF files in every sample layout the game plays, for the sound parser;
// the AIFF files, and one with a comment chunk, are the IFF chunk walker's seeds too.
#include "seed_folder.h"
#include "tools/authoring/aiff_writer.h"
#include "tools/authoring/byte_writer.h"
#include "tools/authoring/wave_writer.h"

namespace {

using namespace authoring;

PcmSound sampleSound(uint16_t channels, uint16_t bits, uint32_t frames) {
    PcmSound sound;
    sound.channels = channels;
    sound.bitsPerSample = bits;
    for (uint32_t i = 0; i < frames * channels; ++i)
        sound.samples.push_back(static_cast<int16_t>((i * 2654435761u) >> 16));
    return sound;
}

// The AIFF file with an ANNO chunk after its other chunks, the FORM size grown to match.
Bytes withComment(Bytes aiff) {
    const char text[] = "made for the fuzzer";
    putText(aiff, "ANNO");
    putBe32(aiff, sizeof text - 1);
    putBytes(aiff, reinterpret_cast<const uint8_t*>(text), sizeof text - 1);
    if ((sizeof text - 1) % 2) putByte(aiff, 0);
    patchBe32(aiff, 4, static_cast<uint32_t>(aiff.size() - 8));
    return aiff;
}

}  // namespace

void makeSoundSeeds(const SeedFolder& seeds) {
    const struct {
        uint16_t channels, bits;
    } layouts[] = {{1, 8}, {1, 16}, {2, 8}, {2, 16}};
    for (const auto& l : layouts) {
        const std::string name = std::to_string(l.channels) + "x" + std::to_string(l.bits);
        const PcmSound sound = sampleSound(l.channels, l.bits, 40);
        const Bytes aiff = encodeAiff(sound);
        seeds.add("sound", name + ".wav", encodeWave(sound));
        seeds.add("sound", name + ".aif", aiff);
        seeds.add("iff", name + ".aif", aiff);
    }
    seeds.add("iff", "comment.aif", withComment(encodeAiff(sampleSound(1, 16, 8))));
}
