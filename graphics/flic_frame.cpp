// Decoding of one frame chunk's subchunks into the movie's picture and palette. Every read
// is checked against the subchunk's end and every write is cut off at the line's end and
// the picture's last line, whatever sizes, counts and skips the file gives.
#include <cstring>

#include "files/byte_order.h"
#include "graphics/flic_player.h"

namespace {

// Reads little-endian values from a subchunk; a read past its end fails and ends it.
struct Reader {
    const uint8_t* at;
    const uint8_t* end;

    bool has(uint32_t n) const { return static_cast<uint32_t>(end - at) >= n; }
    bool byte(uint32_t* v) {
        if (!has(1)) return false;
        *v = *at++;
        return true;
    }
    bool signedByte(int32_t* v) {
        if (!has(1)) return false;
        *v = static_cast<int8_t>(*at++);
        return true;
    }
    bool word(uint32_t* v) {
        if (!has(2)) return false;
        *v = le16(at);
        at += 2;
        return true;
    }
    // Up to n bytes from here (fewer at the end); the reader moves past them.
    const uint8_t* take(uint32_t n, uint32_t* got) {
        const uint8_t* start = at;
        *got = has(n) ? n : static_cast<uint32_t>(end - at);
        at += *got;
        return start;
    }
};

// One line of the picture; writes beyond its width are dropped.
struct Line {
    uint8_t* pixels;
    uint32_t width;

    uint32_t room(uint32_t x, uint32_t n) const { return x >= width ? 0 : (n < width - x ? n : width - x); }
    void copy(uint32_t x, const uint8_t* src, uint32_t n) const {
        if (const uint32_t kept = room(x, n)) std::memcpy(pixels + x, src, kept);
    }
    void fill(uint32_t x, uint8_t value, uint32_t n) const {
        if (const uint32_t kept = room(x, n)) std::memset(pixels + x, value, kept);
    }
    void fillPairs(uint32_t x, uint8_t first, uint8_t second, uint32_t pairs) const {
        const uint32_t n = room(x, pairs * 2);
        for (uint32_t i = 0; i < n; ++i) pixels[x + i] = i & 1 ? second : first;
    }
};

Line lineOf(FlicFrame* frame, uint32_t y) { return {frame->pixels + uint64_t{y} * frame->width, frame->width}; }

// Packets of (entries to pass over, entry count with 0 meaning 256, RGB triples).
void decodeColours(FlicFrame* frame, Reader in, uint32_t shift) {
    uint32_t packets;
    if (!in.word(&packets)) return;
    uint32_t entry = 0;
    for (; packets > 0; --packets) {
        uint32_t skip, count;
        if (!in.byte(&skip) || !in.byte(&count)) return;
        entry += skip;
        if (count == 0) count = 256;
        for (; count > 0; --count, ++entry) {
            if (!in.has(3)) return;
            if (entry < 256)
                for (uint32_t c = 0; c < 3; ++c) frame->palette[entry * 3 + c] = static_cast<uint8_t>(in.at[c] << shift);
            in.at += 3;
        }
    }
}

// Each line: an ignored byte, then runs until the line is full: a positive count repeats
// the next byte, a negative one gives that many literal bytes, 0 is an empty run.
void decodeByteRun(FlicFrame* frame, Reader in) {
    for (uint32_t y = 0; y < frame->height; ++y) {
        const Line line = lineOf(frame, y);
        uint32_t ignored;
        if (!in.byte(&ignored)) return;
        for (uint32_t x = 0; x < frame->width;) {
            int32_t count;
            if (!in.signedByte(&count)) return;
            if (count > 0) {
                uint32_t value;
                if (!in.byte(&value)) return;
                line.fill(x, static_cast<uint8_t>(value), static_cast<uint32_t>(count));
                x += static_cast<uint32_t>(count);
            } else if (count < 0) {
                uint32_t got;
                const uint8_t* literal = in.take(static_cast<uint32_t>(-count), &got);
                line.copy(x, literal, got);
                x += got;
                if (got < static_cast<uint32_t>(-count)) return;
            }
        }
    }
}

// A packet of a delta line: a column skip, then a signed count of units (pixels or pixel
// pairs): positive, that many literal units; negative, one unit repeated. False when the
// data ended.
bool decodeDeltaPacket(const Line& line, Reader& in, uint32_t* x, uint32_t unit) {
    uint32_t skip;
    int32_t count;
    if (!in.byte(&skip) || !in.signedByte(&count)) return false;
    *x += skip;
    if (count >= 0) {
        uint32_t got;
        const uint8_t* literal = in.take(static_cast<uint32_t>(count) * unit, &got);
        line.copy(*x, literal, got);
        *x += got;
        return got == static_cast<uint32_t>(count) * unit;
    }
    const uint32_t repeat = static_cast<uint32_t>(-count);
    if (!in.has(unit)) return false;
    if (unit == 1)
        line.fill(*x, in.at[0], repeat);
    else
        line.fillPairs(*x, in.at[0], in.at[1], repeat);
    in.at += unit;
    *x += repeat * unit;
    return true;
}

// First line, line count, then per line a packet count byte and its byte packets.
void decodeByteDelta(FlicFrame* frame, Reader in) {
    uint32_t y, lines;
    if (!in.word(&y) || !in.word(&lines)) return;
    for (; lines > 0 && y < frame->height; --lines, ++y) {
        const Line line = lineOf(frame, y);
        uint32_t packets;
        if (!in.byte(&packets)) return;
        uint32_t x = 0;
        for (; packets > 0; --packets)
            if (!decodeDeltaPacket(line, in, &x, 1)) return;
    }
}

// Line count, then per line words: 11 in the top bits skips lines, 10 sets the line's
// last pixel, anything else is the packet count of word packets.
void decodeWordDelta(FlicFrame* frame, Reader in) {
    uint32_t lines;
    if (!in.word(&lines)) return;
    uint32_t y = 0;
    while (lines > 0) {
        uint32_t word;
        if (!in.word(&word)) return;
        if ((word & 0xC000) == 0xC000) {
            y += 0x10000 - word;
            if (y >= frame->height) return;
            continue;
        }
        if (y >= frame->height) return;
        const Line line = lineOf(frame, y);
        if ((word & 0xC000) == 0x8000) {
            if (line.width > 0) line.pixels[line.width - 1] = static_cast<uint8_t>(word);
            continue;
        }
        uint32_t x = 0;
        for (uint32_t packets = word; packets > 0; --packets)
            if (!decodeDeltaPacket(line, in, &x, 2)) return;
        ++y;
        --lines;
    }
}

void decodeSubchunk(FlicFrame* frame, uint32_t type, Reader in) {
    const uint64_t picture = uint64_t{frame->width} * frame->height;
    switch (type) {
    case FlicColour256: decodeColours(frame, in, 0); break;
    case FlicColour64: decodeColours(frame, in, 2); break;
    case FlicByteRun: decodeByteRun(frame, in); break;
    case FlicByteDelta: decodeByteDelta(frame, in); break;
    case FlicWordDelta: decodeWordDelta(frame, in); break;
    case FlicBlack: std::memset(frame->pixels, 0, picture); break;
    case FlicCopy: {
        uint32_t got;
        const uint8_t* literal = in.take(picture < UINT32_MAX ? static_cast<uint32_t>(picture) : UINT32_MAX, &got);
        std::memcpy(frame->pixels, literal, got);
        break;
    }
    default: break;
    }
}

constexpr uint32_t FrameHeadRest = 10;  // subchunk count and 8 reserved bytes
constexpr uint32_t SubchunkHead = 6;

}  // namespace

void decodeFlicFrame(FlicFrame* frame, const uint8_t* chunk, uint32_t chunkSize) {
    if (chunkSize < FrameHeadRest) return;
    uint32_t subchunks = le16(chunk);
    uint32_t at = FrameHeadRest;
    for (; subchunks > 0 && chunkSize - at >= SubchunkHead; --subchunks) {
        const uint8_t* head = chunk + at;
        const uint32_t size = le32(head);
        const uint32_t type = le16(head + 4);
        if (size < SubchunkHead) return;
        const uint32_t room = chunkSize - at;
        const uint32_t length = size < room ? size : room;
        decodeSubchunk(frame, type, Reader{head + SubchunkHead, head + length});
        if (size >= room) return;
        at += size;
    }
}
