// Appends little- and big-endian numbers to a growing file image.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace authoring {

using Bytes = std::vector<uint8_t>;

// Keeps the low 8 bits only; the wider writers rely on this to pick out one byte at a time.
inline void putByte(Bytes& out, uint32_t value) { out.push_back(static_cast<uint8_t>(value)); }
// Low byte first: 0x1234 is stored as 34 12. Higher bits are dropped.
inline void putLe16(Bytes& out, uint32_t value) {
    putByte(out, value);
    putByte(out, value >> 8);
}
inline void putLe32(Bytes& out, uint32_t value) {
    putLe16(out, value);
    putLe16(out, value >> 16);
}
inline void putBe16(Bytes& out, uint32_t value) {
    putByte(out, value >> 8);
    putByte(out, value);
}
inline void putBe32(Bytes& out, uint32_t value) {
    putBe16(out, value >> 16);
    putBe16(out, value);
}
// The data must not lie inside out, because the resize may move its storage.
inline void putBytes(Bytes& out, const uint8_t* data, size_t count) {
    // An empty source may have a null pointer, which memcpy must not be given.
    if (count == 0) return;
    const size_t at = out.size();
    out.resize(at + count);
    std::memcpy(out.data() + at, data, count);
}
// Writes the characters without a length or a closing zero.
inline void putText(Bytes& out, const char* text) {
    putBytes(out, reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}

// Overwrites a number already reserved in the image (sizes known only at the end).
inline void patchLe16(Bytes& out, size_t at, uint32_t value) {
    out[at] = static_cast<uint8_t>(value);
    out[at + 1] = static_cast<uint8_t>(value >> 8);
}
// The four bytes from at must already exist; patching neither grows the image nor checks the
// range.
inline void patchLe32(Bytes& out, size_t at, uint32_t value) {
    patchLe16(out, at, value);
    patchLe16(out, at + 2, value >> 16);
}
inline void patchBe32(Bytes& out, size_t at, uint32_t value) {
    out[at] = static_cast<uint8_t>(value >> 24);
    out[at + 1] = static_cast<uint8_t>(value >> 16);
    out[at + 2] = static_cast<uint8_t>(value >> 8);
    out[at + 3] = static_cast<uint8_t>(value);
}

}  // namespace authoring
