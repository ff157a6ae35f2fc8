/*
 * Builds a FLIC movie in memory from equally sized 8-bit pictures. encodeFlic reserves the header,
 * then has putFrame code each picture against the one before it, with one more step from the last
 * back to the first. putFrame adds a palette subchunk and a pixel subchunk only where something
 * changed. Both delta forms share LineCoder, which turns the differences on a line into packets.
 * Sizes and counts come before the data they describe, so they are written as zero and patched
 * once known.
 */
#include "tools/authoring/flc_writer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "tools/authoring/run_scanner.h"

namespace authoring {

namespace {

constexpr uint32_t HeaderSize = 128;
constexpr uint16_t FrameChunk = 0xF1FA;
constexpr uint16_t Colour256 = 4;
constexpr uint16_t WordDelta = 7;
constexpr uint16_t Colour64 = 11;
constexpr uint16_t ByteDelta = 12;
constexpr uint16_t ByteRun = 15;

// One packet of a delta line: skip elements, then count literal elements (count > 0) or
// one element repeated -count times (count < 0). An element is a pixel or a pixel pair.
struct Packet {
    size_t skip;
    int count;
    size_t start;
};

// Works on pixel pairs (elementSize 2) or single pixels (elementSize 1). Positions and lengths are
// in elements until put converts them to bytes.
struct LineCoder {
    size_t elementSize;
    size_t elements;  // whole elements on a line

    bool changed(const uint8_t* before, const uint8_t* after, size_t i) const {
        return std::memcmp(before + i * elementSize, after + i * elementSize, elementSize) != 0;
    }
    bool same(const uint8_t* line, size_t a, size_t b) const {
        return std::memcmp(line + a * elementSize, line + b * elementSize, elementSize) == 0;
    }

    // Splits changed stretches into packets; gaps of one unchanged element are sent along.
    std::vector<Packet> packets(const uint8_t* before, const uint8_t* after) const {
        std::vector<Packet> result;
        // The skip is stored as one byte counting pixels, so pairs can skip at most 127 at a time,
        // which is 254 pixels.
        const size_t maxSkip = 255 / elementSize;
        size_t pos = 0;
        while (true) {
            size_t first = pos;
            while (first < elements && !changed(before, after, first)) ++first;
            if (first == elements) break;
            size_t skip = first - pos;
            // A longer gap is used up by packets that carry no data. With single pixels, a gap of
            // 300 gives one empty packet skipping 255 and leaves 45 for the next.
            for (; skip > maxSkip; skip -= maxSkip) result.push_back({maxSkip, 0, 0});
            // If elements 3 and 5 changed but 4 did not, 3 to 5 form one stretch, since a new
            // packet would cost two bytes of its own. Two unchanged elements in a row end the
            // stretch.
            size_t end = first + 1;
            while (end < elements && (changed(before, after, end) ||
                                      (end + 1 < elements && changed(before, after, end + 1))))
                ++end;
            auto same = [&](size_t a, size_t b) { return this->same(after, a, b); };
            // The count is a signed byte, -128 to 127, and repeats are the negative ones here.
            // Repeats may therefore reach 128 elements but literals only 127.
            scanRuns(first, end, 128, 127, same, [&](size_t at, size_t length, bool repeat) {
                const int count = static_cast<int>(length);
                result.push_back({skip, repeat ? -count : count, at});
                // Only the first packet of a stretch carries the gap; those after it follow on
                // directly.
                skip = 0;
            });
            pos = end;
        }
        return result;
    }

    void put(Bytes& out, const uint8_t* line, const Packet& packet) const {
        putByte(out, static_cast<uint32_t>(packet.skip * elementSize));
        putByte(out, static_cast<uint32_t>(packet.count & 0xFF));
        // A repeat stores its element once and an empty packet stores none. For pairs, skip 3 and
        // count -5 become the bytes 6 and 0xFB, then two pixels.
        const size_t n = packet.count > 0 ? static_cast<size_t>(packet.count) : packet.count < 0 ? 1 : 0;
        putBytes(out, line + packet.start * elementSize, n * elementSize);
    }
};

// The rows and palettes of one frame and the one before it.
struct FrameStep {
    // Null for the first frame; rowBefore and rowChanged may be called only when it is set.
    const IndexedPicture* before;
    const IndexedPicture& after;
    size_t width;
    size_t height;
    const uint8_t* rowBefore(size_t y) const { return before->pixels.data() + y * width; }
    const uint8_t* rowAfter(size_t y) const { return after.pixels.data() + y * width; }
    bool rowChanged(size_t y) const { return std::memcmp(rowBefore(y), rowAfter(y), width) != 0; }
};

// Starts a subchunk; endSubchunk fills in its size and pads it to an even length.
size_t beginSubchunk(Bytes& out, uint16_t type) {
    // Remembered as an offset, not a pointer, because the vector may move as it grows.
    const size_t start = out.size();
    putLe32(out, 0);
    putLe16(out, type);
    return start;
}
void endSubchunk(Bytes& out, size_t start) {
    // Padding comes before the patch, so the stored size covers the 6-byte header, the data and
    // the pad byte.
    if ((out.size() - start) & 1) putByte(out, 0);
    patchLe32(out, start, static_cast<uint32_t>(out.size() - start));
}

// Palette packets for the entries that differ from the previous frame (all on the first).
bool putColours(Bytes& out, const Palette* before, const Palette& after, FlicColours levels) {
    // Components are compared after the shift, so with 64 levels a change from 100 to 103 counts
    // as none: both are stored as 25.
    const uint32_t shift = levels == FlicColours::Levels64 ? 2 : 0;
    auto level = [&](const Palette& p, size_t i) { return p[i] >> shift; };
    auto differs = [&](size_t entry) {
        if (!before) return true;
        for (size_t c = 0; c < 3; ++c)
            if (level(*before, entry * 3 + c) != level(after, entry * 3 + c)) return true;
        return false;
    };
    // Collected apart from out, because the packet count goes first and nothing at all is written
    // when no entry differs.
    Bytes packets;
    uint32_t packetCount = 0;
    size_t pos = 0;
    while (pos < 256) {
        size_t first = pos;
        while (first < 256 && !differs(first)) ++first;
        if (first == 256) break;
        size_t end = first + 1;
        while (end < 256 && differs(end)) ++end;
        // The skip counts from the end of the previous packet. If entries 5, 6 and 10 differ, the
        // packets are skip 5 with 2 entries, then skip 3 with 1.
        putByte(packets, static_cast<uint32_t>(first - pos));
        putByte(packets, static_cast<uint32_t>((end - first) & 0xFF));  // 0 means 256
        for (size_t i = first * 3; i < end * 3; ++i) putByte(packets, level(after, i));
        ++packetCount;
        pos = end;
    }
    if (packetCount == 0) return false;
    const size_t start = beginSubchunk(out, shift ? Colour64 : Colour256);
    putLe16(out, packetCount);
    putBytes(out, packets.data(), packets.size());
    endSubchunk(out, start);
    return true;
}

// Every line: an ignored packet count, then repeats (positive) and literals (negative).
void putByteRun(Bytes& out, const FrameStep& step) {
    const size_t start = beginSubchunk(out, ByteRun);
    for (size_t y = 0; y < step.height; ++y) {
        const uint8_t* row = step.rowAfter(y);
        const size_t countAt = out.size();
        putByte(out, 0);
        uint32_t packets = 0;
        auto same = [&](size_t a, size_t b) { return row[a] == row[b]; };
        // The signs are the reverse of the delta packets', so the limits swap too: repeats up to
        // 127, literals up to 128.
        scanRuns(0, step.width, 127, 128, same, [&](size_t x, size_t length, bool repeat) {
            ++packets;
            if (repeat) {
                putByte(out, static_cast<uint32_t>(length));
                putByte(out, row[x]);
            } else {
                putByte(out, static_cast<uint32_t>(-static_cast<int>(length) & 0xFF));
                putBytes(out, row + x, length);
            }
        });
        // A wide line can need more packets than a byte can count, so the value stops at 255.
        out[countAt] = static_cast<uint8_t>(std::min<uint32_t>(packets, 255));
    }
    endSubchunk(out, start);
}

// Lines that carry packets, each after a word skipping the unchanged lines above it; an odd
// last pixel travels in a word of its own.
void putWordDelta(Bytes& out, const FrameStep& step) {
    const size_t start = beginSubchunk(out, WordDelta);
    const size_t countAt = out.size();
    putLe16(out, 0);
    const LineCoder pairs{2, step.width / 2};
    const bool oddWidth = step.width & 1;
    uint32_t lines = 0;
    size_t skipped = 0;
    for (size_t y = 0; y < step.height; ++y) {
        if (!step.rowChanged(y)) {
            // Only remembered for now: unchanged lines below the last changed one are never
            // written.
            ++skipped;
            continue;
        }
        for (; skipped > 0;) {
            // With at most 0x4000 lines per word, the word's top two bits stay set, which tells it
            // from a last-pixel word (top bits 10) and a packet count. Three skipped lines give
            // 0xFFFD.
            const size_t n = std::min<size_t>(skipped, 0x4000);
            putLe16(out, static_cast<uint32_t>(0x10000 - n));
            skipped -= n;
        }
        const uint8_t* before = step.rowBefore(y);
        const uint8_t* after = step.rowAfter(y);
        if (oddWidth && before[step.width - 1] != after[step.width - 1]) putLe16(out, 0x8000 | after[step.width - 1]);
        const std::vector<Packet> packets = pairs.packets(before, after);
        // Zero when only the odd last pixel changed. The count is still written, as it closes the
        // line's leading words.
        putLe16(out, static_cast<uint32_t>(packets.size()));
        for (const Packet& packet : packets) pairs.put(out, after, packet);
        // Counts the lines that carry packets, not the skipped ones.
        ++lines;
    }
    patchLe16(out, countAt, lines);
    endSubchunk(out, start);
}

// The band of lines from the first changed one to the last, each with a byte of packet
// count; a line that needs more than 255 packets is sent whole.
void putByteDelta(Bytes& out, const FrameStep& step) {
    size_t first = 0;
    while (first < step.height && !step.rowChanged(first)) ++first;
    size_t last = step.height;
    while (last > first && !step.rowChanged(last - 1)) --last;
    const size_t start = beginSubchunk(out, ByteDelta);
    putLe16(out, static_cast<uint32_t>(first));
    putLe16(out, static_cast<uint32_t>(last - first));
    const LineCoder bytes{1, step.width};
    for (size_t y = first; y < last; ++y) {
        const uint8_t* after = step.rowAfter(y);
        // An unchanged line inside the band gives no packets and becomes a single zero byte.
        std::vector<Packet> packets = bytes.packets(step.rowBefore(y), after);
        if (packets.size() > 255) {
            packets.clear();
            // Cuts the line into literals without comparing: a width of 640 gives five packets of
            // 127 and one of 5.
            for (size_t x = 0; x < step.width; x += 127)
                packets.push_back({0, static_cast<int>(std::min<size_t>(127, step.width - x)), x});
        }
        putByte(out, static_cast<uint32_t>(packets.size()));
        for (const Packet& packet : packets) bytes.put(out, after, packet);
    }
    endSubchunk(out, start);
}

// Writes a frame even when nothing changed: a 16-byte header with no subchunks, which keeps the
// number of frames right.
void putFrame(Bytes& out, const FrameStep& step, const FlicOptions& options) {
    const size_t start = out.size();
    putLe32(out, 0);
    putLe16(out, FrameChunk);
    const size_t countAt = out.size();
    putLe16(out, 0);
    out.insert(out.end(), 8, 0);
    uint32_t subchunks = putColours(out, step.before ? &step.before->palette : nullptr, step.after.palette,
                                    options.colours) ? 1 : 0;
    // Being true for the first frame, this also keeps the loop below from reading a previous
    // picture that does not exist.
    bool anyChange = !step.before;
    for (size_t y = 0; !anyChange && y < step.height; ++y) anyChange = step.rowChanged(y);
    if (anyChange) {
        if (!step.before)
            putByteRun(out, step);
        else if (options.delta == FlicDelta::Word)
            putWordDelta(out, step);
        else
            putByteDelta(out, step);
        ++subchunks;
    }
    patchLe16(out, countAt, subchunks);
    patchLe32(out, start, static_cast<uint32_t>(out.size() - start));
}

}  // namespace

Bytes encodeFlic(const std::vector<IndexedPicture>& frames, const FlicOptions& options) {
    if (frames.empty()) throw std::invalid_argument("a movie needs at least one frame");
    const size_t width = frames[0].width;
    const size_t height = frames[0].height;
    for (const IndexedPicture& frame : frames) {
        checkPicture(frame, 1);
        if (frame.width != width || frame.height != height)
            throw std::invalid_argument("every frame of a movie has the same size");
    }
    Bytes out(HeaderSize, 0);
    patchLe16(out, 4, options.magic);
    // The ring frame is not included in this count.
    patchLe16(out, 6, static_cast<uint32_t>(frames.size()));
    patchLe16(out, 8, static_cast<uint32_t>(width));
    patchLe16(out, 10, static_cast<uint32_t>(height));
    patchLe16(out, 12, 8);
    patchLe16(out, 14, 3);
    // FLI files count their speed in seventieths of a second, FLC files in milliseconds.
    patchLe32(out, 16, options.magic == 0xAF11 ? (options.speed * 70 + 500) / 1000 : options.speed);
    patchLe16(out, 38, 1);  // aspect ratio 1:1
    patchLe16(out, 40, 1);
    patchLe32(out, 80, HeaderSize);
    putFrame(out, {nullptr, frames[0], width, height}, options);
    // Where the second frame starts, known only once the first is written. In a movie of one
    // picture this is the ring frame.
    patchLe32(out, 84, static_cast<uint32_t>(out.size()));
    for (size_t i = 1; i < frames.size(); ++i) putFrame(out, {&frames[i - 1], frames[i], width, height}, options);
    putFrame(out, {&frames.back(), frames[0], width, height}, options);  // the ring frame
    patchLe32(out, 0, static_cast<uint32_t>(out.size()));
    return out;
}

}  // namespace authoring
