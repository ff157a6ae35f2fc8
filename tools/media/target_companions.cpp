// What the custom-target screen takes along with a picture of the targets folder: its score
// mask from the Masks folder beside it (the same name, then the other extension) and its
// start, hit and miss sounds named after it with 1, 2 and 3 and ".wav". Names are found
// ignoring the case of their letters, as the game finds them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <strings.h>

#include "core/errors.h"
#include "game/custom_target.h"
#include "graphics/image_decoders.h"
#include "sound/sound_info.h"
#include "tools/media/media_check.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The entry of folder named name in any case; empty when there is none.
fs::path findIgnoringCase(const fs::path& folder, const std::string& name) {
    // An exact spelling wins over an entry that differs only in case. With the error code, a
    // missing folder does not throw: the iterator starts at its end, so the loop is skipped and
    // the empty path comes back.
    std::error_code error;
    if (fs::exists(folder / name, error)) return folder / name;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, error))
        if (strcasecmp(e.path().filename().c_str(), name.c_str()) == 0) return e.path();
    return {};
}

// The result is empty when the file cannot be opened as well as when it holds nothing; both
// verdicts test for that first.
Bytes readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Line breaks at the end of a decoder's message would split the one-line verdict.
std::string withoutBreak(const char* message) {
    std::string text = message;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// As the game reads a mask: the GIF decoder, then the BMP one; 8 bits and the picture's size.
std::string maskVerdict(const Bytes& bytes, uint32_t width, uint32_t height) {
    if (bytes.empty()) return "refused: the file is empty";
    // The limit is tested before the size is narrowed to 32 bits for the decoders.
    if (bytes.size() > MaxPictureFileBytes) return "refused: larger than 16 MB, which the game does not read";
    DecodedImage image{};
    // Cleared so that text left by an earlier failure is not quoted as this file's.
    errorBuffer[0] = 0;
    const auto size = static_cast<uint32_t>(bytes.size());
    if (decodeGif(&image, bytes.data(), size) != 0) {
        // Copied before the BMP decoder runs, because both messages are read from the same buffer
        // and the refusal quotes the two together.
        std::string gifMessage = withoutBreak(errorBuffer);
        if (decodeBmp(&image, bytes.data(), size) != 0)
            return "refused: as GIF: " + gifMessage + "; as BMP: " + withoutBreak(errorBuffer);
    }
    std::string verdict;
    if (image.bitsPerPixel != 8)
        verdict = "refused: masks have 8 bits, this one " + std::to_string(image.bitsPerPixel);
    else if (image.width != width || image.height != height)
        verdict = "refused: " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                  " pixels, not the picture's " + std::to_string(width) + " x " + std::to_string(height);
    else
        verdict = "accepted, one zone for each pixel of the picture";
    // One decoder has succeeded by now, so the image is released whether the mask is accepted or
    // refused. The verdict is built first because it reads the image's fields.
    freeDecodedImage(&image);
    return verdict;
}

}  // namespace

// A width of 0 means the picture itself was refused: its mask is then named but not decoded, while
// the sounds are still judged. For Duck.gif the masks tried are Duck.gif and Duck.BMP, and the
// sounds Duck1.wav, Duck2.wav and Duck3.wav.
void describeCompanions(const std::string& picturePath, bool isGif, uint32_t width, uint32_t height, Verdict* verdict) {
    // A bare file name has no parent path, so the current folder stands in for it.
    const fs::path picture = picturePath, folder = picture.parent_path().empty() ? "." : picture.parent_path();
    const std::string name = picture.filename().string(), stem = picture.stem().string();
    const std::string other = stem + (isGif ? ".BMP" : ".GIF");
    fs::path mask = findIgnoringCase(folder / "Masks", name);
    // Tried only when the first name is absent: a mask found under the picture's own name is
    // judged even if it ends up refused.
    if (mask.empty()) mask = findIgnoringCase(folder / "Masks", other);
    if (mask.empty())
        verdict->lines.push_back("its score mask: none (looked for Masks/" + name + " and Masks/" + other +
                                 "): every opaque pixel scores zone 1");
    else if (width == 0)
        verdict->lines.push_back("its score mask: Masks/" + mask.filename().string() + ": unused, the picture is refused");
    else
        verdict->lines.push_back("its score mask: Masks/" + mask.filename().string() + ": " +
                                 maskVerdict(readAll(mask), width, height));
    const char* roles[] = {"start", "hit", "miss"};
    for (int k = 0; k < 3; ++k) {
        const std::string soundName = stem + std::to_string(k + 1) + ".wav";
        const fs::path sound = findIgnoringCase(folder, soundName);
        std::string line = std::string(roles[k]) + " sound " + soundName + ": ";
        verdict->lines.push_back(line + (sound.empty() ? "none" : soundVerdict(readAll(sound))));
    }
}

std::string soundVerdict(const Bytes& bytes) {
    if (bytes.empty()) return "refused: the file is empty";
    if (bytes.size() > MaxCustomSoundBytes) return "refused: larger than 16 MB, which the game does not read";
    SoundInfo info;
    if (parseSound(&info, bytes.data(), static_cast<uint32_t>(bytes.size())) != 0)
        return "refused: not a WAVE or AIFF file the game reads (RIFF and WAVE, the format chunk first, the data "
               "chunk right after it)";
    if (info.length == 0) return "refused: it holds no samples";
    const uint32_t channels = info.format & SoundStereo ? 2 : 1, bits = sampleBits(info.format);
    // A frame is one sample for each channel: 16-bit stereo gives 2 * 16 / 8 = 4 bytes, so 88200
    // bytes at 22050 Hz are 22050 frames, or 1.00 s.
    const uint32_t frameBytes = channels * bits / 8;
    // Answered here because the duration below divides by the rate.
    if (info.rate == 0) return "accepted, but at a rate of 0 Hz it plays nothing";
    char text[160];
    std::snprintf(text, sizeof text, "accepted, %.2f s at %u Hz, %s, %u bits",
                  double(info.length / frameBytes) / info.rate, info.rate, channels == 2 ? "stereo" : "mono", bits);
    return text;
}
