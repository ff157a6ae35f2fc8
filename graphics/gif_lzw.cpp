#include "graphics/gif_lzw.h"

#include <cstring>

#include "core/errors.h"

namespace {

constexpr uint32_t MaxCodes = 4096;
constexpr uint32_t MaxWidth = 12;
constexpr uint32_t NoCode = 0xFFFFFFFF;

uint32_t codeLengths[MaxCodes];
const uint8_t* codeStrings[MaxCodes];

// Byte i is i: the strings of the single-byte codes.
struct IdentityTable {
    uint8_t bytes[256];
    IdentityTable() {
        for (uint32_t i = 0; i < 256; ++i) bytes[i] = static_cast<uint8_t>(i);
    }
};
const IdentityTable identity;

// Codes arrive least-significant bit first from data sub-blocks (a length byte, then that
// many bytes); bits holds what has been taken from the sub-blocks but not yet used.
struct BitReader {
    const uint8_t* at;
    const uint8_t* end;
    uint32_t blockLeft;
    uint32_t bits;
    uint32_t bitCount;
};
BitReader reader;

// False when the sub-blocks end (terminator or end of file) before the code is complete.
bool readCode(uint32_t width, uint32_t* code) {
    while (reader.bitCount < width) {
        if (reader.blockLeft == 0) {
            if (reader.at >= reader.end) return false;
            reader.blockLeft = *reader.at++;
            if (reader.blockLeft == 0) {
                reader.at = reader.end;  // the terminator: nothing follows
                return false;
            }
        }
        if (reader.at >= reader.end) return false;
        reader.bits |= static_cast<uint32_t>(*reader.at++) << reader.bitCount;
        reader.bitCount += 8;
        --reader.blockLeft;
    }
    *code = reader.bits & ((1u << width) - 1);
    reader.bits >>= width;
    reader.bitCount -= width;
    return true;
}

int fail() {
    reportError("Error in GIF decompression\n");
    return 1;
}

}  // namespace

int decodeLzw(uint8_t* out, const uint8_t* data, const uint8_t* dataEnd, uint32_t count) {
    if (data >= dataEnd) return fail();
    const uint32_t minimumSize = *data;
    // Literal codes must be bytes, and the first width must leave room to grow to 12 bits.
    if (minimumSize < 2 || minimumSize > 8) return fail();
    const uint32_t clearCode = 1u << minimumSize;
    const uint32_t endCode = clearCode + 1;
    for (uint32_t i = 0; i < clearCode; ++i) {
        codeLengths[i] = 1;
        codeStrings[i] = &identity.bytes[i];
    }
    reader = {data + 1, dataEnd, 0, 0, 0};

    uint8_t* const outEnd = out + count;
    uint8_t* pos = out;
    uint32_t width = minimumSize + 1;
    uint32_t nextFree = endCode + 1;
    uint32_t previous = NoCode;
    uint8_t* previousAt = nullptr;
    for (;;) {
        uint32_t code;
        if (!readCode(width, &code)) return fail();
        if (code == clearCode) {
            width = minimumSize + 1;
            nextFree = endCode + 1;
            previous = NoCode;
            continue;
        }
        if (code == endCode) break;
        uint8_t* const written = pos;
        if (code < nextFree) {
            const uint32_t length = codeLengths[code];
            if (length > static_cast<uint32_t>(outEnd - pos)) return fail();
            std::memcpy(pos, codeStrings[code], length);
            pos += length;
        } else if (code == nextFree && previous != NoCode) {
            // The code being defined: the previous string and its own first byte, copied
            // byte by byte so that the copy picks that byte up at its end.
            const uint32_t length = codeLengths[previous] + 1;
            if (length > static_cast<uint32_t>(outEnd - pos)) return fail();
            for (uint32_t i = 0; i < length; ++i) pos[i] = previousAt[i];
            pos += length;
        } else {
            return fail();
        }
        if (previous != NoCode && nextFree < MaxCodes) {
            codeStrings[nextFree] = previousAt;
            codeLengths[nextFree] = codeLengths[previous] + 1;
            if (++nextFree == (1u << width) && width < MaxWidth) ++width;
        }
        previous = code;
        previousAt = written;
    }
    return pos == outEnd ? 0 : fail();
}
