// The state of the music stream, shared by the main thread, which opens and dismantles
// it, and the timer thread, which refills it. The main thread touches the rest only while
// no timer runs or after the timer acknowledged a stop request.
#pragma once
#include <atomic>
#include <cstdint>

#include "files/file_access.h"

constexpr uint32_t EndedSong = 0xFFFFFFFF;
constexpr uint32_t MusicTimerPeriod = 250;

struct MusicStream {
    std::atomic<uint32_t> current{0};  // 0 none, n the song, EndedSong when it ended
    std::atomic<uint32_t> loops{0};  // selecting the playing song again sets it anew
    FileStream* file = nullptr;
    uint32_t dataStart = 0;
    uint32_t dataLength = 0;
    uint32_t bytesRead = 0;
    uint32_t bufferSize = 0;
    uint32_t lastWrite = 0;
    // A song no longer than the buffer is written whole at the start and then left to
    // the buffer: looping by itself, or played once.
    uint32_t resident = 0;
    // Where the buffer played at the previous refill, and the song bytes written and not
    // yet played: a song that does not loop ends when they are all heard.
    uint32_t lastPlay = 0;
    uint32_t unplayed = 0;
    uint32_t starting = 0;
    volatile uint32_t busy = 0;
    uint32_t timer = 0;
    std::atomic<uint32_t> timerState{0};  // MusicTimerState
};

extern MusicStream music;

// The refill: runs on the timer's thread.
void serviceMusic();
