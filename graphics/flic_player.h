// The movie player: reads an 8-bit FLI or FLC movie chunk by chunk while it plays, decodes
// each frame into one picture and palette, and paces the frames by the movie's speed
// against the tick count. Callers present the frame themselves.
#pragma once
#include <cstdint>

#include "files/file_access.h"

struct FlicFrame {
    uint32_t width;
    uint32_t height;
    uint32_t depth;     // always 8
    uint8_t* pixels;    // width x height palette indices, rows top to bottom
    uint8_t* palette;   // 256 entries of red, green, blue
};

// One per playing movie, embedded in the caller's screen record; openFlic clears it.
struct FlicPlayer {
    FileStream* file;
    uint8_t* chunkBuffer;
    uint32_t chunkBufferSize;
    uint32_t speed;      // milliseconds per frame
    uint32_t startTick;  // tick count at which the current run of frames started
    uint32_t firstFrameOffset;
    uint32_t secondFrameOffset;
    FlicFrame frame;
    uint32_t frameNumber;  // frame chunks read since the run started
    uint32_t frameCount;   // frames of the movie, not counting the ring frame
    bool playing;
    bool finished;  // the movie ended or could not be read further
    bool looping;
};

constexpr uint16_t FliMagic = 0xAF11;
constexpr uint16_t FlcMagic = 0xAF12;
constexpr uint16_t FlicFrameChunk = 0xF1FA;
constexpr uint32_t FlicHeaderSize = 128;

// Frame subchunk types.
enum FlicChunkType : uint16_t {
    FlicColour256 = 4,
    FlicWordDelta = 7,
    FlicColour64 = 11,
    FlicByteDelta = 12,
    FlicBlack = 13,
    FlicByteRun = 15,
    FlicCopy = 16,
};

// 0 on success, 1 on failure (the file is closed again).
int openFlic(FlicPlayer* player, const char* path);
void setFlicLooping(FlicPlayer* player, bool on);
// Allocates the picture, palette and chunk buffer; 1 when memory runs out.
int startFlic(FlicPlayer* player);
// The frame when a new one was decoded in this call, else null.
FlicFrame* advanceFlic(FlicPlayer* player);
// The frame while its pixels exist, else null.
FlicFrame* currentFlicFrame(FlicPlayer* player);
void closeFlic(FlicPlayer* player);

// Decodes the subchunks of one frame chunk (the bytes after its 6-byte header) into the
// frame's picture and palette, staying inside both whatever the chunk claims.
void decodeFlicFrame(FlicFrame* frame, const uint8_t* chunk, uint32_t chunkSize);

// 15/16-bit frame only: writes width x height pixels at (x, y), each the low 16 bits of
// pixelTable[index], index 0 included; the source advances by sourceSkip extra bytes
// after each row. Unclipped: the rectangle must lie inside the frame.
void blitIndexed16(int32_t x, int32_t y, uint32_t width, uint32_t height, uint32_t sourceSkip,
                   const uint8_t* pixels);
