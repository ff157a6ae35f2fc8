// What the parts of the Win32 backend share with each other.
#pragma once
#include "platform/portable/frame_viewport.h"
#include "platform/software/display_backend.h"
#include "platform/windows/windows_api.h"

namespace platform::win32 {

// The game's one window (null before createWindow).
HWND mainWindow();

// ---------------------------------------------------------------- input

// A Win32 message as the engine sees it: mouse positions in frame pixels, a move over the
// bars around the frame as a non-client move, a press there not at all. False when the
// engine does not take the message (the system alone handles it).
bool toEngineMessage(UINT message, WPARAM wParam, LPARAM lParam, Message* out);
// Whether the message is one of the mouse messages toEngineMessage converts.
bool isClientMouseMessage(UINT message);
// Mouse capture follows the buttons, so that a release outside the window still arrives.
void followMouseCapture(UINT message, WPARAM wParam);

// The frame's place in the client area now, in client pixels.
Viewport frameViewportInClient();
// The frame being shown: its size, for mapping positions into it.
constexpr int FrameWidth = 640;
constexpr int FrameHeight = 480;
// Fits a confined pointer to the frame's place again, or frees it while the window is not
// in the foreground; for when the window moves, changes size or is (de)activated.
void refreshPointerConfinement();
// The pointer selected last (the arrow before any), for the client area: the window's class
// has no pointer of its own.
void restorePointerShape();

// ---------------------------------------------------------------- display

// Draws the frame into the window's client area, scaled into the viewport, with black bars
// around it where its place changed since the last.
void drawFrame(HDC dc, const FrameView& frame);
// Shows a frame and keeps a copy of it, without waiting for the display.
void presentFrame(const FrameView& frame);
// Paints the whole client area again: the last frame shown with its bars, or black before
// the first.
void repaint(HDC dc);
// The size of the frames shown, for the viewport before and between them.
void frameSize(int* width, int* height);

}  // namespace platform::win32
