#include "graphics/flic_player.h"

#include "core/errors.h"
#include "core/memory.h"
#include "core/ticks.h"
#include "files/byte_order.h"

namespace {

constexpr uint32_t ChunkHeadSize = 6;
constexpr uint32_t PaletteBytes = 768;

uint32_t pictureBytes(const FlicFrame& frame) {
    const uint32_t n = frame.width * frame.height;  // both sizes are 16-bit in the file
    return n ? n : 1;
}

void releaseChunkBuffer(FlicPlayer* player) {
    freePointer(player->chunkBuffer);
    player->chunkBuffer = nullptr;
    player->chunkBufferSize = 0;
}

// The end of the movie, or a read that failed: the picture and palette stay for drawing.
FlicFrame* finish(FlicPlayer* player) {
    player->playing = false;
    player->finished = true;
    releaseChunkBuffer(player);
    return nullptr;
}

bool seekTo(FlicPlayer* player, uint32_t offset) {
    return platform::seekStream(player->file, offset, platform::SeekFrom::Start);
}

// The buffer grows to a chunk's size, but never for a chunk that the rest of the file
// cannot hold.
bool makeRoom(FlicPlayer* player, uint32_t bytes) {
    if (bytes <= player->chunkBufferSize) return true;
    const int64_t position = platform::tellStream(player->file);
    const uint64_t length = fileLength(player->file);
    if (position < 0 || static_cast<uint64_t>(position) > length || bytes > length - static_cast<uint64_t>(position))
        return false;
    releaseChunkBuffer(player);
    player->chunkBuffer = static_cast<uint8_t*>(allocPointer(bytes));
    if (!player->chunkBuffer) return false;
    player->chunkBufferSize = bytes;
    return true;
}

// Reads the next chunk; frame chunks are decoded into the picture, others skipped. A
// movie without frame offsets (FLI) has its first frame right after the header and its
// second right after the first.
bool readChunk(FlicPlayer* player) {
    const int64_t start = platform::tellStream(player->file);
    uint8_t head[ChunkHeadSize];
    if (platform::readStream(player->file, head, ChunkHeadSize) != ChunkHeadSize) return false;
    const uint32_t size = le32(head);
    if (size < ChunkHeadSize || !makeRoom(player, size - ChunkHeadSize)) return false;
    const uint32_t body = size - ChunkHeadSize;
    if (platform::readStream(player->file, player->chunkBuffer, body) != body) return false;
    if (le16(head + 4) == FlicFrameChunk) decodeFlicFrame(&player->frame, player->chunkBuffer, body);
    if (player->frameNumber == 0 && player->secondFrameOffset == 0 && start >= 0)
        player->secondFrameOffset = static_cast<uint32_t>(start + size);
    return true;
}

}  // namespace

int openFlic(FlicPlayer* player, const char* path) {
    *player = FlicPlayer{};
    FileStream* file = openFile(path, "rb");
    if (!file) return 1;
    uint8_t header[FlicHeaderSize];
    const char* refusal = nullptr;
    if (platform::readStream(file, header, FlicHeaderSize) != FlicHeaderSize)
        refusal = "Can't read the Flic file's header\n";
    else if (le16(header + 4) != FliMagic && le16(header + 4) != FlcMagic)
        refusal = "Flic file doesn't have 0xAF11 or 0xAF12 ID value\n";
    else if (le16(header + 14) != 3)
        refusal = "Flic file's flag is not 3\n";
    if (refusal) {
        platform::closeStream(file);
        // A refused movie is written to the debug log; like every reported error it also
        // stays in errorBuffer.
        reportError("%s", refusal);
        logText(refusal);
        return 1;
    }
    player->file = file;
    player->frameCount = le16(header + 6);
    player->frame.width = le16(header + 8);
    player->frame.height = le16(header + 10);
    player->frame.depth = 8;
    // FLI movies count their speed in seventieths of a second, FLC movies in milliseconds.
    player->speed = le16(header + 4) == FliMagic ? (le16(header + 16) * 1000 + 35) / 70 : le32(header + 16);
    player->firstFrameOffset = le32(header + 80);
    player->secondFrameOffset = le32(header + 84);
    if (player->firstFrameOffset == 0) player->firstFrameOffset = FlicHeaderSize;
    return 0;
}

void setFlicLooping(FlicPlayer* player, bool on) { player->looping = on; }

int startFlic(FlicPlayer* player) {
    player->startTick = getTicks();
    player->playing = false;
    const uint32_t picture = pictureBytes(player->frame);
    if (!player->file) return 1;
    if (!player->frame.palette) player->frame.palette = static_cast<uint8_t*>(allocPointerZeroed(PaletteBytes));
    if (!player->frame.pixels) player->frame.pixels = static_cast<uint8_t*>(allocPointerZeroed(picture));
    if (!player->chunkBuffer) {
        player->chunkBuffer = static_cast<uint8_t*>(allocPointer(picture));
        player->chunkBufferSize = player->chunkBuffer ? picture : 0;
    }
    if (!player->frame.palette || !player->frame.pixels || !player->chunkBuffer) return 1;
    player->playing = true;
    return 0;
}

FlicFrame* advanceFlic(FlicPlayer* player) {
    if (!player->playing) return nullptr;
    const uint32_t now = getTicks();
    if (player->frameNumber == 0) {
        if (!seekTo(player, player->firstFrameOffset)) return finish(player);
        player->startTick = now;
    } else if (now - player->startTick < uint64_t{player->speed} * player->frameNumber * 6 / 100) {
        return nullptr;
    }
    if (player->frameNumber > player->frameCount) {
        if (!player->looping) return finish(player);
        player->frameNumber = 1;
        player->startTick = now;
        if (!seekTo(player, player->secondFrameOffset)) return finish(player);
    }
    if (!readChunk(player)) return finish(player);
    ++player->frameNumber;
    return &player->frame;
}

FlicFrame* currentFlicFrame(FlicPlayer* player) { return player->frame.pixels ? &player->frame : nullptr; }

void closeFlic(FlicPlayer* player) {
    player->playing = false;
    if (player->file) platform::closeStream(player->file);
    player->file = nullptr;
    releaseChunkBuffer(player);
    freePointer(player->frame.palette);
    freePointer(player->frame.pixels);
    player->frame.palette = nullptr;
    player->frame.pixels = nullptr;
}
