// Chunks of IFF FORM images.
#include "files/iff_chunks.h"

#include "core/errors.h"
#include "files/byte_order.h"

namespace {

constexpr uint32_t FormHeader = 12;
constexpr uint32_t ChunkHeader = 8;

}  // namespace

const uint8_t* findChunk(const void* image, uint32_t id, uint32_t imageSize) {
    const uint8_t* bytes = static_cast<const uint8_t*>(image);
    if (bytes && imageSize >= 20) {
        const uint8_t* chunk = bytes + FormHeader;
        uint64_t remaining = imageSize - FormHeader;
        // Only chunks whose header lies inside the image are looked at; the step is
        // computed in 64 bits so that a huge length ends the walk instead of wrapping.
        while (remaining >= ChunkHeader) {
            if (be32(chunk) == id) return chunk;
            uint64_t step = (static_cast<uint64_t>(be32(chunk + 4)) + 9) & ~uint64_t{1};
            if (step >= remaining) break;
            chunk += step;
            remaining -= step;
        }
    }
    const char name[5] = {static_cast<char>(id >> 24), static_cast<char>(id >> 16),
                          static_cast<char>(id >> 8), static_cast<char>(id), 0};
    reportError("IFF Chunk %s was not found\n", name);
    return nullptr;
}
