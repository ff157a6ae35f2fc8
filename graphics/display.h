// The one display: the 640 x 480 frame, its pixel depth and palette. Between lockFrame
// and the next presentFrame all drawing goes through frameBase, framePitch and
// rowOffsets; pixel (x, y) is at frameBase + rowOffsets[y] + x x bytes per pixel.
#pragma once
#include <cstdint>

#include "graphics/screen_geometry.h"

struct ResourceFile;

constexpr uint32_t MaxFrameRows = 480;

// Open flags (DisplayFlags).
constexpr uint32_t FullScreen = 1;         // exclusive full screen; otherwise in the window
constexpr uint32_t SystemFrameBuffer = 2;  // full screen: draw into memory, copied to the back buffer at present

extern uint32_t pixelDepth;  // 8, 15 (5-5-5) or 16 (5-6-5)
extern uint8_t* frameBase;   // pixel (0, 0) of the drawing target; null when it cannot be had
extern uint32_t framePitch;
extern uint32_t rowOffsets[MaxFrameRows];
extern Rect clipRect;
extern uint8_t screenPalette[768];  // the game's palette, red, green, blue per entry
// Frame size (0 before the first open).
extern uint32_t displayWidth;
extern uint32_t displayHeight;

// 0 on success, 1 on failure (reported). depth is 8, 15 or 16; 15 and 16 both ask for a
// 16-bit mode, and pixelDepth tells which layout was obtained. Closes an open display
// first, so it also switches modes.
int openDisplay(uint32_t width, uint32_t height, uint32_t depth, uint32_t flags);
void closeDisplay();
void lockFrame();
void unlockFrame();
void presentFrame();
// Replaces palette entries 1 to 254 (entries 0 and 255 never change); the hardware
// palette follows in 8-bit mode.
void setScreenPalette(uint32_t first, uint32_t count, const uint8_t* rgb);
// Sets the whole palette from a 768-byte palette resource.
void loadScreenPalette(ResourceFile* file, uint32_t id);
void updateClientOrigin();

// True between lockFrame and the next unlock or present: other system calls wait then.
bool frameIsLocked();
bool displayIsFullScreen();
// True when drawing goes straight into a surface of the display rather than a frame
// buffer in memory.
bool drawingIntoSurface();
bool primarySurfaceExists();
// Screen position of the window's client area (0, 0 full screen or without a window).
int32_t clientOriginX();
int32_t clientOriginY();
