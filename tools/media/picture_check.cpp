// Pictures the way the custom-target screen takes them: the picture by its own decoder
// (a BMP picture is shown only with 8 bits), a mask by the GIF decoder and then the BMP one,
// 8 bits only and exactly the picture's size.
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "core/errors.h"
#include "graphics/image_decoders.h"
#include "platform/png/png_writer.h"
#include "tools/authoring/picture.h"
#include "tools/media/media_check.h"

namespace {

using Decoder = int (*)(DecodedImage*, const uint8_t*, uint32_t);

// The decoder's message without its line break.
std::string lastMessage() {
    std::string text = errorBuffer;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// Clears the shared error buffer before decoding, so an empty message after a failure means that
// the decoder gave no reason. A result of 0 is success.
int decode(Decoder decoder, DecodedImage* image, const std::vector<uint8_t>& bytes, std::string* message) {
    errorBuffer[0] = 0;
    const int result = decoder(image, bytes.data(), static_cast<uint32_t>(bytes.size()));
    *message = lastMessage();
    return result;
}

// The score-zone values a mask uses, listed when there are few.
std::string zoneValues(const DecodedImage& image) {
    // The set drops repeats and sorts, so its first and last elements are the lowest and highest
    // values.
    const std::set<int> values(image.pixels, image.pixels + size_t{image.width} * image.height);
    if (values.size() > 16)
        return std::to_string(values.size()) + " zone values from " + std::to_string(*values.begin()) + " to " +
               std::to_string(*values.rbegin());
    std::string text = "zone values";
    // The bare heading is 11 characters long, so the first value follows a space and later ones a
    // comma: zone values 0, 5, 10.
    for (int v : values) text += (text.size() > 11 ? ", " : " ") + std::to_string(v);
    return text;
}

std::vector<uint8_t> rgbOf(const DecodedImage& image) {
    const size_t count = size_t{image.width} * image.height;
    // Pixels of 24 bits are copied as the three bytes they already are; others are palette indices
    // and need the lookup.
    if (image.bitsPerPixel == 24) return std::vector<uint8_t>(image.pixels, image.pixels + count * 3);
    return authoring::toRgb(image.pixels, count, image.palette);
}

}  // namespace

// Judges the same bytes twice, as a target picture and as a score mask, and accepts the file if
// either use works. Both results are reported, followed by the files that go along with the
// picture.
Verdict checkPicture(const std::string& path, bool isGif, const std::string& pngPath) {
    Verdict verdict;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        verdict.lines.push_back(path + ": cannot be read");
        return verdict;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty()) {
        verdict.lines.push_back(path + ": empty; the targets folder passes over empty files");
        return verdict;
    }

    if (bytes.size() > MaxPictureFileBytes) {
        verdict.lines.push_back(path + ": refused: larger than 16 MB, which the game does not read");
        return verdict;
    }
    DecodedImage image{};
    std::string message;
    // These stay 0 unless the picture is accepted, which tells describeCompanions that there is no
    // picture to match.
    uint32_t pictureWidth = 0, pictureHeight = 0;
    if (decode(isGif ? decodeGif : decodeBmp, &image, bytes, &message) != 0) {
        verdict.lines.push_back("as a target picture: refused: " + (message.empty() ? "out of memory" : message));
    } else if (image.bitsPerPixel != 8) {
        verdict.lines.push_back("as a target picture: refused: a " + std::to_string(image.bitsPerPixel) +
                                "-bit BMP is not shown; target pictures have 8 bits");
    } else {
        verdict.accepted = true;
        pictureWidth = image.width;
        pictureHeight = image.height;
        verdict.lines.push_back("as a target picture: accepted, " + std::to_string(image.width) + " x " +
                                std::to_string(image.height) + " pixels, 8 bits");
    }
    // Depends on decoded pixels, not on acceptance, so a 24-bit BMP refused as a target picture
    // can still be written out.
    if (!pngPath.empty() && image.pixels) {
        const std::vector<uint8_t> rgb = rgbOf(image);
        if (!writeRgbPng(pngPath, image.width, image.height, rgb.data()))
            verdict.lines.push_back(pngPath + ": cannot be written");
    }
    // The picture has to be released before image is used again for the mask; its size was saved
    // above for the last step.
    freeDecodedImage(&image);

    std::string gifMessage;
    // The BMP decoder runs only when the GIF decoder refuses. Each attempt clears the error
    // buffer, so the GIF reason is kept in its own string and both can be reported. The file's
    // extension plays no part here.
    if (decode(decodeGif, &image, bytes, &gifMessage) != 0 && decode(decodeBmp, &image, bytes, &message) != 0) {
        verdict.lines.push_back("as a score mask: refused: as GIF: " + gifMessage + "; as BMP: " + message);
    } else if (image.bitsPerPixel != 8) {
        verdict.lines.push_back("as a score mask: refused: masks have 8 bits");
    } else {
        verdict.accepted = true;
        verdict.lines.push_back("as a score mask: accepted for a picture of exactly " + std::to_string(image.width) +
                                " x " + std::to_string(image.height) + " pixels; " + zoneValues(image));
    }
    freeDecodedImage(&image);
    describeCompanions(path, isGif, pictureWidth, pictureHeight, &verdict);
    return verdict;
}
