/*
 * Moves bytes through a C stream that is already open, a null one giving 0; closing also deletes
 * the FileStream, so its pointer must not be used again.
 */
#include "platform/portable/c_streams.h"

namespace platform {

size_t readStream(FileStream* stream, void* buffer, size_t bytes) {
    return stream && bytes ? std::fread(buffer, 1, bytes, stream->file) : 0;
}

size_t writeStream(FileStream* stream, const void* buffer, size_t bytes) {
    return stream && bytes ? std::fwrite(buffer, 1, bytes, stream->file) : 0;
}

void closeStream(FileStream* stream) {
    if (!stream) return;
    std::fclose(stream->file);
    delete stream;
}

}  // namespace platform
