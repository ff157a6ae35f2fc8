// Chunks of IFF FORM images.
#pragma once
#include <cstdint>

// The id of an IFF chunk as findChunk takes it: its four characters read big-endian.
constexpr uint32_t chunkId(const char (&id)[5]) {
    return static_cast<uint32_t>(static_cast<uint8_t>(id[0])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(id[1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(id[2])) << 8 | static_cast<uint8_t>(id[3]);
}
// Finds a chunk in an IFF FORM image by chunkId.
// Null (reported) when absent or when the image is shorter than 20 bytes.
const uint8_t* findChunk(const void* image, uint32_t id, uint32_t imageSize);
