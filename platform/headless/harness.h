// Control of the headless backend, for tests, benchmarks and replays. Nothing runs on its
// own here: the clock moves only when advanceClock is called (directly, or by the backend
// at the points where the engine would block or present a frame), and scripted input is
// whatever the caller posts.
#pragma once
#include <cstdint>

#include "platform/platform.h"

namespace headless {

// Puts the backend back to its start: clock at 0, empty message queue, window foreground
// and not minimised, no driver, no listeners of others kept.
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

// ---------------------------------------------------------------- display

// The last presented frame as 640 x 480 RGB bytes, rows top-down (black before the first).
const uint8_t* frameRGB();
// 0xRRGGBB of a pixel of the last presented frame (0 outside it).
uint32_t framePixel(int x, int y);
// A stable 64-bit hash (FNV-1a) of the last presented frame's RGB bytes.
uint64_t frameHash();
bool writeFramePng(const char* path);

// ---------------------------------------------------------------- audio

// Writes everything mixed so far (16-bit stereo 22,050 Hz) as a WAVE file.
bool writeMixedAudioWave(const char* path);

// ---------------------------------------------------------------- files

// The folder the game's program file is taken to be in (a native Linux path).
void setProgramFolder(const char* folder);

}  // namespace headless
