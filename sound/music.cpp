// Song selection: opening a song's stream and dismantling it, with the stop handshake
// that keeps the refill off a stream being taken apart.
#include "sound/music.h"

#include "core/memory.h"
#include "core/poll.h"
#include "core/ticks.h"
#include "sound/music_stream.h"
#include "sound/song_numbers.h"
#include "sound/sound_effects.h"
#include "sound/voices.h"

MusicStream music;

namespace {

constexpr uint32_t HeaderBytes = 256;
constexpr uint32_t StopWaitTicks = 30;

void musicTimerCallback(void*) {
    // Once the stop is acknowledged, neither branch matches, so further callbacks leave the stream
    // alone until startMusicTimer sets the running state again.
    uint32_t state = music.timerState.load(std::memory_order_acquire);
    if (state == MusicTimerRunning)
        serviceMusic();
    else if (state == MusicTimerStopRequested)
        music.timerState.store(MusicTimerStopAcknowledged, std::memory_order_release);
}

void stopMusicTimer() {
    if (!music.timer) return;
    music.timerState.store(MusicTimerStopRequested, std::memory_order_release);
    uint32_t start = getTicks();
    poll();
    // The callback comes only every 250 ms, so the answer can take about that long. After
    // StopWaitTicks the wait gives up and the timer is stopped without an acknowledgement.
    while (getTicks() - start < StopWaitTicks &&
           music.timerState.load(std::memory_order_acquire) == MusicTimerStopRequested) {
        // Gives the timer's thread the processor instead of spinning on the pump.
        platform::sleepMilliseconds(1);
        poll();
    }
    platform::stopPeriodicTimer(music.timer);
    music.timer = 0;
}

void startMusicTimer() {
    stopMusicTimer();
    // Set before the timer starts, because the last stop may have left the acknowledged state, in
    // which a callback does nothing.
    music.timerState.store(MusicTimerRunning, std::memory_order_release);
    music.timer = platform::startPeriodicTimer(MusicTimerPeriod, musicTimerCallback, nullptr);
}

void closeSongFile() {
    platform::closeStream(music.file);
    music.file = nullptr;
}

void closeSong() {
    Voice& voice = voices[musicVoice];
    // The timer goes first, since the refill uses the file, the buffer and the staging block
    // released below. The null buffer afterwards also makes serviceMusic return at once.
    stopMusicTimer();
    platform::stopSoundBuffer(voice.buffer);
    closeSongFile();
    platform::releaseSoundBuffer(voice.buffer);
    voice.buffer = nullptr;
    freePointer(voice.samples);
    voice.samples = nullptr;
    music.current.store(0, std::memory_order_release);
}

void openSong(const char* name) {
    music.dataLength = music.bytesRead = music.lastWrite = music.bufferSize = 0;
    music.busy = 0;
    music.file = openFile(name, "rb");
    if (!music.file) return;
    uint8_t header[HeaderBytes];
    SoundInfo info;
    // A file shorter than HeaderBytes is refused, and the sample data must begin within these 256
    // bytes to be found. parseSoundHeader returns nonzero on failure.
    if (platform::readStream(music.file, header, HeaderBytes) < HeaderBytes ||
        parseSoundHeader(&info, header, HeaderBytes)) {
        closeSongFile();
        return;
    }
    Voice& voice = voices[musicVoice];
    voice.waveFormat = waveFormatFor(info.format, info.rate);
    voice.format = info.format;
    voice.rate = info.rate;
    // info.samples points into the local header array, so only its offset is kept, as the place in
    // the file where the song's data start.
    music.dataStart = static_cast<uint32_t>(info.samples - header);
    // The data end where the file ends, whatever the header claims, and on a whole
    // frame, so that every refill starts on a sample.
    uint32_t fileBytes = fileLength(music.file);
    // With data at 44 in a file of 1001 bytes, 957 remain. If the header claims 2000 and a frame
    // has 4 bytes, dataLength becomes 956.
    uint32_t inFile = fileBytes > music.dataStart ? fileBytes - music.dataStart : 0;
    uint32_t length = info.length < inFile ? info.length : inFile;
    music.dataLength = length - length % voice.waveFormat.blockAlign;
    uint32_t twoSeconds = 2 * voice.waveFormat.averageBytesPerSecond;
    // At 44100 bytes per second the limit is 88200: a song of 60000 bytes gets a buffer of its own
    // size and is resident, one of 1000000 is streamed through 88200.
    music.bufferSize = twoSeconds < music.dataLength ? twoSeconds : music.dataLength;
    music.resident = music.bufferSize == music.dataLength;
    voice.buffer = platform::createSoundBuffer(voice.waveFormat, music.bufferSize);
    if (!voice.buffer) {
        closeSongFile();
        return;
    }
    platform::setSoundBufferPosition(voice.buffer, 0);
    voice.samples = static_cast<uint8_t*>(allocPointer(music.bufferSize));
    if (!voice.samples) {
        platform::releaseSoundBuffer(voice.buffer);
        voice.buffer = nullptr;
        closeSongFile();
        return;
    }
    applyVoiceVolume(musicVoice);
    platform::seekStream(music.file, music.dataStart, platform::SeekFrom::Start);
    music.bytesRead = 0;
    music.lastPlay = 0;
    music.unplayed = 0;
    // Nothing sounds yet: the first timer callback sees this flag, fills the buffer and starts it.
    // The timer is therefore started last, when every field it reads is set.
    music.starting = 1;
    startMusicTimer();
}

}  // namespace

void selectSong(uint32_t n) {
    uint32_t song = (audioOptions & MusicWanted) ? n : NoSong;
    // The loop request is used up on every path, even when the song stays the same, so it cannot
    // pass to the next sound.
    music.loops.store(loopNextSound, std::memory_order_relaxed);
    loopNextSound = 0;
    uint32_t current = music.current.load(std::memory_order_acquire);
    if (song == current) return;
    if (current != NoSong) closeSong();
    if (song == NoSong) return;
    // Stored before openSong starts the timer; a later store could overwrite the EndedSong that
    // the timer's thread sets.
    music.current.store(song, std::memory_order_release);
    char name[SongFileNameSize];
    openSong(songFileName(song, name));
}

uint32_t currentSong() {
    uint32_t song = music.current.load(std::memory_order_acquire);
    // music.current itself keeps EndedSong, so the next selectSong still dismantles the finished
    // stream, and choosing the same number plays it afresh.
    return song == EndedSong ? 0 : song;
}
