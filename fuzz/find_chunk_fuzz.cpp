// Walks arbitrary bytes as an IFF FORM image; a chunk found must have its header inside.
#include <cstdlib>
#include <vector>

#include "files/iff_chunks.h"
#include "fuzz/engine_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startFuzzMemory();
    std::vector<uint8_t> image(data, data + size);
    for (uint32_t id : {chunkId("COMM"), chunkId("SSND"), chunkId("ANNO")}) {
        const uint8_t* chunk = findChunk(image.data(), id, static_cast<uint32_t>(image.size()));
        if (chunk && (chunk < image.data() + 12 || chunk + 8 > image.data() + image.size())) std::abort();
    }
    return 0;
}
