// Method 1 of the resource file: a zlib stream inflated chunk by chunk.
#pragma once
#include <cstdint>

void inflateResourceChunk(void* out, const void* in, uint32_t outSize, uint32_t inLen);

// Registers inflateResourceChunk as method 1 of gameResources.
void registerGameDecompressor();
