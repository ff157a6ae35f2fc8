// Control of the headless backend, for tests, benchmarks and replays. Nothing runs on its
// own here: the clock moves only when advanceClock is called (directly, or by the backend
// at the points where the engine would block or present a frame), and scripted input is
// whatever the caller posts.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"
#include "platform/software/display_backend.h"

namespace headless {

// Puts the backend back to its start: clock at 0, empty message queue, window foreground
// and not minimised, no driver, the display and the pointer as new. Clock listeners stay.
void reset();

// ---------------------------------------------------------------- virtual clock

uint32_t now();
// Moves the clock forward; every clock listener hears about each step.
void advanceClock(uint32_t ms);
// Called with the old and the new time whenever the clock moves (audio mixing, timers).
using ClockListener = void (*)(uint32_t fromMs, uint32_t toMs);
void addClockListener(ClockListener listener);

// Each presented frame takes one sixtieth of a second of virtual time (frames alternate
// between 16 and 17 ms, so 60 frames are exactly 1000 ms).
void framePresented();

// ---------------------------------------------------------------- driver

// The driver is called whenever the engine yields to the outside world: after every
// presented frame and whenever it would block waiting for a message. It may post input,
// look at frames, advance the clock or end the process. Without a driver a blocked wait
// simply moves the clock to the next tick.
using Driver = void (*)(void* context);
void setDriver(Driver driver, void* context);

// ---------------------------------------------------------------- window

// Activation as a window manager would report it: posts WM_ACTIVATEAPP / WM_ACTIVATE.
void setForeground(bool foreground);
void setMinimised(bool minimised);
// The last message box the engine showed ("" when none), and how many it showed.
const char* lastMessageBoxCaption();
const char* lastMessageBoxText();
int messageBoxCount();
// Makes the instance lock fail as if another copy of the game were running.
void pretendOtherInstance(bool running);

// ---------------------------------------------------------------- audio

// The sound device mixes as the clock moves, and what it mixes is kept: interleaved
// left/right 16-bit frames at 22,050 Hz, from the first opening of the device on.
const int16_t* mixedAudio(size_t* frames);
void clearMixedAudio();
// Writes everything mixed so far (16-bit stereo 22,050 Hz) as a WAVE file.
bool writeMixedAudioWave(const char* path);
// Makes opening the sound device fail, as on a machine without one.
void refuseSoundDevice(bool refuse);
// Makes every new sound buffer fail, as when the device has no memory left for one.
void refuseSoundBuffers(bool refuse);

// ---------------------------------------------------------------- files

// The folder the game's program file is taken to be in (a native Linux path).
void setProgramFolder(const char* folder);

// A fault of the files whose native path ends with pathEnding ("" for every file), from now
// until another is injected: DiskFull fails every write to a file opened for writing;
// ReadOnly refuses opening for writing, renaming and deleting; Vanished refuses opening,
// and fails reading and seeking in a file already open, as a file taken away mid-stream.
// Under Windows the file calls are not wrapped and no fault is injected.
enum class FileFault { None, DiskFull, ReadOnly, Vanished };
void injectFileFault(FileFault fault, const char* pathEnding);
// Called with the new name after each file the game renames into place (not under Windows).
using RenameListener = void (*)(const char* to);
void setRenameListener(RenameListener listener);

}  // namespace headless

// ---------------------------------------------------------------- display

namespace headless {

// The last frame shown (flipped, or painted into the window): red, green, blue bytes,
// rows top to bottom, shownFrameWidth() x shownFrameHeight() pixels; null before the first.
// A frame is kept as it was shown and turned into RGB at the first call after it, so ask
// again after every present; the bytes stay valid until then.
const uint8_t* shownFrameRgb();
uint32_t shownFrameWidth();
uint32_t shownFrameHeight();
// How many frames were shown since the last resetDisplay.
uint64_t shownFrameCount();
// FNV-1a 64 of the shown frame's RGB bytes: equal frames, equal hashes.
uint64_t shownFrameHash();
uint64_t rgbHash(const uint8_t* rgb, size_t bytes);
// Writes the shown frame as an RGB PNG; false when there is none or the file fails.
bool writeShownFramePng(const char* path);

// Failure injection: a refused step fails until allowed again.
void failDisplayStep(platform::DisplayStep step, bool fail);
// Full-screen modes of that many bits per pixel are refused.
void refuseDisplayBits(uint32_t bitsPerPixel, bool refuse);
// Full-screen 16-bit surfaces in 5-6-5 (the default) or 5-5-5.
void setFullScreen565(bool rgb565);
// Another program took the screen; modeChanged: it also changed the video mode.
void loseSurfaces(bool modeChanged);

// The window's outer rectangle and the desktop's work area as the display sees them.
void setWindowPlacement(platform::WindowRect rect);
platform::WindowRect windowPlacement();
void setWorkArea(platform::WindowRect area);
// Whether the window is bare and covers the desktop now.
bool windowIsFullScreen();

// Frames, injections and window placement back to their start.
void resetDisplay();

// ---------------------------------------------------------------- input

// What the engine last did to the system pointer. A move also posts the pointer-move
// message a real system would send.
bool pointerVisible();
bool pointerConfined();
int pointerX();
int pointerY();
int pointerMoveCount();
// The standard pointer last selected (0 before any).
uint32_t standardPointer();
// Joystick n reads as that position from now on; null unplugs it.
void setJoystick(uint32_t n, const platform::JoystickPosition* position);
// Pointer and joysticks back to their start: visible, not confined, never moved.
void resetPointer();

}  // namespace headless
