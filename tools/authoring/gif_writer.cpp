/*
 * Writes an indexed picture as a single-image GIF. encodeGif puts out the screen header, the
 * palette, any comments and the image descriptor, then compress turns the pixels into LZW codes.
 * Those codes pass through CodeWriter, which packs them into bytes and the bytes into
 * length-prefixed blocks.
 */
#include "tools/authoring/gif_writer.h"

#include <algorithm>
#include <unordered_map>

namespace authoring {

namespace {

constexpr uint32_t MinCodeSize = 8;
// Codes 0 to 255 stand for the pixel values themselves, so the first code free for a longer string
// is 258.
constexpr uint32_t ClearCode = 1u << MinCodeSize;
constexpr uint32_t EndCode = ClearCode + 1;
constexpr uint32_t MaxCodes = 4096;

// Packs codes least-significant bit first into data sub-blocks of up to 255 bytes.
class CodeWriter {
public:
    explicit CodeWriter(Bytes& out) : out_(out) {}

    void put(uint32_t code, uint32_t width) {
        // New codes go above the bits still waiting, of which there are never more than 7 between
        // calls. Code 256 at 9 bits emits 0x00 and leaves a 1; code 65 then emits 0x83.
        bits_ |= static_cast<uint64_t>(code) << bitCount_;
        bitCount_ += width;
        while (bitCount_ >= 8) {
            putBlockByte(static_cast<uint8_t>(bits_));
            bits_ >>= 8;
            bitCount_ -= 8;
        }
    }

    // Call once, after the last code; until then the final bits and block are still held back.
    void finish() {
        if (bitCount_ > 0) putBlockByte(static_cast<uint8_t>(bits_));
        flushBlock();
        putByte(out_, 0);  // block terminator
    }

private:
    void putBlockByte(uint8_t byte) {
        block_.push_back(byte);
        if (block_.size() == 255) flushBlock();
    }
    void flushBlock() {
        // A block of length zero would be read as the terminator.
        if (block_.empty()) return;
        putByte(out_, static_cast<uint32_t>(block_.size()));
        putBytes(out_, block_.data(), block_.size());
        block_.clear();
    }

    Bytes& out_;
    // Holds the current block until its length is known, since the length byte goes first.
    Bytes block_;
    uint64_t bits_ = 0;
    uint32_t bitCount_ = 0;
};

// LZW with the table reset by a clear code whenever all 4096 codes are in use.
void compress(Bytes& out, const std::vector<uint8_t>& pixels) {
    putByte(out, MinCodeSize);
    CodeWriter writer(out);
    std::unordered_map<uint32_t, uint32_t> table;  // (prefix code << 8 | byte) -> code
    uint32_t nextCode = EndCode + 1;
    uint32_t width = MinCodeSize + 1;
    writer.put(ClearCode, width);
    if (!pixels.empty()) {
        uint32_t prefix = pixels[0];
        for (size_t i = 1; i < pixels.size(); ++i) {
            // Codes stay below 4096, so the shifted prefix and the byte never overlap and each
            // pair has its own key.
            const uint32_t key = prefix << 8 | pixels[i];
            if (auto found = table.find(key); found != table.end()) {
                prefix = found->second;
                continue;
            }
            writer.put(prefix, width);
            if (nextCode == MaxCodes) {
                // Still sent at the old width, as the reader narrows only after seeing it.
                writer.put(ClearCode, width);
                table.clear();
                nextCode = EndCode + 1;
                width = MinCodeSize + 1;
            } else {
                // Once code 512 has been handed out, nextCode is 513 and the width goes from 9 to
                // 10, because 512 no longer fits in 9 bits.
                table.emplace(key, nextCode++);
                // The reader defines each code one step later, so it widens after this code.
                if (nextCode > (1u << width) && width < 12) ++width;
            }
            prefix = pixels[i];
        }
        // The string matched last has not been sent yet when the pixels run out.
        writer.put(prefix, width);
    }
    writer.put(EndCode, width);
    writer.finish();
}

void putGraphicControl(Bytes& out) {
    putByte(out, 0x21);
    putByte(out, 0xF9);
    putByte(out, 4);
    putByte(out, 0);   // no disposal, no transparency
    putLe16(out, 0);   // delay
    putByte(out, 0);   // transparent index
    putByte(out, 0);
}

void putComment(Bytes& out, const std::string& text) {
    putByte(out, 0x21);
    putByte(out, 0xFE);
    // A text of 300 characters becomes blocks of 255 and 45; an empty one leaves just the
    // terminator.
    for (size_t at = 0; at < text.size(); at += 255) {
        const size_t n = std::min<size_t>(255, text.size() - at);
        putByte(out, static_cast<uint32_t>(n));
        putBytes(out, reinterpret_cast<const uint8_t*>(text.data()) + at, n);
    }
    putByte(out, 0);
}

}  // namespace

Bytes encodeGif(const IndexedPicture& picture, const GifOptions& options) {
    checkPicture(picture, 1);
    Bytes out;
    // Extension blocks such as comments belong to the 89a format, so the signature depends on
    // them.
    const bool extended = !options.comments.empty();
    putText(out, extended ? "GIF89a" : "GIF87a");
    putLe16(out, picture.width);
    putLe16(out, picture.height);
    putByte(out, 0x80 | 7 << 4 | 7);  // global table of 256 entries, 8 bits of colour
    putByte(out, 0);                  // background colour
    putByte(out, 0);                  // aspect ratio
    putBytes(out, picture.palette.data(), picture.palette.size());
    if (extended) {
        putGraphicControl(out);
        for (const std::string& comment : options.comments) putComment(out, comment);
    }
    putByte(out, 0x2C);
    putLe16(out, 0);
    putLe16(out, 0);
    putLe16(out, picture.width);
    putLe16(out, picture.height);
    putByte(out, 0);  // no local table, not interlaced
    compress(out, picture.pixels);
    putByte(out, 0x3B);
    return out;
}

}  // namespace authoring
