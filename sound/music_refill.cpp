// The refill, every 250 ms on the timer's thread: the part of the stream buffer played
// since the last refill is written again from the song file, so the buffer always holds
// the next two seconds. It touches only the stream's own state, file and buffers.
#include "platform/platform.h"
#include "sound/music_stream.h"
#include "sound/voices.h"

namespace {

Voice& streamVoice() { return voices[musicVoice]; }

uint32_t wholeFrames(uint32_t bytes) { return bytes - bytes % streamVoice().waveFormat.blockAlign; }

void advanceWrite(uint32_t written) { music.lastWrite = (music.lastWrite + written) % music.bufferSize; }

void rewind() {
    platform::seekStream(music.file, music.dataStart, platform::SeekFrom::Start);
    music.bytesRead = 0;
}

// Reads n bytes of the song into the staging block and from there into the buffer. A read
// error is not detected: the buffer gets whatever the staging block holds.
void writeFromFile(uint32_t n) {
    Voice& voice = streamVoice();
    platform::readStream(music.file, voice.samples, n);
    music.bytesRead += n;
    // The buffer never holds more than its size of the song ahead of the play position.
    music.unplayed = n < music.bufferSize - music.unplayed ? music.unplayed + n : music.bufferSize;
    advanceWrite(writeSoundBuffer(voice.buffer, music.lastWrite, voice.samples, n, voice.format));
}

void writeSilence(uint32_t n) {
    Voice& voice = streamVoice();
    advanceWrite(writeSoundBuffer(voice.buffer, music.lastWrite, nullptr, n, voice.format));
}

// Writes n bytes of the song from where it stands, going back to its start when it loops
// and filling with silence after the end when it does not.
void writeSong(uint32_t n) {
    bool loops = music.loops.load(std::memory_order_relaxed) != 0;
    uint32_t left = music.dataLength - music.bytesRead;
    if (left == 0 && loops) {
        rewind();
        left = music.dataLength;
    }
    if (left >= n) {
        writeFromFile(n);
        return;
    }
    writeFromFile(left);
    if (loops) {
        rewind();
        writeFromFile(n - left);
    } else {
        writeSilence(n - left);
    }
}

void endSong() {
    platform::stopSoundBuffer(streamVoice().buffer);
    music.current.store(EndedSong, std::memory_order_release);
}

void startStream() {
    writeSong(music.resident ? music.bufferSize : wholeFrames(music.bufferSize / 4));
    bool loops = music.loops.load(std::memory_order_relaxed) != 0;
    platform::playSoundBuffer(streamVoice().buffer, loops || !music.resident);
    music.starting = 0;
}

void refill() {
    if (music.starting) {
        startStream();
        return;
    }
    bool loops = music.loops.load(std::memory_order_relaxed) != 0;
    if (music.resident) {
        uint32_t status = 0;
        if (!loops && platform::getSoundBufferStatus(streamVoice().buffer, &status) && !(status & platform::SoundPlaying))
            endSong();
        return;
    }
    uint32_t size = music.bufferSize;
    uint32_t n = 0;
    uint32_t p = 0;
    if (platform::getSoundBufferPosition(streamVoice().buffer, &p)) {
        n = p >= music.lastWrite ? p - music.lastWrite : p + size - music.lastWrite;
        uint32_t played = p >= music.lastPlay ? p - music.lastPlay : p + size - music.lastPlay;
        music.unplayed -= played < music.unplayed ? played : music.unplayed;
        music.lastPlay = p;
    }
    n = wholeFrames(n < size / 4 ? n : size / 4);
    if (n) writeSong(n);
    if (!loops && music.bytesRead == music.dataLength && music.unplayed == 0) endSong();
}

}  // namespace

void serviceMusic() {
    if (!streamVoice().buffer || music.current.load(std::memory_order_acquire) == EndedSong) return;
    if (platform::atomicExchange(&music.busy, 1)) return;
    refill();
    platform::atomicExchange(&music.busy, 0);
}
