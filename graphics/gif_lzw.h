// The LZW decoder of GIF image data: every code's string is found in the output already,
// so the code table holds only a pointer and a length per code.
#pragma once
#include <cstdint>

// Decodes the code stream at data (the minimum code size byte, then data sub-blocks, all
// before dataEnd) into exactly count bytes at out. 0 on success; 1 after reporting
// "Error in GIF decompression\n" when the stream is corrupt, ends early or does not give
// exactly count pixels. One decode at a time: the code table is module state.
int decodeLzw(uint8_t* out, const uint8_t* data, const uint8_t* dataEnd, uint32_t count);
