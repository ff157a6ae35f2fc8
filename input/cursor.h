// The software cursor: a shape drawn at the pointer at the end of every frame, and the
// system pointer, shown only where the software cursor cannot stand in for it.
#pragma once
#include <cstdint>

struct Shape;

constexpr uint32_t ArrowCursor = 32512;

extern uint32_t cursorEnabled;
// Its origin is the hot spot.
extern Shape* cursorShape;
// The software cursor is visible while the count is above 0.
extern int32_t cursorShowCount;
// The system pointer is wanted (over the window frame, or while the program is inactive).
extern uint32_t systemCursorMode;
// Whether the system pointer was last made visible here.
extern uint8_t systemPointerShown;
extern uint32_t currentSystemCursor;

// Enables the cursor, confines the system pointer to the frame and leaves the software
// cursor hidden (count 0). Until it runs, every operation but the shape setters does nothing.
void initCursor(int32_t width, int32_t height);

void setCursorShape(Shape* shape);
void clearCursorShape();
// Nothing when out is null.
void getCursorShape(Shape** out);

// Counted: every hideCursor needs a showCursor to undo it.
void showCursor();
void hideCursor();
// The count becomes exactly 1 (or 0) when it was on the other side.
void forceShowCursor();
void forceHideCursor();

// The main loop's last drawing of a frame.
void drawCursor();
// Re-applies the system pointer's visibility for the current mode; the count is kept.
void refreshCursor();

void enterSystemCursorMode();
void leaveSystemCursorMode();

void showSystemPointer();
void hideSystemPointer();
// Selects a standard system pointer (ArrowCursor is the arrow); nothing changes when the
// system has none of that identifier.
void setSystemCursor(uint32_t id);
// At program entry: the arrow, made visible whatever was recorded before. The first
// cursor refresh hides it again while the software cursor shows.
void revealSystemArrow();
