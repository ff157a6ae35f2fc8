// Targets folders: a face with its mask and sounds in either format, with the mask under
// either name, and the bad-input corpus's damaged pictures, misfit masks and lying sounds.
#include "fuzz/custom_target_input.h"
#include "seed_folder.h"
#include "tests/menus/target_files.h"

namespace {

using namespace target_files;
using namespace custom_target_input;

std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// The order of files is the layout: the picture first, then the mask, then the start, hit and miss
// sounds. The makers below leave files off the end, never out of the middle, so a face alone is a
// list of one.
Bytes seed(uint8_t choices, const std::vector<Bytes>& files) {
    std::vector<std::string> parts;
    for (const Bytes& f : files) parts.push_back(text(f));
    const std::string joined = join(choices, parts);
    return Bytes(joined.begin(), joined.end());
}

}  // namespace

void makeCustomTargetSeeds(const SeedFolder& out) {
    // Faces and masks share this side so that they fit each other; badMasks takes it too.
    constexpr uint32_t Side = 36;
    const Bytes gif = authoring::encodeGif(ringFace(Side));
    const Bytes bmp = authoring::encodeBmp8(ringFace(Side), authoring::BmpCompression::Rle8);
    const Bytes mask = authoring::encodeGif(halvesMask(Side, 3, 7));
    const Bytes maskBmp = authoring::encodeBmp8(halvesMask(Side, 10, 255));
    const Bytes start = levelWave(30, 2000), hit = levelWave(20, 4000), miss = levelWave(20, -3000);
    out.add("custom-target", "gif-face.in", seed(PictureIsGif | MaskUnderOwnName, {gif, mask, start, hit, miss}));
    out.add("custom-target", "bmp-face.in", seed(Telescope, {bmp, maskBmp, start, hit, miss}));
    out.add("custom-target", "eight-bit.in", seed(PictureIsGif | EightBitDisplay, {gif, maskBmp}));
    out.add("custom-target", "face-alone.in", seed(0, {authoring::encodeBmp8(ringFace(Side))}));
    int k = 0;
    for (const NamedFile& f : badPictures()) {
        // The flag follows the file's extension, so a damaged GIF is still labelled as a GIF.
        const uint8_t choices = f.name.ends_with(".gif") ? PictureIsGif : 0;
        // These files are bad already, so addExactly writes each one alone, where add would make
        // further damaged copies. The mask is a good one, leaving the picture as the only fault.
        out.addExactly("custom-target", "bad-picture-" + std::to_string(k++) + ".in", seed(choices, {f.bytes, mask}));
    }
    k = 0;
    for (const Bytes& m : badMasks(Side))
        out.addExactly("custom-target", "bad-mask-" + std::to_string(k++) + ".in", seed(PictureIsGif | MaskUnderOwnName, {gif, m}));
    k = 0;
    // One bad wave fills all three sound places.
    for (const Bytes& w : lyingWaves())
        out.addExactly("custom-target", "lying-wave-" + std::to_string(k++) + ".in", seed(PictureIsGif, {gif, mask, w, w, w}));
}
