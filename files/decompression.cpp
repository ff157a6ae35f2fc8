// Method 1 of the resource file: zlib streams, inflated as their chunks arrive. One
// entry is inflated at a time, from its first chunk to its stream end.
#include "files/decompression.h"

#include <zlib.h>

#include "core/memory.h"
#include "files/resource_file.h"

namespace {

z_stream stream;
bool streamOpen = false;

// The inflater's own memory comes from the memory manager too.
voidpf allocZlib(voidpf, uInt items, uInt size) {
    uint64_t bytes = uint64_t{items} * size;
    return bytes <= 0xFFFFFFFF ? allocPointer(static_cast<uint32_t>(bytes)) : Z_NULL;
}
void freeZlib(voidpf, voidpf block) { freePointer(block); }

void endStream() {
    inflateEnd(&stream);
    streamOpen = false;
}

}  // namespace

void inflateResourceChunk(void* out, const void* in, uint32_t outSize, uint32_t inLen) {
    if (inLen == 0) return;
    if (outSize != 0) {
        // A new entry; an earlier one whose stream broke off is let go here.
        if (streamOpen) endStream();
        stream = {};
        stream.zalloc = allocZlib;
        stream.zfree = freeZlib;
        stream.next_out = static_cast<Bytef*>(out);
        stream.avail_out = outSize;
        if (inflateInit(&stream) != Z_OK) return;
        streamOpen = true;
    }
    if (!streamOpen) return;
    stream.next_in = static_cast<Bytef*>(const_cast<void*>(in));
    stream.avail_in = inLen;
    int result = inflate(&stream, Z_NO_FLUSH);
    // The end of the stream (its Adler-32 matched) or a corrupt stream: nothing more comes.
    if (result != Z_OK && result != Z_BUF_ERROR) endStream();
}

void registerGameDecompressor() { registerDecompressor(&gameResources, 1, inflateResourceChunk); }
