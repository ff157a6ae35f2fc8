// The stack of screens that the main loop updates and draws each frame.
#pragma once
#include <cstdint>

struct Screen;
using ScreenClose = void (*)(Screen*);
using ScreenDraw = void (*)(Screen*);
using ScreenUpdate = void (*)(Screen*, uint32_t depth);

struct Screen {
    ScreenClose close;
    ScreenDraw draw;
    ScreenUpdate update;
};

extern uint32_t frameTicks;
extern uint32_t stackChanged;

void makeScreen(Screen* s);
void pushScreen(Screen* s, uint32_t passThrough);
void popScreen();
void replaceScreen(Screen* s);
void popAllScreens();
void resetScreenStack();
Screen* topScreen();
void updatePass();
void drawPass();
