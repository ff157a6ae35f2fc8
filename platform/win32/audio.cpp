// The sound device on the system's wave output: a thread of its own keeps a few short
// blocks queued on the device and fills each one from the shared mixer as the device
// hands it back, so what plays is never more than the queue behind the game.

#include <atomic>

#include "platform/mixer/mixer.h"
#include "platform/win32/win32_internal.h"

namespace platform {

namespace {

constexpr uint32_t BlockFrames = 512;  // 23 ms at the mix rate
constexpr int QueuedBlocks = 4;

HWAVEOUT device = nullptr;
HANDLE blockDone = nullptr;
HANDLE feeder = nullptr;
std::atomic<bool> stopping{false};
WAVEHDR headers[QueuedBlocks];
int16_t blocks[QueuedBlocks][2 * BlockFrames];

void fill(WAVEHDR& header) {
    mixSoundBuffers(reinterpret_cast<int16_t*>(header.lpData), BlockFrames);
    header.dwFlags &= ~WHDR_DONE;
    waveOutWrite(device, &header, sizeof header);
}

DWORD WINAPI feed(void*) {
    for (WAVEHDR& header : headers) fill(header);
    while (!stopping.load()) {
        WaitForSingleObject(blockDone, INFINITE);
        for (WAVEHDR& header : headers)
            if (!stopping.load() && header.dwFlags & WHDR_DONE) fill(header);
    }
    return 0;
}

void release() {
    for (WAVEHDR& header : headers)
        if (header.dwFlags & WHDR_PREPARED) waveOutUnprepareHeader(device, &header, sizeof header);
    waveOutClose(device);
    CloseHandle(blockDone);
    device = nullptr;
    blockDone = nullptr;
}

}  // namespace

bool openSoundDevice() {
    if (device) return true;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 2;
    format.nSamplesPerSec = MixRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 4;
    format.nAvgBytesPerSec = MixRate * 4;
    blockDone = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    if (!blockDone) return false;
    if (waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(blockDone), 0, CALLBACK_EVENT) != MMSYSERR_NOERROR) {
        CloseHandle(blockDone);
        device = nullptr;
        blockDone = nullptr;
        return false;
    }
    for (int i = 0; i < QueuedBlocks; ++i) {
        headers[i] = WAVEHDR{};
        headers[i].lpData = reinterpret_cast<LPSTR>(blocks[i]);
        headers[i].dwBufferLength = sizeof blocks[i];
        if (waveOutPrepareHeader(device, &headers[i], sizeof headers[i]) != MMSYSERR_NOERROR) {
            release();
            return false;
        }
    }
    setMixerOpen(true);
    stopping = false;
    feeder = CreateThread(nullptr, 0, feed, nullptr, 0, nullptr);
    if (!feeder) {
        setMixerOpen(false);
        release();
        return false;
    }
    SetThreadPriority(feeder, THREAD_PRIORITY_TIME_CRITICAL);
    return true;
}

void closeSoundDevice() {
    if (!device) return;
    setMixerOpen(false);
    stopping = true;
    SetEvent(blockDone);
    WaitForSingleObject(feeder, INFINITE);
    CloseHandle(feeder);
    feeder = nullptr;
    // Hands every queued block back, so that they can be unprepared.
    waveOutReset(device);
    release();
}

}  // namespace platform
